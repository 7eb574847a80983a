#pragma once

#include <optional>
#include <span>

#include "engine/build_code_branches.h"
#include "engine/validation_reader.h"
#include "model/card.h"
#include "model/pile_ref.h"

// Short questions the branches of special build codes ask about the card, the target and the table.
// Pile numbers count from 1.
namespace cw::engine::branch {

using model::CardCode;
using model::PileGroup;
using model::PileRef;

inline int CardRank(const BranchQuery& q) {
    return model::RankOf(q.held.card);
}
// The target's top rank, -1 when it is empty.
inline int TopRank(const BranchQuery& q) {
    return model::RankOf(q.placement.top);
}
inline bool TargetEmpty(const BranchQuery& q) {
    return q.placement.TargetEmpty();
}
inline int Pile(const BranchQuery& q) {
    return q.placement.pile;
}

inline bool SameSuit(CardCode a, CardCode b) {
    return model::SuitOf(a) == model::SuitOf(b);
}
inline bool SameColour(CardCode a, CardCode b) {
    return model::IsRed(a) == model::IsRed(b);
}
inline bool InSuitWithTop(const BranchQuery& q) {
    return SameSuit(q.placement.top, q.held.card);
}

// The rank `step` places from `rank`, counting past the King back to the Ace (and below the Ace to
// the King).
constexpr int RankAfter(int rank, int step) {
    constexpr int Ranks = model::Card::RanksPerSuit;
    return ((rank - 1 + step) % Ranks + Ranks) % Ranks + 1;
}

// Is the card `step` ranks from the top (negative steps go down); with `turn` the count goes on past
// the King or below the Ace.
inline bool Steps(int top, int card, int step, bool turn) {
    return turn ? card == RankAfter(top, step) : card == top + step;
}
// One rank up or down from the target's top, any suit.
inline bool OneApart(const BranchQuery& q, bool turn) {
    return Steps(TopRank(q), CardRank(q), 1, turn) || Steps(TopRank(q), CardRank(q), -1, turn);
}

inline RuleReader Rules(const BranchQuery& q) {
    return RuleReader(q.context);
}
inline std::span<const CardCode> CardsOf(const BranchQuery& q, PileRef pile) {
    return q.context.table.piles.Cards(pile);
}
inline std::span<const CardCode> TargetCards(const BranchQuery& q) {
    return CardsOf(q, q.placement.Target());
}
inline bool Empty(const BranchQuery& q, PileRef pile) {
    return q.context.table.piles.Empty(pile);
}
inline int Size(const BranchQuery& q, PileRef pile) {
    return q.context.table.piles.Size(pile);
}
inline bool StockAndWasteEmpty(const BranchQuery& q) {
    return Empty(q, model::Stock()) && Empty(q, model::Waste());
}

// Foundation n (from 1) is among the foundations in play and holds cards.
inline bool FoundationBegun(const BranchQuery& q, int n) {
    return n >= 1 && n <= q.context.table.shape.foundations && !Empty(q, model::Foundation(n - 1));
}
inline bool TableauBegun(const BranchQuery& q, int n) {
    return n >= 1 && n <= q.context.table.shape.tableau && !Empty(q, model::Tableau(n - 1));
}

// The generic start rule of the pile decides an empty target.
inline bool StartRuleFits(const BranchQuery& q) {
    return JudgeGeneric(q.context, q.held, q.placement);
}

// The card has the pile's base rank (any card when that is -1; a start code is judged as one).
inline bool BaseRankFits(const BranchQuery& q) {
    const int base = q.placement.baseRank;
    if (base >= model::Rank::Ace && base <= model::Rank::King)
        return CardRank(q) == base;
    Placement start = q.placement;
    start.startRule = base;
    return JudgeGeneric(q.context, q.held, start);
}

// The first of the four foundations whose suits or colours an empty foundation is kept apart
// from: 5-8 for targets 5 and later, else 1-4.
constexpr int FoundationSetOf(int target) {
    constexpr int SetSize = 4;
    return target > SetSize ? SetSize + 1 : 1;
}
inline bool SuitsDistinctInSet(const BranchQuery& q) {
    return SuitsDistinct(q.context, FoundationSetOf(Pile(q)), Pile(q), q.held.card);
}

inline int Rank(CardCode card) {
    return model::RankOf(card);
}

// The rules name the target's top card T, the held card C and the target's number n.
inline CardCode T(const BranchQuery& query) {
    return query.placement.top;
}
inline CardCode C(const BranchQuery& query) {
    return query.held.card;
}
inline int N(const BranchQuery& query) {
    return query.placement.pile;
}
inline bool Begun(const BranchQuery& query) {
    return !query.placement.TargetEmpty();
}

// One rank up (down); `turn` also lets an Ace follow a King (a King follow an Ace).
inline bool OneUp(CardCode top, CardCode card, bool turn = false) {
    return Rank(card) == Rank(top) + 1 ||
           (turn && Rank(top) == model::Rank::King && Rank(card) == model::Rank::Ace);
}
inline bool OneDown(CardCode top, CardCode card, bool turn = false) {
    return Rank(card) == Rank(top) - 1 ||
           (turn && Rank(top) == model::Rank::Ace && Rank(card) == model::Rank::King);
}
inline bool OneEitherWay(CardCode top, CardCode card, bool turn = false) {
    return OneUp(top, card, turn) || OneDown(top, card, turn);
}

// The number of the tableau pile the held card lies on.
inline std::optional<int> TableauSource(const Held& held) {
    if (!held.ComesFromTableau())
        return std::nullopt;
    return held.source->slot + 1;
}
inline bool FromTableauPiles(const Held& held, int first, int last) {
    const auto pile = TableauSource(held);
    return pile && *pile >= first && *pile <= last;
}
inline bool FromReserves(const Held& held, int first, int last) {
    return held.ComesFromReserve() && held.source->slot + 1 >= first && held.source->slot + 1 <= last;
}

// The bottom card; NoCard for an empty pile.
inline CardCode Bottom(const BranchQuery& query, PileRef pile) {
    return Empty(query, pile) ? model::Card::NoCard : query.context.table.piles.At(pile, 0);
}
inline CardCode Top(const BranchQuery& query, PileRef pile) {
    return Empty(query, pile) ? model::Card::NoCard : query.context.table.piles.Top(pile);
}
// The target pile's own size.
inline int TargetSize(const BranchQuery& query) {
    return Size(query, query.placement.Target());
}
inline bool StockEmpty(const BranchQuery& query) {
    return Empty(query, model::Stock());
}

// Whether any (every) pile n of a group in [first, last] that is in play is empty.
bool AnyEmpty(const BranchQuery& query, PileGroup group, int first, int last);
bool AllEmpty(const BranchQuery& query, PileGroup group, int first, int last);
// How many foundations in play hold at least a full suit of 13 cards.
int FullFoundations(const BranchQuery& query);
bool FoundationFull(const BranchQuery& query, int foundation);

} // namespace cw::engine::branch
