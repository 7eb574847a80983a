#include "engine/build_codes_sources.h"

#include <algorithm>

#include "engine/build_code_queries.h"

namespace cw::engine::branch {

namespace {

constexpr int FirstPass = 1;
constexpr int ReserveGroupSize = 5;

bool FromFoundation(const BranchQuery& q) {
    return q.held.ComesFrom(PileGroup::Foundation);
}

} // namespace

BranchVerdict OnceFirstPileAndStockEmpty(const BranchQuery& q) {
    if (!Empty(q, model::Tableau(0)) || !Empty(q, model::Stock()))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(!SameColour(q.placement.top, q.held.card) &&
                                 Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict Anything(const BranchQuery&) {
    return BranchVerdict::Accept();
}

BranchVerdict NotFromTableau(const BranchQuery& q) {
    return BranchVerdict::Decide(!q.held.ComesFromTableau());
}

BranchVerdict TableauCardsOnlyToSpaces(const BranchQuery& q) {
    return BranchVerdict::Decide(!q.held.ComesFromTableau() || TargetEmpty(q));
}

BranchVerdict NotFromTableauOrReserve(const BranchQuery& q) {
    return BranchVerdict::Decide(!q.held.ComesFromTableau() && !q.held.ComesFromReserve());
}

BranchVerdict NotFromTableauOntoShortPile(const BranchQuery& q) {
    return BranchVerdict::Decide(!q.held.ComesFromTableau() && Size(q, q.placement.Target()) <= 1);
}

BranchVerdict UpInSuitWhileWasteEmpty(const BranchQuery& q) {
    if (!Empty(q, model::Waste()) || TargetEmpty(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict AlternateNotFromHomeOrReserve(const BranchQuery& q) {
    if (FromFoundation(q) || q.held.ComesFromReserve())
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(model::BuildCode::AlternateColours);
}

// Cards are counted off Ace to King as the stock is dealt; a card goes home when it shows the rank
// called. The last card of stock and waste is always free to go.
BranchVerdict RankOfDealCount(const BranchQuery& q) {
    if (Size(q, model::Stock()) + Size(q, model::Waste()) == 1)
        return BranchVerdict::Accept();
    const int called = q.context.counters.runningCounter % model::Card::RanksPerSuit;
    return BranchVerdict::Decide(CardRank(q) == (called == 0 ? model::Rank::King : called));
}

BranchVerdict SameRankFromLaterPile(const BranchQuery& q) {
    const auto source = TableauSource(q.held);
    if (TargetEmpty(q) || !source || *source < Pile(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(CardRank(q) == TopRank(q));
}

BranchVerdict OneApartOnceStockEmpty(const BranchQuery& q) {
    if (!Empty(q, model::Stock()) || TargetEmpty(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(OneApart(q, true));
}

// During the first pass the left columns feed the left foundations and the right columns the right.
BranchVerdict FirstPassSidesThenInSuit(const BranchQuery& q) {
    constexpr int LeftSideLast = 4;
    constexpr int RightSideFirst = 7;
    constexpr int RightSideLast = 10;
    if (q.placement.foundation && q.context.counters.passNumber == FirstPass) {
        if (FromTableauPiles(q.held, 1, LeftSideLast) && Pile(q) > LeftSideLast)
            return BranchVerdict::Refuse();
        if (FromTableauPiles(q.held, RightSideFirst, RightSideLast) && Pile(q) <= LeftSideLast)
            return BranchVerdict::Refuse();
    }
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

BranchVerdict SpaceNotFromTableau(const BranchQuery& q) {
    return BranchVerdict::Decide(!q.placement.foundation && TargetEmpty(q) && !q.held.ComesFromTableau());
}

BranchVerdict SpacesOnly(const BranchQuery& q) {
    return BranchVerdict::Decide(!q.placement.foundation && TargetEmpty(q));
}

namespace {

bool OneApartInSuitOn(const BranchQuery& q, CardCode top) {
    if (q.held.ComesFromTableau())
        return false;
    if (top < 1)
        return true;
    const int topRank = model::RankOf(top);
    return SameSuit(top, q.held.card) &&
           (Steps(topRank, CardRank(q), 1, true) || Steps(topRank, CardRank(q), -1, true));
}

} // namespace

BranchVerdict OneApartInSuitNotFromTableau(const BranchQuery& q) {
    return BranchVerdict::Decide(OneApartInSuitOn(q, TargetEmpty(q) ? model::Card::NoCard : q.placement.top));
}

// The pile this code names is reserve n; the card is judged against that reserve's top.
BranchVerdict OneApartInSuitOnReserve(const BranchQuery& q) {
    if (Pile(q) > Rules(q).Reserves())
        return BranchVerdict::Refuse();
    const PileRef reserve = model::Reserve(Pile(q) - 1);
    return BranchVerdict::Decide(
        OneApartInSuitOn(q, Empty(q, reserve) ? model::Card::NoCard : Rules(q).Top(reserve)));
}

BranchVerdict InSuitOnceStockAndWasteEmpty(const BranchQuery& q) {
    if (!StockAndWasteEmpty(q))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q) && !SuitsDistinctInSet(q))
        return BranchVerdict::Refuse();
    return BranchVerdict::Generic(model::BuildCode::InSuit);
}

namespace {

// Reserves lie in groups of five played from the end: a reserve card is free once the reserves
// after it in its group are empty.
bool ReserveCardFree(const BranchQuery& q) {
    if (!q.held.ComesFromReserve())
        return true;
    const int reserve = q.held.source->slot + 1;
    const int groupEnd =
        std::min((reserve - 1) / ReserveGroupSize * ReserveGroupSize + ReserveGroupSize, Rules(q).Reserves());
    for (int r = reserve + 1; r <= groupEnd; ++r) {
        if (!Empty(q, model::Reserve(r - 1)))
            return false;
    }
    return true;
}

bool EveryReserveEmpty(const BranchQuery& q) {
    for (int r = 1; r <= Rules(q).Reserves(); ++r) {
        if (!Empty(q, model::Reserve(r - 1)))
            return false;
    }
    return true;
}

} // namespace

BranchVerdict DownAlternateReservesInTurn(const BranchQuery& q) {
    if (!ReserveCardFree(q))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q)) {
        if (q.held.ComesFromTableau())
            return BranchVerdict::Refuse();
        return BranchVerdict::Decide(!q.held.ComesFromWaste() || EveryReserveEmpty(q));
    }
    return BranchVerdict::Decide(!SameColour(q.placement.top, q.held.card) &&
                                 Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict UpInSuitReservesInTurn(const BranchQuery& q) {
    if (!ReserveCardFree(q))
        return BranchVerdict::Refuse();
    if (TargetEmpty(q))
        return BranchVerdict::Decide(CardRank(q) == model::Rank::Ace);
    return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 1, false));
}

BranchVerdict UpInSuitFromFirstRowRowsClear(const BranchQuery& q) {
    constexpr int FirstRowLast = 8;
    if (!FromTableauPiles(q.held, 1, FirstRowLast))
        return BranchVerdict::Refuse();
    const bool fits = TargetEmpty(q) ? CardRank(q) == model::Rank::Ace
                                     : InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), 1, false);
    return BranchVerdict::Decide(fits && RowsClear(q.context));
}

} // namespace cw::engine::branch
