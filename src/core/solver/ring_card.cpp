#include "solver/ring_card.h"

#include "engine/stock.h"

namespace cw::solver {

using engine::PlayAction;
using engine::StockTurnsAsOneRing;

using model::CardCode;
using model::GameContext;
using model::PileGroup;
using model::PileRef;

RingCardRule::RingCardRule(const GameContext& game) : applies_(StockTurnsAsOneRing(game.rules)) {}

std::optional<CardCode> RingCardRule::CardToUse(const PlayAction& action) const {
    if (applies_ && action.IsMove() && action.source == model::Waste() &&
        action.target->group == PileGroup::Tableau)
        return action.card;
    return std::nullopt;
}

bool RingCardRule::MoveUses(const GameContext& game, const PlayAction& action, CardCode card) {
    return action.IsMove() && (action.card == card || game.table.PileOf(card) == action.target);
}

bool RingCardRule::WasUsed(const GameContext& game, PileRef pile, CardCode card) {
    return game.table.PileOf(card) != pile || game.table.piles.Top(pile) != card;
}

} // namespace cw::solver
