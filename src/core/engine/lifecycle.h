#pragma once

#include <string>
#include <string_view>

#include "engine/lifecycle_records.h"
#include "model/game_number.h"

namespace cw::engine {

struct CommandContext;

// How StartNewGame comes by its game number.
enum class NumberMode { Keep = 1, New = 2 };

namespace LifecycleText {
inline constexpr std::string_view QuitGame = "Quit this game?";
inline constexpr std::string_view RestartGame = "Restart this game?\rGame number: ";
} // namespace LifecycleText

// Switches to a game kind (and player) and starts a game of it. Nothing happens when the same kind
// is chosen by the same player while a game is in progress. Returns whether a game was started.
bool ChooseGame(CommandContext& context, int gameCode, std::string_view name, std::string_view player,
                NumberMode numberMode, bool remember);
// Starts the deal of that number of a game kind, after the game in progress (if any) may end.
bool ChooseGameNumber(CommandContext& context, int gameCode, std::string_view name, std::string_view player,
                      const model::GameNumber& number);
// Makes another player current: the run counters start again and the settings keep the choice.
void SetCurrentPlayer(CommandContext& context, std::string_view player);
// Loads the rule table of the current game code and readies what depends on the game kind.
bool SetUpGameKind(CommandContext& context);

struct StartOptions {
    bool deal = true;    // false: the piles stay as they are (a restored game)
    bool animate = true; // the deal may be animated
    NumberMode numberMode = NumberMode::New;
    bool quiet = false; // no new looks, no drawing
};
// Starts a game of the current kind; false when it could not be dealt.
bool StartNewGame(CommandContext& context, const StartOptions& options);
// The "&New game" command.
bool NewGameCommand(CommandContext& context);
// May the game in progress be given up? Asks when the settings want it.
bool QuitQuery(CommandContext& context, std::string_view text = LifecycleText::QuitGame);
// Records the result of the game in progress and ends it; returns whether it was won. Nothing
// (false) when no game is in progress.
bool EndGame(CommandContext& context);
// A game with a score to win (TargetScore) is won only once its score reaches it; any other game
// by its win test alone.
bool ScoreWinsGame(const model::GameContext& game);
// The "&Restart game" command: the same deal from its opening position, counters and clock reset.
bool RestartGame(CommandContext& context);
// The counters kept in the undo log (opening phase, running counter, state word 1 of some game
// kinds), read back after the log was restored.
void CountersFromUndoLog(CommandContext& context);
// No game kind: any game ended, game code -1, no name, commands off, empty table.
void NoGame(CommandContext& context);
// Enables or disables the game commands together.
void EnableGameCommands(CommandContext& context, bool on);

// The elapsed time of the game in play, whole seconds.
std::int64_t ElapsedSeconds(const CommandContext& context);
// "h:nn:ss", as the time label shows it.
std::string ElapsedText(std::int64_t seconds);

} // namespace cw::engine
