/*
 * Decides, branch by branch, whether a held card may go onto a pile, mostly from which pile, waste
 * or reserve it comes from, with the rank and suit steps of each layout. Each branch reads a
 * BranchQuery and answers with a BranchVerdict: Refuse, Accept, Decide on a computed test, or
 * Generic to hand the case back to a standard build code. The helpers FromRowAfter, FreeByEights,
 * FreeOfCovers and ReserveOrderKept hold the shared source rules, and several branches call them
 * before checking rank. The Entries table ties each numeric code to one branch, and
 * FeedingPileBranches exposes that table.
 */
#include <algorithm>
#include <initializer_list>

#include "engine/build_code_families.h"
#include "engine/build_code_queries.h"

// Rules about where a card may come from and which piles may take it. Where a rule says nothing of
// an empty target, the empty target refuses: those piles are begun by the deal.
namespace cw::engine {

namespace {

using namespace branch;
using model::Rank::Ace;
using model::Rank::King;

// True whenever the colours differ, whatever the suits.
bool Alternate(CardCode top, CardCode card) {
    return !SameColour(top, card);
}
// A card that comes from no tableau pile fails; otherwise its pile number must be in the list,
// e.g. pile 6 passes {2, 3, 4, 6}.
bool FromOneOf(const Held& held, std::initializer_list<int> piles) {
    const auto pile = TableauSource(held);
    return pile && std::find(piles.begin(), piles.end(), *pile) != piles.end();
}

// ----- rows of eight -----

constexpr int RowOfEight = 8;
constexpr int RowsOfEight = 4;

// A tableau pile in rows of eight takes from the row after its own; the last row from the waste.
bool FromRowAfter(const Held& held, int target) {
    // Targets 1-8 give row 0 and 25-32 row 3; target 33 gives row 4 and is refused below.
    const int row = (target - 1) / RowOfEight;
    if (row >= RowsOfEight)
        return false;
    if (row == RowsOfEight - 1)
        return held.ComesFromWaste();
    // The next row's eight piles, e.g. target 12 (row 1) takes only from piles 17-24.
    return FromTableauPiles(held, (row + 1) * RowOfEight + 1, (row + 2) * RowOfEight);
}

BranchVerdict RowsOfEightDown(const BranchQuery& query) {
    // The source is checked first, so a card from the wrong row is refused even onto an empty
    // pile.
    if (!FromRowAfter(query.held, N(query)))
        return BranchVerdict::Refuse();
    if (Begun(query) && !(Alternate(T(query), C(query)) && OneDown(T(query), C(query))))
        return BranchVerdict::Refuse();
    // Even a legal source and step is refused when RowsClear is false for the table.
    return BranchVerdict::Decide(RowsClear(query.context));
}

BranchVerdict RowsOfEightSpaces(const BranchQuery& query) {
    // Only empty piles are handled here; begun ones always refuse.
    if (Begun(query))
        return BranchVerdict::Refuse();
    if (query.held.ComesFromTableau())
        return BranchVerdict::Decide(FromRowAfter(query.held, N(query)));
    return BranchVerdict::Decide(RowsClear(query.context));
}

// ----- freedom of tableau cards -----

// Piles 9-32 free their card through an empty pile eight before or after; piles 1-8 are blocked by
// their reserve and the pile eight after together.
bool FreeByEights(const BranchQuery& query) {
    const auto pile = TableauSource(query.held);
    // Cards not held from the tableau are never blocked.
    if (!pile)
        return true;
    constexpr int LastLinked = 32;
    const int p = *pile;
    const auto empty = [&](int n) {
        // Numbers outside 1..Slots::Tableau count as empty, so a neighbour past the last pile
        // never blocks.
        return n < 1 || n > model::Slots::Tableau || Empty(query, model::Tableau(n - 1));
    };
    if (p <= RowOfEight) {
        const bool reserveHolds = p <= model::Slots::Reserve && !Empty(query, model::Reserve(p - 1));
        // Blocked only when reserve p holds a card and pile p+8 does too, e.g. pile 3 with reserve
        // 3 and pile 11 both filled; emptying either frees it.
        return !(reserveHolds && !empty(p + RowOfEight));
    }
    if (p <= LastLinked)
        return empty(p - RowOfEight) || empty(p + RowOfEight);
    return true;
}

BranchVerdict UpInSuitWhenFreeByEights(const BranchQuery& query) {
    // An empty target always refuses; a begun one needs a free source, the same suit and one rank
    // up.
    return BranchVerdict::Decide(Begun(query) && FreeByEights(query) && SameSuit(T(query), C(query)) &&
                                 OneUp(T(query), C(query)));
}

// The piles lying over piles 1-4 in their layout.
bool FreeOfCovers(const BranchQuery& query) {
    struct Covers {
        int pile;
        std::initializer_list<int> over;
    };
    // Pile 1 needs piles 3 and 7 empty, pile 2 needs pile 6 empty; piles not listed are never
    // covered.
    static const Covers Layout[] = {{1, {3, 7}}, {2, {6}}, {3, {7}}, {4, {8}}};
    const auto pile = TableauSource(query.held);
    if (!pile)
        return true;
    for (const Covers& covers : Layout) {
        if (covers.pile != *pile)
            continue;
        return std::all_of(covers.over.begin(), covers.over.end(),
                           [&](int n) { return Empty(query, model::Tableau(n - 1)); });
    }
    return true;
}

// A second set of four foundations begins at foundation 5.
int FoundationSetStart(int foundation) {
    constexpr int SecondSet = 5;
    // Foundations 1-4 give 1 and any from 5 on give 5, so the suit check spans only the target's
    // own set.
    return foundation >= SecondSet ? SecondSet : 1;
}

BranchVerdict InSuitWhenUncovered(const BranchQuery& query) {
    if (!FreeOfCovers(query))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(
            Rank(C(query)) == query.placement.baseRank &&
            SuitsDistinct(query.context, FoundationSetStart(N(query)), N(query), C(query)));
    // A begun target falls back to the generic in-suit rule.
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

// ----- foundations fed by one pile -----

// A 32-card pack: the Ace is followed by the 7.
BranchVerdict AceSevenFromOwnPile(const BranchQuery& query) {
    constexpr int AfterAce = 7;
    // Only tableau cards may go up here.
    if (!query.held.ComesFromTableau())
        return BranchVerdict::Refuse();
    if (Rank(C(query)) == Ace)
        return BranchVerdict::Decide(!Begun(query) &&
                                     !AnyEmpty(query, model::PileGroup::Foundation, 1, N(query) - 1));
    // A non-Ace must come from the tableau pile numbered like the target and match the suit of its
    // top.
    if (!Begun(query) || !FromTableauPiles(query.held, N(query), N(query)) || !SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    if (TargetSize(query) == 1)
        return BranchVerdict::Decide(Rank(C(query)) == AfterAce);
    return BranchVerdict::Decide(OneUp(T(query), C(query)));
}

BranchVerdict FromOwnPileUpInSuit(const BranchQuery& query) {
    // A target numbered past Slots::Tableau has no own pile and counts as empty, so it takes from
    // any source.
    const bool ownPileEmpty = N(query) > model::Slots::Tableau || Empty(query, model::Tableau(N(query) - 1));
    if (!ownPileEmpty && !FromTableauPiles(query.held, N(query), N(query)))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query)));
}

// ----- piles that shut out other piles -----

BranchVerdict ShutsOutSecondEight(const BranchQuery& query) {
    constexpr int First = 9, Last = 16;
    // Targets 9-16 refuse every card, and cards from piles 9-16 are refused everywhere.
    if ((N(query) >= First && N(query) <= Last) || FromTableauPiles(query.held, First, Last))
        return BranchVerdict::Refuse();
    // Other empty targets take any card; begun ones take the same suit one rank either way.
    return BranchVerdict::Decide(!Begun(query) ||
                                 (SameSuit(T(query), C(query)) && OneEitherWay(T(query), C(query))));
}

BranchVerdict NotFromSecondEight(const BranchQuery& query) {
    if (FromTableauPiles(query.held, 9, 16))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(
            Rank(C(query)) == query.placement.baseRank &&
            SuitsDistinct(query.context, FoundationSetStart(N(query)), N(query), C(query)));
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

// Piles 1-13 are the main tableau, 14-22 a second group feeding it.
constexpr int LastMain = 13, FirstFeeder = 14, LastFeeder = 22;

BranchVerdict FoundationsOfFeederGame(const BranchQuery& query) {
    const Held& held = query.held;
    // Shared by both feeder branches: whether any main pile 1-13 is empty.
    const bool mainHasSpace = AnyEmpty(query, model::PileGroup::Tableau, 1, LastMain);
    // A feeder card onto a begun pile needs an empty main pile first.
    if (FromTableauPiles(held, FirstFeeder, LastFeeder) && !mainHasSpace && Begun(query))
        return BranchVerdict::Refuse();
    // A waste card onto a begun pile needs an empty pile in both the main group and the feeder
    // group.
    if (held.ComesFromWaste() && Begun(query) &&
        !(mainHasSpace && AnyEmpty(query, model::PileGroup::Tableau, FirstFeeder, LastFeeder)))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) ==
                                     query.context.rules.Get(model::Row::FoundationStartRank, 0));
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query), true));
}

BranchVerdict TableauOfFeederGame(const BranchQuery& query) {
    const Held& held = query.held;
    const bool fromFeeder = FromTableauPiles(held, FirstFeeder, LastFeeder);
    if (N(query) > LastMain) {
        // Feeder piles 14-22 take only feeder or waste cards, onto an empty pile or alternating
        // one down.
        if (!fromFeeder && !held.ComesFromWaste())
            return BranchVerdict::Refuse();
        return BranchVerdict::Decide(!Begun(query) ||
                                     (Alternate(T(query), C(query)) && OneDown(T(query), C(query), true)));
    }
    // Main piles take only onto empty piles.
    if (Begun(query))
        return BranchVerdict::Refuse();
    if (held.ComesFromWaste())
        return BranchVerdict::Decide(AnyEmpty(query, model::PileGroup::Tableau, FirstFeeder, LastFeeder));
    // Otherwise only feeder cards fill it; reserve cards and main-pile cards are refused.
    return BranchVerdict::Decide(fromFeeder);
}

BranchVerdict OuterPilesFedFromOutside(const BranchQuery& query) {
    constexpr int LastInner = 4, FirstOuter = 5, LastOuter = 9;
    const Held& held = query.held;
    if (N(query) <= LastInner)
        return BranchVerdict::Decide(!held.ComesFromTableau() && !Begun(query));
    if (FromTableauPiles(held, 1, LastInner))
        return BranchVerdict::Refuse();
    // A reserve card needs an empty pile among 5-9 before any outer target takes it.
    if (held.ComesFromReserve() && !AnyEmpty(query, model::PileGroup::Tableau, FirstOuter, LastOuter))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(!Begun(query) ||
                                 (SameSuit(T(query), C(query)) && OneEitherWay(T(query), C(query))));
}

// Pile 1 builds down, the others up; spaces take the waste card.
BranchVerdict FirstPileDownOthersUp(const BranchQuery& query) {
    const Held& held = query.held;
    // Foundation cards are never taken back.
    if (held.ComesFrom(model::PileGroup::Foundation))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(held.ComesFromWaste());
    if (N(query) == 1)
        return BranchVerdict::Decide(!FromTableauPiles(held, 2, 4) && OneDown(T(query), C(query)));
    return BranchVerdict::Decide(!FromTableauPiles(held, 1, 1) && OneUp(T(query), C(query)));
}

BranchVerdict KingsOnFourthOnly(const BranchQuery& query) {
    constexpr int KingsFoundation = 4;
    if (query.held.ComesFromTableau())
        return BranchVerdict::Refuse();
    // Both sides must agree: Kings only on foundation 4, and foundation 4 only Kings, e.g. a Queen
    // there or a King on foundation 2 is refused.
    return BranchVerdict::Decide((Rank(C(query)) == King) == (N(query) == KingsFoundation));
}

// Reserves 1 and 2 give cards only while reserve 3 is empty.
bool ReserveOrderKept(const BranchQuery& query) {
    constexpr int GuardReserve = 3;
    // Reserve 3 is index 2; cards from reserve 3 itself or elsewhere always pass.
    return !FromReserves(query.held, 1, 2) || Empty(query, model::Reserve(GuardReserve - 1));
}

BranchVerdict TableauBehindThirdReserve(const BranchQuery& query) {
    if (!ReserveOrderKept(query))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(!query.held.ComesFromReserve());
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneDown(T(query), C(query)));
}

BranchVerdict FoundationBehindThirdReserve(const BranchQuery& query) {
    if (!ReserveOrderKept(query))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query)));
}

BranchVerdict PilesAfterFourth(const BranchQuery& query) {
    constexpr int LastClosed = 4, LastSource = 13;
    const Held& held = query.held;
    // Targets 1-4 are closed to everything.
    if (N(query) <= LastClosed)
        return BranchVerdict::Refuse();
    const bool fromFirstPiles = FromTableauPiles(held, 1, LastSource);
    if (!held.ComesFromReserve() && !fromFirstPiles && !held.ComesFromWaste())
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(!fromFirstPiles);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneDown(T(query), C(query)));
}

BranchVerdict FromReserveOnly(const BranchQuery& query) {
    return BranchVerdict::Decide(query.held.ComesFromReserve());
}

BranchVerdict SpacesOnlyTableauAfterStock(const BranchQuery& query) {
    if (Begun(query))
        return BranchVerdict::Refuse();
    // Tableau cards may fill a space only once StockAndWasteEmpty holds; other sources always may.
    return BranchVerdict::Decide(!query.held.ComesFromTableau() || StockAndWasteEmpty(query));
}

BranchVerdict UpRoundFromLastPilesOrWaste(const BranchQuery& query) {
    constexpr int First = 16, Last = 20;
    if (!FromTableauPiles(query.held, First, Last) && !query.held.ComesFromWaste())
        return BranchVerdict::Refuse();
    // An empty target always refuses here.
    return BranchVerdict::Decide(Begun(query) && OneUp(T(query), C(query), true));
}

// Targets 5-8 build down from piles 4-9, targets 1-4 up from piles 1-3 and 10-12.
BranchVerdict TwoWayFoundationsByPiles(const BranchQuery& query) {
    constexpr int FirstDown = 5;
    const Held& held = query.held;
    const bool down = N(query) >= FirstDown;
    if (held.ComesFromTableau()) {
        // Example: a card from pile 10 onto target 6 is refused, since targets 5-8 take only from
        // piles 4-9.
        const bool allowed = down ? FromTableauPiles(held, 4, 9)
                                  : FromTableauPiles(held, 1, 3) || FromTableauPiles(held, 10, 12);
        if (!allowed)
            return BranchVerdict::Refuse();
    } else if (!held.ComesFromWaste() && !held.ComesFromReserve()) {
        return BranchVerdict::Refuse();
    }
    // Empty targets refuse: those piles are begun by the deal.
    if (!Begun(query) || !SameSuit(T(query), C(query)))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(down ? OneDown(T(query), C(query)) : OneUp(T(query), C(query)));
}

// Red cards build down within set R (piles 1-3, 10-12), black cards up within set B; a card
// crossing colours crosses sets.
BranchVerdict RedAndBlackSets(const BranchQuery& query) {
    const Held& held = query.held;
    if (held.ComesFromReserve())
        return BranchVerdict::Refuse();
    const auto inRedSet = [](int pile) { return pile <= 3 || (pile >= 10 && pile <= 12); };
    // Once stock and waste are empty every card counts as from the waste, tableau cards included,
    // which drops the set test.
    const bool fromWaste = held.ComesFromWaste() || StockAndWasteEmpty(query);
    const auto source = TableauSource(held);
    // Cards from neither waste nor tableau count as from set B.
    const bool sourceRed = !fromWaste && source && inRedSet(*source);
    const bool targetRed = inRedSet(N(query));
    const bool cardRed = model::IsRed(C(query));
    // The card's colour must match the target's set: red cards only onto set R, black only onto
    // set B.
    if (cardRed != targetRed)
        return BranchVerdict::Refuse();
    // An empty target counts as showing red.
    const bool targetShowsRed = !Begun(query) || model::IsRed(T(query));
    if (cardRed == targetShowsRed) {
        const bool step =
            !Begun(query) || (cardRed ? OneDown(T(query), C(query)) : OneUp(T(query), C(query)));
        // Same colour shown: one step in the set's direction, and the card must come from the
        // waste or the same set.
        return BranchVerdict::Decide(step && (fromWaste || sourceRed == targetRed));
    }
    // Colour crossing: accepted with no rank check when the card comes from the other set, e.g. a
    // black 5 from pile 2 onto a red top in pile 5; an empty set-B target takes black cards only
    // this way.
    return BranchVerdict::Decide(!fromWaste && sourceRed != targetRed);
}

BranchVerdict UpRoundFromWasteOrInnerPiles(const BranchQuery& query) {
    // The waste or one of eight listed piles; every other source refuses.
    if (!query.held.ComesFromWaste() && !FromOneOf(query.held, {2, 3, 4, 6, 7, 9, 10, 11}))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == query.placement.baseRank);
    return BranchVerdict::Decide(OneUp(T(query), C(query), true));
}

BranchVerdict NotFromReserveTableauToSpaces(const BranchQuery& query) {
    if (query.held.ComesFromReserve())
        return BranchVerdict::Refuse();
    // Reserve cards are refused; tableau cards go only to empty targets, and other cards anywhere
    // with no rank check.
    return BranchVerdict::Decide(!query.held.ComesFromTableau() || !Begun(query));
}

BranchVerdict DownRoundSinglesFromSecondGroup(const BranchQuery& query) {
    constexpr int SecondClass = 2;
    const auto source = TableauSource(query.held);
    // A pile of layout class 2 may give single cards only.
    if (source && LayoutClassOf(query.context, *source) == SecondClass && !query.held.IsSingle())
        return BranchVerdict::Refuse();
    // Empty targets take anything; begun ones one rank down, the true flag passed to OneDown.
    return BranchVerdict::Decide(!Begun(query) || OneDown(T(query), C(query), true));
}

BranchVerdict TableauCardsBuildDown(const BranchQuery& query) {
    if (!query.held.ComesFromTableau() || !Begun(query))
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(OneDown(T(query), C(query)));
}

// Each numeric code maps to exactly one branch; codes missing from here have no branch in this
// table.
constexpr BranchEntry Entries[] = {
    {100, RowsOfEightDown},
    {109, UpInSuitWhenFreeByEights},
    {110, AceSevenFromOwnPile},
    {111, NotFromSecondEight},
    {112, ShutsOutSecondEight},
    {114, FoundationsOfFeederGame},
    {115, TableauOfFeederGame},
    {130, OuterPilesFedFromOutside},
    {131, InSuitWhenUncovered},
    {134, FirstPileDownOthersUp},
    {141, KingsOnFourthOnly},
    {142, FromOwnPileUpInSuit},
    {143, TableauBehindThirdReserve},
    {144, FoundationBehindThirdReserve},
    {152, PilesAfterFourth},
    {157, FromReserveOnly},
    {158, RowsOfEightSpaces},
    {163, SpacesOnlyTableauAfterStock},
    {166, UpRoundFromLastPilesOrWaste},
    {168, TwoWayFoundationsByPiles},
    {169, RedAndBlackSets},
    {171, UpRoundFromWasteOrInnerPiles},
    {177, NotFromReserveTableauToSpaces},
    {179, DownRoundSinglesFromSecondGroup},
    {181, TableauCardsBuildDown},
};

} // namespace

// The span views a static array, so it stays valid for the life of the program.
std::span<const BranchEntry> FeedingPileBranches() {
    return Entries;
}

} // namespace cw::engine
