#pragma once

#include <string_view>

#include "model/game_context.h"

namespace cw::engine {

struct CommandContext;

// Whether closing up the tableau would change it: some pile is empty, and either the stock holds
// cards or an empty pile lies before one that holds cards.
bool MayConsolidate(const model::GameContext& game);

// The executor's "Stock_To_Pile_Monte_Carlo": the cards of the tableau move up into the empty piles
// before them, keeping their order, then the stock's top card goes into each pile still empty while
// the stock lasts. The selection is dropped. One undo step; false when there is nothing to close up.
bool MonteCarloConsolidate(CommandContext& context, int n, std::string_view command);

} // namespace cw::engine
