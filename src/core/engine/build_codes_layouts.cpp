#include <cstdlib>
#include <iterator>

#include "engine/build_code_families.h"
#include "engine/build_code_queries.h"
#include "engine/frame_layout.h"
#include "engine/jump_board.h"
#include "engine/rows_of_twelve.h"
#include "engine/tableau_grid.h"
#include "engine/twelve_places.h"
#include "engine/wing_layout.h"

// Piles judged by their places: grids, rows, the frame, the wings and the jump board. Where a rule
// says nothing of an empty target, the empty target refuses: those piles are begun by the deal.
namespace cw::engine {

namespace {

using namespace branch;
using model::Rank::Ace;
using model::Rank::Jack;
using model::Rank::King;

bool TableauEmpty(const BranchQuery& query, int pile) {
    return pile < 1 || pile > model::Slots::Tableau || Empty(query, model::Tableau(pile - 1));
}

// ----- grids of tableau piles, numbered row by row -----

struct GridPlace {
    int row;
    int column;
};
GridPlace PlaceInGrid(int pile, int columns) {
    return {(pile - 1) / columns, (pile - 1) % columns};
}
// Left, right, above or below.
bool OrthogonalNeighbours(int a, int b, int columns) {
    const GridPlace p = PlaceInGrid(a, columns), q = PlaceInGrid(b, columns);
    return std::abs(p.row - q.row) + std::abs(p.column - q.column) == 1;
}

// ----- rows of ten split into halves -----

// A begun pile takes the next card in suit either way while it lies at the outer end of its
// half-row; an empty half-row opens from its inner end.
BranchVerdict ExposedHalfRows(const BranchQuery& query) {
    constexpr int RowOfTen = 10, HalfRow = 5;
    if (!ExposedEnd(query.context, C(query)))
        return BranchVerdict::Refuse();
    if (Begun(query))
        return BranchVerdict::Decide(ExposedEnd(query.context, T(query)) && SameSuit(T(query), C(query)) &&
                                     OneEitherWay(T(query), C(query), true));
    if (query.placement.foundation)
        return BranchVerdict::Refuse();
    const int place = (N(query) - 1) % RowOfTen + 1;
    if (place == HalfRow)
        return BranchVerdict::Decide(
            AllEmpty(query, model::PileGroup::Tableau, N(query) - HalfRow + 1, N(query)));
    if (place == HalfRow + 1)
        return BranchVerdict::Decide(
            AllEmpty(query, model::PileGroup::Tableau, N(query), N(query) + HalfRow - 1));
    return BranchVerdict::Refuse();
}

// Five columns: each card goes next to the one placed before it while it can.
BranchVerdict NextToLastPlaced(const BranchQuery& query) {
    constexpr int Columns = 5, Places = 25;
    if (Begun(query) || N(query) > Places)
        return BranchVerdict::Refuse();
    const model::GameContext& context = query.context;
    if (AllEmpty(query, model::PileGroup::Tableau, 1, Places))
        return BranchVerdict::Accept();
    int last = 1;
    if (!context.history.undo.empty()) {
        const model::Piles& before = context.history.undo.back().piles;
        for (int p = 1; p <= Places; ++p) {
            if (!TableauEmpty(query, p) && before.Empty(model::Tableau(p - 1))) {
                last = p;
                break;
            }
        }
    }
    bool neighbourOpen = false;
    for (int p = 1; p <= Places; ++p)
        neighbourOpen = neighbourOpen || (OrthogonalNeighbours(last, p, Columns) && TableauEmpty(query, p));
    return BranchVerdict::Decide(!neighbourOpen || OrthogonalNeighbours(last, N(query), Columns));
}

BranchVerdict FromGridNeighbour(const BranchQuery& query) {
    constexpr int Columns = 3;
    const auto source = TableauSource(query.held);
    if (!source || !OrthogonalNeighbours(*source, N(query), Columns))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(!Begun(query) || OneEitherWay(T(query), C(query), true));
}

BranchVerdict FromNeighbourInFives(const BranchQuery& query) {
    constexpr int Columns = 5;
    const auto source = TableauSource(query.held);
    if (!source || !TouchingInGrid(*source, N(query), Columns))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(PlaceInGrid(*source, Columns).row == PlaceInGrid(N(query), Columns).row);
    return BranchVerdict::Decide(OneEitherWay(T(query), C(query), true));
}

// Jacks move as a chess knight does.
BranchVerdict KnightsJacks(const BranchQuery& query) {
    constexpr int Columns = 5, Places = 25;
    const auto source = TableauSource(query.held);
    if (Rank(C(query)) != Jack || !source || *source > Places || N(query) > Places)
        return BranchVerdict::Refuse();
    const GridPlace from = PlaceInGrid(*source, Columns), to = PlaceInGrid(N(query), Columns);
    const int rows = std::abs(from.row - to.row), columns = std::abs(from.column - to.column);
    if (rows * columns != 2)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(!Begun(query) || !SameColour(T(query), C(query)));
}

// Four rows of ten: each place holds the card of its column's rank in its row's suit.
BranchVerdict SuitRowsRankColumns(const BranchQuery& query) {
    constexpr int Columns = 10;
    constexpr int RowSuits[] = {model::Suit::Hearts, model::Suit::Clubs, model::Suit::Diamonds,
                                model::Suit::Spades};
    const GridPlace place = PlaceInGrid(N(query), Columns);
    if (place.row >= static_cast<int>(std::size(RowSuits)) || TargetSize(query) > 1)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(Rank(C(query)) == place.column + 1 &&
                                 model::SuitOf(C(query)) == RowSuits[static_cast<size_t>(place.row)]);
}

// Rows of thirteen, each row continuing its foundation in the foundation's colour.
BranchVerdict RowsContinueFoundations(const BranchQuery& query) {
    constexpr int Columns = 13;
    if (Begun(query))
        return BranchVerdict::Refuse();
    const GridPlace place = PlaceInGrid(N(query), Columns);
    const PileRef foundation = model::Foundation(place.row);
    if (place.row >= model::Slots::Foundation || Empty(query, foundation) ||
        !SameColour(Bottom(query, foundation), C(query)))
        return BranchVerdict::Refuse();
    const PileRef left = place.column == 0 ? foundation : model::Tableau(N(query) - 2);
    if (Empty(query, left))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(OneUp(Top(query, left), C(query), true));
}

// Tableau pile 1 read as rows of eight in snake order: the card's column there names its foundation.
BranchVerdict SnakeColumnOfFirstPile(const BranchQuery& query) {
    constexpr int RowOfEight = 8, PartnerOffset = 8;
    const int partner = N(query) + PartnerOffset;
    if (partner > model::Slots::Foundation || Empty(query, model::Foundation(partner - 1)) ||
        !SameSuit(Top(query, model::Foundation(partner - 1)), C(query)) ||
        !FromTableauPiles(query.held, 1, 1))
        return BranchVerdict::Refuse();
    int index = 0;
    for (const CardCode code : query.context.table.piles.Cards(model::Tableau(0))) {
        if (code == C(query))
            break;
        if (code != model::Card::Placeholder)
            ++index;
    }
    const int row = index / RowOfEight, offset = index % RowOfEight;
    const int column = row % 2 == 0 ? offset + 1 : RowOfEight - offset;
    return BranchVerdict::Decide(column == N(query));
}

// ----- the frame -----

bool FreeOnFrame(const BranchQuery& query, int source) {
    return IsBorderPile(source) || FreeInFrame(query.context, source);
}

// Up to the King, a second King, then down.
BranchVerdict FoundationsFromFrame(const BranchQuery& query) {
    const auto source = TableauSource(query.held);
    if (!source || !FreeOnFrame(query, *source))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace &&
                                     SuitsDistinct(query.context, 1, N(query), C(query)));
    if (!SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    const int size = TargetSize(query);
    if (size < model::Card::RanksPerSuit)
        return BranchVerdict::Decide(OneUp(T(query), C(query)));
    if (size == model::Card::RanksPerSuit)
        return BranchVerdict::Decide(Rank(C(query)) == King);
    return BranchVerdict::Decide(OneDown(T(query), C(query)));
}

// A border pile keeps the direction its two bottom cards show.
BranchVerdict BorderPiles(const BranchQuery& query) {
    const auto source = TableauSource(query.held);
    if (!source || !IsBorderPile(N(query)))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(BorderClosesLineOf(N(query), *source));
    if (!FreeOnFrame(query, *source) || !SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    const auto cards = query.context.table.piles.Cards(query.placement.Target());
    if (cards.size() == 1)
        return BranchVerdict::Decide(OneEitherWay(T(query), C(query)));
    const int first = Rank(cards[0]), second = Rank(cards[1]);
    const bool up = first == King && second == Ace   ? true
                    : first == Ace && second == King ? false
                                                     : second > first;
    return BranchVerdict::Decide(up ? OneUp(T(query), C(query)) : OneDown(T(query), C(query)));
}

// ----- three rows of twelve -----

BranchVerdict FoundationsFromTwelves(const BranchQuery& query) {
    if (!FreeInRowsOfTwelve(query.context, C(query)))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query)));
}

// Cards move back towards row 1; a space fills only where its column is begun behind it.
BranchVerdict TableauOfTwelves(const BranchQuery& query) {
    if (!FreeInRowsOfTwelve(query.context, C(query)) || RowInTwelves(N(query)) == 0)
        return BranchVerdict::Refuse();
    const auto source = TableauSource(query.held);
    if (source && RowInTwelves(N(query)) >= RowInTwelves(*source))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(SpaceOpenInRowsOfTwelve(query.context, N(query)));
    const bool reachable =
        PileFreeInRowsOfTwelve(query.context, N(query)) || (source && *source == N(query) + RowOfTwelve);
    return BranchVerdict::Decide(reachable && SameSuit(T(query), C(query)) && OneDown(T(query), C(query)));
}

// ----- the wings -----

bool FreeOrOffTableau(const BranchQuery& query, WingLayout layout) {
    const auto source = TableauSource(query.held);
    return !source || FreeInWings(query.context, *source, layout);
}

BranchVerdict FoundationsFromWings(const BranchQuery& query, WingLayout layout) {
    const bool allowed =
        query.held.ComesFromWaste() || (query.held.ComesFromTableau() && FreeOrOffTableau(query, layout));
    if (!allowed)
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query)));
}
BranchVerdict FoundationsFromOutwardWings(const BranchQuery& query) {
    return FoundationsFromWings(query, WingLayout::OpenOutward);
}
BranchVerdict FoundationsFromInwardWings(const BranchQuery& query) {
    return FoundationsFromWings(query, WingLayout::OpenInward);
}

BranchVerdict OutwardWings(const BranchQuery& query) {
    if (!FreeOrOffTableau(query, WingLayout::OpenOutward))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(query.held.ComesFromWaste() || Rank(C(query)) == King);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneDown(T(query), C(query)));
}

BranchVerdict InwardWings(const BranchQuery& query) {
    if (!FreeOrOffTableau(query, WingLayout::OpenInward) ||
        !FreeInWings(query.context, N(query), WingLayout::OpenInward))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(query.placement.startRule == King && Rank(C(query)) == King);
    return BranchVerdict::Decide(OneDown(T(query), C(query)));
}

// ----- twelve places, the jump board -----

BranchVerdict AdjacentPlacesEitherWay(const BranchQuery& query) {
    const Held& held = query.held;
    if (!Begun(query))
        return BranchVerdict::Decide(held.ComesFromWaste());
    bool allowed = held.ComesFromWaste();
    if (held.ComesFrom(model::PileGroup::Foundation)) {
        static constexpr int OpenToFoundations[] = {2, 3, 4, 6, 7, 9, 10, 11};
        for (const int pile : OpenToFoundations)
            allowed = allowed || pile == N(query);
    }
    if (const auto source = TableauSource(held))
        allowed = AdjacentPlaces(*source, N(query));
    return BranchVerdict::Decide(allowed && OneEitherWay(T(query), C(query), true));
}

BranchVerdict JumpOnBoard(const BranchQuery& query) {
    return BranchVerdict::Decide(!query.placement.foundation &&
                                 JumpBoardAllows(query.context, query.held, N(query)));
}

constexpr BranchEntry Entries[] = {
    {101, ExposedHalfRows},
    {113, NextToLastPlaced},
    {116, FromGridNeighbour},
    {138, FoundationsFromFrame},
    {139, BorderPiles},
    {150, TableauOfTwelves},
    {151, FoundationsFromTwelves},
    {159, FoundationsFromOutwardWings},
    {160, OutwardWings},
    {167, FromNeighbourInFives},
    {170, AdjacentPlacesEitherWay},
    {174, FoundationsFromInwardWings},
    {175, InwardWings},
    {182, SnakeColumnOfFirstPile},
    {183, KnightsJacks},
    {184, SuitRowsRankColumns},
    {185, RowsContinueFoundations},
    {187, JumpOnBoard},
};

} // namespace

std::span<const BranchEntry> LayoutBranches() {
    return Entries;
}

} // namespace cw::engine
