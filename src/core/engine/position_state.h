#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/game_context.h"

namespace cw::engine {

// What a move can change in a game context: enough to take a trial move back exactly, or to hold a
// position of a search.
struct PositionState {
    model::Table table;
    model::PlayCounters counters;
    std::array<std::int16_t, model::MainGameSlot::Count> slots{};
    model::UndoHistory history;
};

PositionState CapturePosition(const model::GameContext& game);
// The same into a state held already, reusing its memory.
void CapturePosition(const model::GameContext& game, PositionState& into);
void RestorePosition(model::GameContext& game, const PositionState& state);

// A hash of what the rules read: the cards and faces, the pass through the stock and the game's
// own counters, but not the move count, score or history. Equal positions hash equal.
std::size_t PositionKey(const model::GameContext& game);
// The same key with the table's part computed by the caller (a search may hash tables that only
// differ in the order of like piles alike).
std::size_t PositionKeyOf(const model::GameContext& game, std::size_t tableHash);

} // namespace cw::engine
