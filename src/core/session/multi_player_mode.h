#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/command_context.h"
#include "records/multi_player_settings.h"
#include "records/record_error.h"
#include "records/settings.h"

namespace cw::session {

namespace MultiPlayerText {
inline constexpr std::string_view NowPlay = "Now play: ";
inline constexpr std::string_view QuitQuestion = "Quit Multi-Player Mode?";
} // namespace MultiPlayerText

// The player of the next game and whether that game keeps the number of the one before.
struct Turn {
    std::string player;
    bool keepNumber = false;
};

bool MultiPlayerModeOn(const model::TMainGame& mainGame);

// Passes the turn on: the player whose turn it is, and the turn state moved to the next player.
// Nothing when the mode is off. With "the same game number" only the first player's games draw a
// number, so each cycle of turns plays one deal.
std::optional<Turn> NextTurn(model::TMainGame& mainGame, const records::SettingsFile& settings);
// Adds a finished game to the totals of the player who played it (none when they take no turn)
// and saves the settings.
records::RecordProblem RecordTurnResult(records::SettingsFile& settings, std::string_view player, bool won,
                                        long long score, long long seconds);

// "Play" of the mode's dialog: stores the choice, gives the next game to the first player and
// runs newGame (the window's "&New game"), then starts every total from 0.
records::RecordProblem StartMultiPlayerMode(engine::CommandContext& context, records::SettingsFile& settings,
                                            const records::MultiPlayerChoice& choice,
                                            const std::function<void()>& newGame);
// "Quit Multi-Player Mode", after asking; true when the mode ended.
bool QuitMultiPlayerMode(engine::CommandContext& context);

// Joins the mode to the game lifecycle: before each new deal the next player becomes current and
// is told "Now play: " and the name; after each recorded game the player's totals grow.
void InstallMultiPlayerHooks(engine::CommandContext& context, records::SettingsFile& settings);

} // namespace cw::session
