#pragma once

#include <string_view>

#include "model/game_context.h"
#include "model/result.h"
#include "records/record_error.h"
#include "records/settings.h"

namespace cw::session {

// Removes a player's game and everything kept about it: its block of GAM_CUST.DAT, its favourites
// entries, its automatic-play choice, its place among the recent games, its statistics, log,
// progression and hi-scores for every player, and the run counters. Its code is then free for
// the next new game, with no record left that could be taken for the new game's. An error when
// the block could not be removed (then nothing else is touched); otherwise the problems met on
// the way, each to be told.
model::Result<records::Notices> DeleteCustomGameData(model::GameContext& game,
                                                     records::SettingsFile& settings, int code,
                                                     std::string_view name);

} // namespace cw::session
