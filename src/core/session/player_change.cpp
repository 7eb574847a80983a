#include "session/player_change.h"

#include <string>

#include "engine/lifecycle.h"

namespace cw::session {

bool ChangePlayer(engine::CommandContext& context, std::string_view player) {
    const std::string question = "Start a new game for player " + std::string(player) + "?";
    if (!engine::QuitQuery(context, question))
        return false;
    engine::EndGame(context);
    engine::SetCurrentPlayer(context, player);
    return true;
}

} // namespace cw::session
