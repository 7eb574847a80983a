#pragma once

#include <optional>

#include "model/game_context.h"

// Tableau piles laid out as a grid of `GridColumns` columns, filled row by row from pile 1.
namespace cw::engine {

// Left or right in the same row, or directly above or below (pile numbers from 1).
bool GridNeighbours(const model::GameContext& context, int pileA, int pileB);
// Side by side, one above the other or across a corner in a grid of `columns` columns (pile
// numbers from 1).
bool TouchingInGrid(int pileA, int pileB, int columns);
// The pile between two piles two places apart in one row or one column; nothing for any other
// pair.
std::optional<int> GridPileBetween(const model::GameContext& context, int from, int to);
// The pile a jump from `source` onto `target` passed over, when both are tableau piles of the grid.
std::optional<model::PileRef> GridJumpedPile(const model::GameContext& context, model::PileRef source,
                                             model::PileRef target);

} // namespace cw::engine
