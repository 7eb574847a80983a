#include <array>

#include "engine/build_code_families.h"
#include "engine/build_code_queries.h"
#include "model/custom_games.h"
#include "model/main_game.h"

// Foundations that depend on one another: a suit or colour begun on one decides what another
// takes, a direction shown on one holds for all. Where a rule says nothing of an empty target, the
// empty target refuses: those piles are begun by the deal.
namespace cw::engine {

namespace {

using namespace branch;
using model::Rank::Ace;
using model::Rank::Jack;
using model::Rank::King;

int Foundations(const BranchQuery& query) {
    return query.context.table.shape.foundations;
}
PileRef FoundationPile(int n) {
    return model::Foundation(n - 1);
}
bool FoundationBegun(const BranchQuery& query, int n) {
    return n >= 1 && n <= model::Slots::Foundation && !Empty(query, FoundationPile(n));
}
// The suit of foundation n's bottom card; nothing while it is empty.
std::optional<int> BottomSuit(const BranchQuery& query, int n) {
    if (!FoundationBegun(query, n))
        return std::nullopt;
    return model::SuitOf(Bottom(query, FoundationPile(n)));
}

// ----- one direction for all foundations -----

enum class Way { Unknown, Up, Down };

// The direction a foundation's two bottom cards show; the last foundation showing one wins.
Way DirectionShown(const BranchQuery& query) {
    Way way = Way::Unknown;
    for (int f = 1; f <= Foundations(query); ++f) {
        const PileRef pile = FoundationPile(f);
        if (Size(query, pile) < 2)
            continue;
        const int first = Rank(query.context.table.piles.At(pile, 0));
        const int second = Rank(query.context.table.piles.At(pile, 1));
        if (first == King && second == Ace)
            way = Way::Up;
        else if (first == Ace && second == King)
            way = Way::Down;
        else
            way = second > first ? Way::Up : Way::Down;
    }
    return way;
}

BranchVerdict ExposedInSuitSharedDirection(const BranchQuery& query) {
    if (!ExposedEnd(query.context, C(query)) || !Begun(query) || !SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    switch (DirectionShown(query)) {
    case Way::Up:
        return BranchVerdict::Decide(OneUp(T(query), C(query), true));
    case Way::Down:
        return BranchVerdict::Decide(OneDown(T(query), C(query), true));
    case Way::Unknown:
        break;
    }
    return BranchVerdict::Decide(OneEitherWay(T(query), C(query), true));
}

// ----- suits taken from other foundations -----

// The second set of eight foundations starts with the Kings of the first set's suits.
BranchVerdict KingsOfFirstSetSuits(const BranchQuery& query) {
    constexpr int SetSize = 8;
    if (Begun(query) || N(query) <= SetSize || Rank(C(query)) != King)
        return BranchVerdict::Refuse();
    const auto suit = BottomSuit(query, N(query) - SetSize);
    return BranchVerdict::Decide(suit && *suit == model::SuitOf(C(query)));
}

bool HasRankOf(const BranchQuery& query, int foundation, CardCode card) {
    for (const CardCode code : query.context.table.piles.Cards(FoundationPile(foundation))) {
        if (Rank(code) == Rank(card))
            return true;
    }
    return false;
}

// A ladder: foundation n takes a rank only once foundation n-1 holds it. An empty foundation
// starts below a begun one of the other colour, with a suit not yet begun among 1-4.
BranchVerdict LadderOfColours(const BranchQuery& query) {
    constexpr int FirstSet = 4;
    const int n = N(query);
    if (Begun(query)) {
        return BranchVerdict::Decide(model::SuitOf(C(query)) == *BottomSuit(query, n) &&
                                     (n == 1 || HasRankOf(query, n - 1, C(query))));
    }
    if (n > 1 &&
        (!FoundationBegun(query, n - 1) || SameColour(Bottom(query, FoundationPile(n - 1)), C(query))))
        return BranchVerdict::Refuse();
    for (int f = 1; f <= FirstSet; ++f) {
        if (BottomSuit(query, f) == model::SuitOf(C(query)))
            return BranchVerdict::Refuse();
    }
    return BranchVerdict::Accept();
}

// The suit the deal chose for the game, kept in the game record.
BranchVerdict BaseRankAlternatingFromChosenSuit(const BranchQuery& query) {
    if (Rank(C(query)) != query.placement.baseRank)
        return BranchVerdict::Refuse();
    if (Begun(query))
        return BranchVerdict::Decide(!SameColour(T(query), C(query)));
    return BranchVerdict::Decide(model::SuitOf(C(query)) ==
                                 query.context.mainGame.Slot(model::MainGameSlot::DealState1));
}

// Foundation 5 collects the cards of its base rank; the others build from theirs, up or down.
BranchVerdict CentreCollectsOneRank(const BranchQuery& query) {
    constexpr int Centre = 5;
    const int centreRank = query.context.rules.Get(model::Row::FoundationStartRank, Centre - 1);
    if (N(query) == Centre)
        return BranchVerdict::Decide(Rank(C(query)) == centreRank);
    if (Rank(C(query)) == centreRank)
        return BranchVerdict::Refuse();
    if (!Begun(query)) {
        const int set = N(query) > 4 ? Centre + 1 : 1;
        return BranchVerdict::Decide(Rank(C(query)) == query.placement.baseRank &&
                                     SuitsDistinct(query.context, set, N(query), C(query)));
    }
    if (!SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(query.placement.direction == model::Direction::Up
                                     ? OneUp(T(query), C(query), true)
                                     : OneDown(T(query), C(query), true));
}

// An empty foundation is judged by the generic start rule alone.
BranchVerdict InSuitUpBelowFullSuit(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Generic(model::BuildCode::InSuit);
    if (TargetSize(query) >= model::Card::RanksPerSuit || !SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    if (OneUp(T(query), C(query), true))
        return BranchVerdict::Accept();
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

// Foundations 4 and 5 are a pair of their own: 4 up from an Ace, 5 down from a Jack, in suits
// matching each other and kept off the other six, which build down from their base.
BranchVerdict PairApartFromSix(const BranchQuery& query) {
    constexpr int Up = 4, Down = 5;
    const int n = N(query);
    const int suit = model::SuitOf(C(query));
    const auto suitOnOtherSix = [&] {
        for (int f = 1; f <= Foundations(query); ++f) {
            if (f != Up && f != Down && f != n && BottomSuit(query, f) == suit)
                return true;
        }
        return false;
    };
    if (n == Up || n == Down) {
        if (suitOnOtherSix())
            return BranchVerdict::Refuse();
        if (Begun(query))
            return BranchVerdict::Decide(
                SameSuit(T(query), C(query)) &&
                (n == Up ? OneUp(T(query), C(query), true) : OneDown(T(query), C(query), true)));
        const auto partner = BottomSuit(query, n == Up ? Down : Up);
        return BranchVerdict::Decide(Rank(C(query)) == (n == Up ? Ace : Jack) &&
                                     (!partner || *partner == suit));
    }
    if (BottomSuit(query, Up) == suit || BottomSuit(query, Down) == suit)
        return BranchVerdict::Refuse();
    if (Begun(query))
        return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneDown(T(query), C(query), true));
    if (Rank(C(query)) != query.placement.baseRank)
        return BranchVerdict::Refuse();
    if (FoundationBegun(query, Up) || FoundationBegun(query, Down))
        return BranchVerdict::Accept();
    // A suit must stay free for the pair.
    std::array<bool, 4> suits{};
    suits[static_cast<size_t>(suit)] = true;
    for (int f = 1; f <= Foundations(query); ++f) {
        if (const auto begun = BottomSuit(query, f); begun && *begun >= 0)
            suits[static_cast<size_t>(*begun)] = true;
    }
    constexpr int MostSuits = 3;
    int shown = 0;
    for (const bool seen : suits)
        shown += seen ? 1 : 0;
    return BranchVerdict::Decide(shown <= MostSuits);
}

// Foundation 1 builds up in suit from an Ace; the others down in any suit from a King, never in
// foundation 1's suit.
BranchVerdict FirstUpOthersDown(const BranchQuery& query) {
    constexpr int FirstSet = 4;
    if (N(query) == 1) {
        if (Begun(query))
            return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query)));
        bool fewCards = true;
        for (int f = 1; f <= FirstSet; ++f)
            fewCards = fewCards && Size(query, FoundationPile(f)) <= 1;
        return BranchVerdict::Decide(Rank(C(query)) == Ace &&
                                     (!fewCards || SuitsDistinct(query.context, 1, 1, C(query))));
    }
    if (BottomSuit(query, 1) == model::SuitOf(C(query)))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == King);
    return BranchVerdict::Decide(OneDown(T(query), C(query)));
}

// Tableau pile n from 5 on opens as the foundations fill: it needs n-4 full foundations.
BranchVerdict PilesOpenAsFoundationsFill(const BranchQuery& query) {
    constexpr int AlwaysOpen = 4;
    if (!Begun(query) && N(query) > AlwaysOpen && FullFoundations(query) < N(query) - AlwaysOpen)
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(model::BuildCode::AlternateColours);
}

BranchVerdict TwosOfSuitsNotOnSecondPile(const BranchQuery& query) {
    constexpr int Two = 2, CardsCompared = 4;
    if (Rank(C(query)) != Two)
        return BranchVerdict::Refuse();
    std::array<int, 4> suits{};
    suits[static_cast<size_t>(model::SuitOf(C(query)))] += 1;
    const auto pile = query.context.table.piles.Cards(model::Tableau(1));
    for (size_t i = 0; i < pile.size() && i < CardsCompared; ++i) {
        if (const int suit = model::SuitOf(pile[i]); suit >= 0 && ++suits[static_cast<size_t>(suit)] > 1)
            return BranchVerdict::Refuse();
    }
    return BranchVerdict::Accept();
}

// Foundations in pairs 1-2, 3-4, ...: a pair shares its suit, and no other foundation may have it.
BranchVerdict PairsShareTheirSuit(const BranchQuery& query) {
    const int n = N(query);
    const int partner = n % 2 == 1 ? n + 1 : n - 1;
    const int suit = model::SuitOf(C(query));
    if (const auto partnerSuit = BottomSuit(query, partner); partnerSuit && *partnerSuit != suit)
        return BranchVerdict::Refuse();
    if (!Begun(query)) {
        for (int f = 1; f <= Foundations(query); ++f) {
            if (f != partner && f != n && BottomSuit(query, f) == suit)
                return BranchVerdict::Refuse();
        }
    }
    const auto game = query.context.status.ReadNumber(model::Status::GameCode);
    if (!game || *game < model::CustomGameFormat::FirstCode)
        return BranchVerdict::Generic(model::BuildCode::InSuit, model::Direction::Up);
    return BranchVerdict::Generic(query.placement.buildCode);
}

// Spaces take the empty rule's rank in the colour every begun pile started with.
BranchVerdict SpacesInTheOneColour(const BranchQuery& query) {
    const int start = query.placement.startRule;
    if (Begun(query) || (start != model::Rank::Any && Rank(C(query)) != start))
        return BranchVerdict::Refuse();
    for (int p = 1; p <= query.context.table.shape.tableau; ++p) {
        const PileRef pile = model::Tableau(p - 1);
        if (!Empty(query, pile) && !SameColour(Bottom(query, pile), C(query)))
            return BranchVerdict::Refuse();
    }
    return BranchVerdict::Accept();
}

constexpr BranchEntry Entries[] = {
    {102, ExposedInSuitSharedDirection},
    {120, KingsOfFirstSetSuits},
    {122, LadderOfColours},
    {123, BaseRankAlternatingFromChosenSuit},
    {124, CentreCollectsOneRank},
    {125, InSuitUpBelowFullSuit},
    {128, PairApartFromSix},
    {135, FirstUpOthersDown},
    {136, PilesOpenAsFoundationsFill},
    {148, TwosOfSuitsNotOnSecondPile},
    {156, PairsShareTheirSuit},
    {172, SpacesInTheOneColour},
};

} // namespace

std::span<const BranchEntry> FoundationSetBranches() {
    return Entries;
}

} // namespace cw::engine
