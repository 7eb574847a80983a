#include "engine/no_moves.h"

#include <unordered_set>

#include "engine/detached_game.h"
#include "engine/legal_actions.h"
#include "engine/pairing.h"
#include "engine/position_state.h"

namespace cw::engine {

namespace {

// Enough stock clicks to turn a few decks through several times; a stock that keeps changing the
// table longer than this counts as a way on.
constexpr int MostStockClicks = 1000;

// In a game played by selecting cards a way on is a selection the free cards can complete, or a
// selection begun, which the player may take back.
bool CanSelectOnward(const model::GameContext& game) {
    return SelectsCards(game.rules) && (!game.table.selection.empty() || !SearchSelectPresses(game).empty());
}

bool CanMoveOrTurnUp(const model::GameContext& game) {
    return !LegalMoves(game).empty() || !TurnUpActions(game).empty() || CanSelectOnward(game);
}

} // namespace

bool NoMovesLeft(const CommandContext& context) {
    if (!context.flags.inProgress)
        return false;
    if (CanMoveOrTurnUp(context.game))
        return false;
    DetachedGame copy(context);
    CommandContext& commands = copy.Commands();
    std::unordered_set<std::size_t> seen{PositionKey(copy.Game())};
    for (int click = 0; click < MostStockClicks; ++click) {
        const model::Table before = copy.Game().table;
        if (!Perform(commands, PlayAction{}) || copy.Game().table == before)
            return true;
        if (!commands.flags.inProgress || CanMoveOrTurnUp(copy.Game()))
            return false;
        // Round and round the same cards: nothing new will come.
        if (!seen.insert(PositionKey(copy.Game())).second)
            return true;
    }
    return false;
}

} // namespace cw::engine
