#include "engine/build_codes_rows_and_grids.h"

#include "engine/build_code_queries.h"
#include "engine/tableau_grid.h"
#include "engine/tableau_row_fill.h"

namespace cw::engine::branch {

namespace {

// Before the first card is turned a space takes a key card, and a lone key card takes any card but
// another key card (nor, where given, a card of `alsoRefused`).
BranchVerdict KeyRowWhileWasteEmpty(const BranchQuery& q, int keyRank, int alsoRefused) {
    if (TargetEmpty(q))
        return BranchVerdict::Decide(CardRank(q) == keyRank);
    const auto cards = TargetCards(q);
    if (q.placement.foundation || cards.size() != 1 || model::RankOf(cards.front()) != keyRank)
        return BranchVerdict::Refuse();
    const int rank = CardRank(q);
    return BranchVerdict::Decide(rank != keyRank && rank != alsoRefused);
}

} // namespace

BranchVerdict KingRowFromWaste(const BranchQuery& q) {
    if (!Empty(q, model::Waste()))
        return BranchVerdict::Decide(RowFillAllows(q.context, q.held, Pile(q), model::Rank::King));
    return KeyRowWhileWasteEmpty(q, model::Rank::King, model::Rank::Queen);
}

BranchVerdict QueenRowFromWaste(const BranchQuery& q) {
    if (!Empty(q, model::Waste()))
        return BranchVerdict::Decide(RowFillAllows(q.context, q.held, Pile(q), model::Rank::Queen));
    return KeyRowWhileWasteEmpty(q, model::Rank::Queen, 0);
}

BranchVerdict KingRowBuildingDown(const BranchQuery& q) {
    if (!Empty(q, model::Waste()))
        return BranchVerdict::Decide(RowFillAllows(q.context, q.held, Pile(q), model::Rank::King));
    if (TargetEmpty(q))
        return BranchVerdict::Decide(CardRank(q) == model::Rank::King);
    if (CardRank(q) == model::Rank::King)
        return BranchVerdict::Refuse();
    if (Size(q, q.placement.Target()) == 1)
        return BranchVerdict::Accept();
    return BranchVerdict::Decide(Steps(TopRank(q), CardRank(q), -1, false));
}

BranchVerdict SpaceFromGridNeighbour(const BranchQuery& q) {
    const auto source = TableauSource(q.held);
    return BranchVerdict::Decide(!q.placement.foundation && TargetEmpty(q) && source &&
                                 GridNeighbours(q.context, *source, Pile(q)));
}

BranchVerdict SpaceByGridJump(const BranchQuery& q) {
    const auto source = TableauSource(q.held);
    if (q.placement.foundation || !TargetEmpty(q) || !source)
        return BranchVerdict::Refuse();
    const auto jumped = GridPileBetween(q.context, *source, Pile(q));
    return BranchVerdict::Decide(jumped && TableauBegun(q, *jumped));
}

// Each pile's empty rule names its key rank. A pile begun by its key card builds up in suit by
// threes; a pile dealt another card takes its key card from a lone pile whose key is that card.
BranchVerdict KeyRankPiles(const BranchQuery& q) {
    constexpr int KeyStep = 3;
    const int key = q.placement.startRule;
    if (TargetEmpty(q))
        return BranchVerdict::Decide(CardRank(q) == key);
    const auto cards = TargetCards(q);
    const int bottomRank = model::RankOf(cards.front());
    if (bottomRank == key)
        return BranchVerdict::Decide(InSuitWithTop(q) && Steps(TopRank(q), CardRank(q), KeyStep, false));
    const auto source = TableauSource(q.held);
    if (cards.size() != 1 || CardRank(q) != key || !source || Size(q, *q.held.source) != 1)
        return BranchVerdict::Refuse();
    return BranchVerdict::Decide(Rules(q).Get(model::Row::TableauEmptyRule, *source - 1) == bottomRank);
}

} // namespace cw::engine::branch
