#include "engine/position_state.h"

namespace cw::engine {

PositionState CapturePosition(const model::GameContext& game) {
    return {game.table, game.counters, game.mainGame.slots, game.history};
}

void CapturePosition(const model::GameContext& game, PositionState& into) {
    into.table = game.table;
    into.counters = game.counters;
    into.slots = game.mainGame.slots;
    into.history = game.history;
}

void RestorePosition(model::GameContext& game, const PositionState& state) {
    game.table = state.table;
    game.counters = state.counters;
    game.mainGame.slots = state.slots;
    game.history = state.history;
}

std::size_t PositionKey(const model::GameContext& game) {
    return PositionKeyOf(game, game.table.Hash());
}

std::size_t PositionKeyOf(const model::GameContext& game, std::size_t tableHash) {
    std::size_t key = tableHash;
    const auto mix = [&key](int value) { key = (key ^ static_cast<std::size_t>(value)) * 1099511628211ull; };
    // With unlimited passes the pass number changes nothing the rules read, and keeping it would
    // make every pass a new space of positions.
    const bool passesCount =
        game.rules.Get(model::Row::DealCount) != -1 || game.rules.Get(model::Row::WasteTurnRule) != 0;
    if (passesCount)
        mix(game.counters.passNumber);
    mix(game.counters.runningCounter);
    mix(game.counters.openingCounter);
    for (int slot = model::MainGameSlot::StateWord1; slot <= model::MainGameSlot::StateWord2; ++slot)
        mix(game.mainGame.Slot(slot));
    return key;
}

} // namespace cw::engine
