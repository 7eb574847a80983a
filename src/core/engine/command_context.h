#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "engine/clock.h"
#include "engine/host.h"
#include "engine/lifecycle_records.h"
#include "engine/win_loss.h"
#include "model/game_context.h"

namespace cw::engine {

struct CommandContext;
class IGameRecorder;
class IGameSetup;

// What a move onto a tableau pile did, for the hooks that run after it.
struct TableauMove {
    model::CardCode card = model::Card::Placeholder; // the moved card (the bottom card of a run)
    model::PileRef target{};
    std::optional<model::PileRef> source; // where the card lay before the move
};

// Hand-written behaviour of particular game kinds and of the Parts that own the special actions.
// Every entry is optional: a missing one means the game kind has no such behaviour (yet).
struct CommandHooks {
    using Command = std::function<bool(CommandContext&, int n, std::string_view command)>;
    using TableauHook = std::function<void(CommandContext&, const TableauMove&)>;
    using CardHook = std::function<void(CommandContext&, model::CardCode card)>;
    using Action = std::function<void(CommandContext&)>;

    // The score of the position: writes PlayCounters::score (through SetScore) and, for the game
    // kinds whose score decides a loss, ends the game.
    Action computeScore;
    // Removing the selected cards of a pairing game ("Selezionate_..." commands).
    Command pairingCommand;
    // "Stock_To_Pile_Monte_Carlo": close the gaps of the tableau and refill it from the stock.
    Command monteCarloCommand;

    // The tutor: may take over a move in the hint display and the demonstration (true: taken
    // over); is told about moves and stock use outside normal play; forgets its suggestions.
    std::function<bool(CommandContext&, model::CardCode card, model::PileRef target)> tutorMoveHook;
    Action tutorMoveMade;
    Action tutorStockUsed;
    Action forgetTutorMemory;

    // After a card came to a foundation: TableauFan 12 layouts and the joker foundations (build
    // codes 72 and 75) put in their own follow-up.
    std::function<void(CommandContext&, model::PileRef foundation)> foundationFollowUp;

    // The pile whose card a jump (build codes 71 and 187) passed over, as the test that accepted
    // the jump found it.
    std::function<std::optional<model::PileRef>(const model::GameContext&, const TableauMove&)> jumpedPile;
    // Game 19 judges its drops itself: the place among the candidates that takes the card.
    std::function<bool(CommandContext&, model::CardCode card, std::span<const model::PileRef> candidates)>
        ownDrop;

    // After a move onto a tableau pile, by the target's TableauBuildCode and by SpecialGameCode
    // (the first matching special code runs).
    std::map<int, TableauHook> tableauByBuildCode;
    std::map<int, TableauHook> tableauBySpecialCode;
    // After every executed command that moved something, by SpecialGameCode, in place of the
    // lost check.
    std::map<int, CardHook> afterMoveBySpecialCode;
    // Late follow-ups of the command tail by SpecialGameCode.
    std::map<int, CardHook> lateBySpecialCode;

    // Win tests of the special games.
    WinRules winRules = DefaultWinRules();

    // The neighbours of the game lifecycle.
    // A series in progress decides whether its game may be given up (true: the series ends).
    std::function<bool(CommandContext&)> seriesQuitQuery;
    std::function<void(CommandContext&, bool won)> seriesGameEnded;
    // Multi-player mode: the turn passes before each new deal (true: the deal keeps the game
    // number), and every recorded game counts for the player who played it.
    std::function<bool(CommandContext&)> nextTurn;
    std::function<void(CommandContext&, const GameResult&)> gameRecorded;
    Action stopTutor;                                // closes the demonstration
    std::map<int, Action> beforeRecordBySpecialCode; // end-of-game dialogs of the memory games
    Action gameKindChanged;                          // per-game automatic play, forget the save file name
    Action gameStarted;                              // the lists of recent games and numbers
    Action autoplay;                                 // automatic play after the deal, when it is on
};

// The hooks whose behaviour the executor itself knows (discards, swaps and gatherings after tableau
// moves of particular games, the removal of a jumped card).
CommandHooks BuiltInCommandHooks();

// The flags of the game lifecycle.
struct GameFlags {
    bool inProgress = false; // dealt and not ended
    bool won = false;        // won and not yet recorded
    bool busy = false;       // an animation runs; nothing may end the game
    bool ended = false;      // a game ended since the last new game
    bool exitRequested = false;
    bool seriesInProgress = false;
    bool numberDrawn = false; // the game in play was dealt from a number drawn at random
    bool stopRequested = false; // a key or click asks a running automatic-play loop to end
};

// Everything the play engine works with: the game context and the outside world, the lifecycle
// flags and clock, and the hooks of special games. One per program, like the game context.
struct CommandContext {
    CommandContext(model::GameContext& game, IHost& host, const IClock& clock)
        : game(game), host(host), clock(clock), hooks(BuiltInCommandHooks()) {}

    model::GameContext& game;
    IHost& host;
    const IClock& clock;
    IGameRecorder* recorder = nullptr; // where finished games go; none for tools
    IGameSetup* setup = nullptr;       // rule tables, deals and game numbers for new games
    CommandHooks hooks;

    GameFlags flags;
    GameClock gameClock;
    // "Auto&play" is ticked and enabled: exposed cards are then left to automatic play.
    bool autoPlayOn = false;
    // ExecuteCommand calls in progress; the outermost one ends a won game.
    int commandDepth = 0;
    // The game commands (New, Restart, Undo, ...) are enabled.
    bool commandsEnabled = false;
    // The private folder of bookmark files (see DefaultBookmarkFolder).
    std::filesystem::path bookmarkFolder;

    int PlayState() const { return game.mainGame.Slot(model::MainGameSlot::PlayState); }
    // Normal play and the demonstration change the game; the hint display only shows.
    bool PlaysForReal() const {
        return PlayState() == model::PlayState::Normal || PlayState() == model::PlayState::Demonstration;
    }
    int Rule(int row) const { return game.rules.Get(row); }
    int SpecialGameCode() const { return game.rules.Get(model::Row::SpecialGameCode); }
};

// Writes the score to the counters and to the status record's Score field (no leading zeros).
void SetScore(model::GameContext& game, int score);

} // namespace cw::engine
