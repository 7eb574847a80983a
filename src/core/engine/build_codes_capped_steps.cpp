#include "engine/build_code_families.h"
#include "engine/build_code_queries.h"

// Rank steps of their own. Where a rule says nothing of an empty target, the empty target refuses:
// those piles are begun by the deal.
namespace cw::engine {

namespace {

using namespace branch;
using model::Rank::Ace;
using model::Rank::Jack;
using model::Rank::King;
using model::Rank::Queen;

constexpr int FullSuit = model::Card::RanksPerSuit;
constexpr int TwoSuits = 2 * FullSuit;

bool OfBaseRank(const BranchQuery& query) {
    return Rank(C(query)) == query.placement.baseRank;
}

// Foundation n, once T's rank reaches the one before its base, is closed (foundation 1 at the Queen).
BranchVerdict UpInSuitUntilClosed(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Refuse();
    const int n = query.placement.pile;
    const int closingRank = n == 1 ? Queen : n - 1;
    if (Rank(T(query)) == closingRank)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneUp(T(query), C(query), true));
}

BranchVerdict DownInSuitRound(const BranchQuery& query) {
    return BranchVerdict::Decide(Begun(query) && SameSuit(T(query), C(query)) &&
                                 OneDown(T(query), C(query), true));
}

BranchVerdict UpByTwoInSuit(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Decide(OfBaseRank(query));
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && Rank(C(query)) == Rank(T(query)) + 2);
}

BranchVerdict EitherWayInSuitOnceStockIsOut(const BranchQuery& query) {
    if (!StockEmpty(query))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneEitherWay(T(query), C(query), true));
}

// Foundation n > 1 opens once foundation n-1 holds a full suit.
bool PreviousFoundationFull(const BranchQuery& query) {
    return query.placement.pile == 1 || FoundationFull(query, query.placement.pile - 1);
}

BranchVerdict UpRoundAfterFullFoundation(const BranchQuery& query) {
    if (!PreviousFoundationFull(query))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(OfBaseRank(query));
    return BranchVerdict::Decide(OneUp(T(query), C(query), true));
}

BranchVerdict DownInSuitFromJack(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Jack);
    return BranchVerdict::Decide(SameSuit(T(query), C(query)) && OneDown(T(query), C(query)));
}

BranchVerdict SameRank(const BranchQuery& query) {
    return BranchVerdict::Decide(!Begun(query) || Rank(C(query)) == Rank(T(query)));
}

// 127 in suit, 178 any suit: up and round, at most two suits' worth of cards.
BranchVerdict UpRoundTwoSuits(const BranchQuery& query, bool inSuit) {
    if (!Begun(query)) {
        return BranchVerdict::Decide(
            OfBaseRank(query) &&
            (!inSuit || SuitsDistinct(query.context, 1, query.placement.pile, C(query))));
    }
    if (TargetSize(query) >= TwoSuits)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide((!inSuit || SameSuit(T(query), C(query))) &&
                                 OneUp(T(query), C(query), true));
}
BranchVerdict UpRoundTwoSuitsInSuit(const BranchQuery& query) {
    return UpRoundTwoSuits(query, true);
}
BranchVerdict UpRoundTwoSuitsAnySuit(const BranchQuery& query) {
    return UpRoundTwoSuits(query, false);
}

BranchVerdict EitherWayInSuitTableauOnceStockIsOut(const BranchQuery& query) {
    return BranchVerdict::Decide(StockEmpty(query) && Begun(query) && SameSuit(T(query), C(query)) &&
                                 OneEitherWay(T(query), C(query), true));
}

BranchVerdict UpFromAceAfterFullFoundation(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace && PreviousFoundationFull(query));
    return BranchVerdict::Decide(OneUp(T(query), C(query)));
}

// Down by two, a Queen on an Ace and a King on a 2.
BranchVerdict DownByTwoRound(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(RankAfter(Rank(C(query)), 2) == Rank(T(query)));
}

BranchVerdict EitherWayOntoShortPile(const BranchQuery& query) {
    constexpr int MostCardsBeforeDrop = 5;
    if (query.held.ComesFromTableau() || TargetSize(query) > MostCardsBeforeDrop)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(!Begun(query) || OneEitherWay(T(query), C(query)));
}

// The first empty foundation's neighbour before it decides the colour of the next Ace.
BranchVerdict UpInSuitToTenCards(const BranchQuery& query) {
    constexpr int MostCards = 10;
    if (Begun(query))
        return BranchVerdict::Decide(TargetSize(query) < MostCards && SameSuit(T(query), C(query)) &&
                                     OneUp(T(query), C(query)));
    if (Rank(C(query)) != Ace)
        return BranchVerdict::Refuse();
    for (int f = 1; f <= query.context.table.shape.foundations; ++f) {
        if (!Empty(query, model::Foundation(f - 1)))
            continue;
        if (f == 1)
            return BranchVerdict::Accept();
        return BranchVerdict::Decide(!SameColour(Bottom(query, model::Foundation(f - 2)), C(query)));
    }
    return BranchVerdict::Accept();
}

BranchVerdict AcesOnly(const BranchQuery& query) {
    return BranchVerdict::Decide(Rank(C(query)) == Ace);
}

BranchVerdict UpAnySuitAfterFullFoundation(const BranchQuery& query) {
    if (!PreviousFoundationFull(query))
        return BranchVerdict::Refuse();
    if (!Begun(query))
        return BranchVerdict::Decide(Rank(C(query)) == Ace);
    return BranchVerdict::Decide(OneUp(T(query), C(query)));
}

// Tableau pile n > 1 opens once foundation n-1 holds a full suit.
BranchVerdict DownAnySuitAfterFullFoundation(const BranchQuery& query) {
    const int n = query.placement.pile;
    if (n > 1 && !FoundationFull(query, n - 1))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(!Begun(query) || OneDown(T(query), C(query)));
}

// Four cards of a rank, then the next rank.
BranchVerdict FoursOfEachRank(const BranchQuery& query) {
    constexpr int CardsPerRank = 4;
    if (!Begun(query))
        return BranchVerdict::Refuse();
    const int wanted =
        TargetSize(query) % CardsPerRank == 0 ? model::NextRank(Rank(T(query))) : Rank(T(query));
    return BranchVerdict::Decide(Rank(C(query)) == wanted);
}

BranchVerdict ByBaseDirection(const BranchQuery& query) {
    if (!Begun(query))
        return BranchVerdict::Decide(OfBaseRank(query));
    return BranchVerdict::Decide(query.placement.baseRank == King ? OneDown(T(query), C(query))
                                                                  : OneUp(T(query), C(query)));
}

// Foundations 1-4 up from an Ace, 5-8 down from a King, each in one colour and kept balanced.
BranchVerdict SameColourHalves(const BranchQuery& query) {
    constexpr int FirstDownFoundation = 5;
    const bool down = query.placement.pile >= FirstDownFoundation;
    if (!Begun(query)) {
        return BranchVerdict::Decide(Rank(C(query)) == (down ? King : Ace) &&
                                     ColourBalance(query.context, down ? FirstDownFoundation : 1, C(query)));
    }
    return BranchVerdict::Decide(SameColour(T(query), C(query)) &&
                                 (down ? OneDown(T(query), C(query)) : OneUp(T(query), C(query))));
}

constexpr BranchEntry Entries[] = {
    {104, UpInSuitUntilClosed},
    {105, DownInSuitRound},
    {106, UpByTwoInSuit},
    {108, EitherWayInSuitOnceStockIsOut},
    {118, UpRoundAfterFullFoundation},
    {121, DownInSuitFromJack},
    {126, SameRank},
    {127, UpRoundTwoSuitsInSuit},
    {129, EitherWayInSuitTableauOnceStockIsOut},
    {132, UpFromAceAfterFullFoundation},
    {133, DownByTwoRound},
    {137, EitherWayOntoShortPile},
    {140, UpInSuitToTenCards},
    {147, AcesOnly},
    {164, UpAnySuitAfterFullFoundation},
    {165, DownAnySuitAfterFullFoundation},
    {173, FoursOfEachRank},
    {176, ByBaseDirection},
    {178, UpRoundTwoSuitsAnySuit},
    {186, SameColourHalves},
};

} // namespace

std::span<const BranchEntry> CappedStepBranches() {
    return Entries;
}

} // namespace cw::engine
