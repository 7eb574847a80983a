#include "engine/lifecycle.h"

#include <algorithm>
#include <cstdio>

#include "engine/bookmark.h"
#include "engine/command_context.h"
#include "engine/undo_log.h"
#include "engine/win_loss.h"
#include "model/fixed_fields.h"

namespace cw::engine {

using model::GameContext;
namespace Row = model::Row;
namespace Slot = model::MainGameSlot;
namespace Status = model::Status;

namespace {

constexpr auto AutoplayPause = std::chrono::milliseconds(800);
constexpr auto WonPause = std::chrono::milliseconds(200);
constexpr std::string_view PreferenceSection = "Preference";
constexpr int StartedAfterDeal = -1;
// Games whose dealt table may already be won.
constexpr int WonAtDealGames[] = {44, 98};
// Games whose state words restart at 1111.
constexpr int KingRunGame = 79;
constexpr int KingRunStateWords = 1111;
// Games whose state word 1 follows the undo log's event 004.
constexpr int FlagFromLogGames[] = {66, 71, 73};

bool Contains(std::span<const int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The text as the status record keeps it in the field.
std::string AsStored(std::string_view text, model::StatusField field) {
    return model::TrimTrailingBlanks(model::TrimBlanks(text).substr(0, static_cast<size_t>(field.length)));
}

int CurrentGameCode(const GameContext& game) {
    return static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
}

void ComputeScore(CommandContext& context) {
    if (context.hooks.computeScore)
        context.hooks.computeScore(context);
}

// Games that judge their result by the moves: the limit of moves, the points per card and the texts.
struct MovesJudgedGame {
    int code;
    int moveLimit;
    int cardPoints;
    std::string_view cardText;
};
constexpr MovesJudgedGame MovesJudgedGames[] = {
    {98, 8, 10, "Score for each card correctly placed:  "},
    {99, 18, 20, "Score for each card removed:  "},
};
constexpr int PointsPerMove = -5;

std::string MovesSummary(const MovesJudgedGame& judged, int moves, int score, bool won) {
    std::string text(judged.cardText);
    text += std::to_string(judged.cardPoints) + "\r";
    text += "Score for each move made:  " + std::to_string(PointsPerMove) + "\r\r";
    text += "The game is won when finished within " + std::to_string(judged.moveLimit) + " moves.\r\r";
    text += "Total Moves:  " + std::to_string(moves) + "\r";
    text += "Total Score:  " + std::to_string(score) + "\r\r";
    text += std::string("Game:  ") + (won ? "Won" : "Lost");
    return text;
}

// The per-game state of the play engine, as a new deal needs it.
void ResetEngineState(GameContext& game) {
    for (int slot : {Slot::StockPressed, Slot::DealRunning, Slot::MoveFollowUp, Slot::StateWord1,
                     Slot::StateWord2, Slot::HighlightCard, Slot::HighlightPile})
        game.mainGame.SetSlot(slot, 0);
    game.counters.openingCounter = 0;
    game.counters.runningCounter = 0;
    game.counters.winFlag = false;
}

void ClearTable(CommandContext& context, bool clearPiles) {
    GameContext& game = context.game;
    if (clearPiles) {
        game.table.piles.ClearAll();
        game.table.selection.clear();
        game.history.undo.clear();
    }
    ClearRedo(game);
    context.flags.inProgress = false;
}

void ResetCounters(CommandContext& context) {
    GameContext& game = context.game;
    context.gameClock.Reset();
    Redraw(context.host, RedrawKind::Clock);
    game.counters.passNumber = 1;
    SetScore(game, 0);
    game.counters.moveCount = 0;
    game.counters.undoCount = 0;
}

bool Deal(CommandContext& context, NumberMode numberMode) {
    GameContext& game = context.game;
    if (game.rules.Get(Row::DeckSize) != 0)
        game.rules.RestoreRuleDefaults();
    else if (!SetUpGameKind(context))
        return false;
    ResetCounters(context);
    if (context.setup == nullptr)
        return false;
    context.flags.numberDrawn = numberMode == NumberMode::New;
    if (context.flags.numberDrawn)
        context.setup->NewGameNumber(game);
    game.table.faces.AllFaceUp();
    const IGameSetup::DealReport report = context.setup->DealOpening(game);
    if (!report.message.empty())
        Inform(context.host, report.message);
    if (!report.dealt)
        return false;
    game.mainGame.SetSlot(Slot::GameStarted, StartedAfterDeal);
    return true;
}

GameResult ResultOf(const CommandContext& context, bool won, std::int64_t elapsed) {
    const GameContext& game = context.game;
    GameResult result;
    result.gameCode = CurrentGameCode(game);
    result.gameName = game.status.Read(Status::GameName);
    result.player = game.status.Read(Status::PlayerName);
    result.gameNumber = game.status.Read(Status::GameNumber);
    result.won = won;
    result.startedMarker = game.mainGame.Slot(Slot::GameStarted);
    result.elapsedSeconds = elapsed;
    result.score = game.counters.score;
    result.scoringMode = game.status.Read(Status::ScoringMode);
    result.moves = game.counters.MovesShown();
    result.dealtFromRandomNumber = context.flags.numberDrawn;
    return result;
}

// EndGame's judgement of the result by the game's own result rules.
bool JudgeResult(CommandContext& context, bool won) {
    const GameContext& game = context.game;
    const auto judged =
        std::find_if(std::begin(MovesJudgedGames), std::end(MovesJudgedGames),
                     [&](const MovesJudgedGame& g) { return g.code == context.SpecialGameCode(); });
    if (judged != std::end(MovesJudgedGames)) {
        const int moves = game.counters.MovesShown();
        won = won && moves <= judged->moveLimit;
        Inform(context.host, MovesSummary(*judged, moves, game.counters.score, won));
    }
    if (game.rules.Get(Row::TargetScore) != 0)
        won = ScoreWinsGame(game);
    return won;
}

} // namespace

bool ScoreWinsGame(const GameContext& game) {
    const int target = game.rules.Get(Row::TargetScore);
    return target == 0 || game.counters.score >= target;
}

void CountersFromUndoLog(CommandContext& context) {
    GameContext& game = context.game;
    game.counters.openingCounter = game.history.undo.empty() ? 0 : 2;
    game.counters.runningCounter = game.history.CountUndoEvents(model::UndoEvent::RunningCounterRaised);
    if (Contains(FlagFromLogGames, context.SpecialGameCode()))
        game.mainGame.SetSlot(Slot::StateWord1,
                              game.history.UndoLogHas(model::UndoEvent::GameFlagSet) ? 1 : 0);
}

std::int64_t ElapsedSeconds(const CommandContext& context) {
    return context.gameClock.ElapsedSeconds(context.clock);
}

std::string ElapsedText(std::int64_t seconds) {
    constexpr int PerMinute = 60;
    constexpr int PerHour = 3600;
    seconds = std::max<std::int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / PerHour),
                  static_cast<long long>(seconds % PerHour / PerMinute),
                  static_cast<long long>(seconds % PerMinute));
    return text;
}

void EnableGameCommands(CommandContext& context, bool on) {
    context.commandsEnabled = on;
    Redraw(context.host, RedrawKind::Commands);
}

bool SetUpGameKind(CommandContext& context) {
    GameContext& game = context.game;
    game.rules.Clear();
    if (context.setup == nullptr)
        return false;
    if (const auto error = context.setup->LoadRuleTable(game, CurrentGameCode(game))) {
        Warn(context.host, error->message);
        return false;
    }
    game.table.shape = game.rules.Shape();
    Redraw(context.host, RedrawKind::Commands);
    Redraw(context.host, RedrawKind::Table);
    return true;
}

bool QuitQuery(CommandContext& context, std::string_view text) {
    const GameFlags& flags = context.flags;
    if (flags.busy)
        return false;
    if (!flags.inProgress || flags.won)
        return true;
    if (flags.seriesInProgress && context.hooks.seriesQuitQuery)
        return context.hooks.seriesQuitQuery(context);
    if (!flags.seriesInProgress && context.game.status.IsExactlyNo(Status::ConfirmQuitGame))
        return true;
    return ConfirmOk(context.host, MessageKind::Confirmation, text);
}

bool EndGame(CommandContext& context) {
    GameContext& game = context.game;
    GameFlags& flags = context.flags;
    if (!flags.inProgress)
        return false;
    if (context.hooks.stopTutor)
        context.hooks.stopTutor(context);
    const bool won = JudgeResult(context, flags.won);
    Redraw(context.host, RedrawKind::StatusTexts);

    context.gameClock.Stop(context.clock);
    const std::int64_t elapsed = ElapsedSeconds(context);
    DeleteBookmark(context);
    if (const auto dialog = context.hooks.beforeRecordBySpecialCode.find(context.SpecialGameCode());
        dialog != context.hooks.beforeRecordBySpecialCode.end())
        dialog->second(context);
    const GameResult result = ResultOf(context, won, elapsed);
    if (context.recorder != nullptr)
        context.recorder->RecordGame(game, result);
    if (context.hooks.gameRecorded)
        context.hooks.gameRecorded(context, result);

    flags.won = false;
    flags.inProgress = false;
    flags.ended = true;
    Redraw(context.host, RedrawKind::Commands);
    Redraw(context.host, RedrawKind::StatusTexts);
    if (won) {
        context.host.Wait(WonPause);
        PlayCue(context.host, game.status, "Won", Status::SoundGameWon);
        context.host.RunWinningAnimation();
    }
    if (flags.exitRequested)
        return won;
    if (flags.seriesInProgress) {
        if (context.hooks.seriesGameEnded)
            context.hooks.seriesGameEnded(context, won);
    } else if (won) {
        context.host.ShowGameWon();
    }
    return won;
}

bool StartNewGame(CommandContext& context, const StartOptions& options) {
    GameContext& game = context.game;
    const BusyCursor busy(context.host);
    ResetEngineState(game);
    ClearTable(context, options.deal);
    game.status.Write(Status::AfterUndo, "0");
    game.status.Write(Status::AfterRedo, "0");
    NumberMode numberMode = options.numberMode;
    if (options.deal && context.hooks.nextTurn && context.hooks.nextTurn(context))
        numberMode = NumberMode::Keep;
    if (options.deal && !Deal(context, numberMode))
        return false;
    if (context.hooks.gameStarted)
        context.hooks.gameStarted(context);

    context.flags.inProgress = true;
    context.flags.won = false;
    context.flags.ended = false;
    Redraw(context.host, RedrawKind::CardCounter);
    ComputeScore(context);
    Redraw(context.host, RedrawKind::Score);
    Redraw(context.host, RedrawKind::Moves);
    if (!options.quiet) {
        Redraw(context.host, RedrawKind::Table);
        if (options.animate && options.deal && game.status.IsExactlyYes(Status::DealAnimation))
            context.host.AnimateDeal();
    }
    if (!context.gameClock.Running())
        context.gameClock.Start(context.clock);
    if (context.autoPlayOn && context.hooks.autoplay) {
        context.host.Wait(AutoplayPause);
        context.hooks.autoplay(context);
    }
    Redraw(context.host, RedrawKind::Commands);
    Redraw(context.host, RedrawKind::StatusTexts);
    if (Contains(WonAtDealGames, context.SpecialGameCode()) && context.flags.inProgress)
        CheckWin(context);
    return true;
}

bool NewGameCommand(CommandContext& context) {
    if (!QuitQuery(context))
        return false;
    EndGame(context);
    PlayCue(context.host, context.game.status, "New", Status::SoundNewGame);
    return StartNewGame(context, {});
}

void SetCurrentPlayer(CommandContext& context, std::string_view player) {
    model::StatusRecord& status = context.game.status;
    status.ResetRunCounters();
    status.Write(Status::PlayerName, player);
    if (context.setup != nullptr)
        context.setup->WriteSetting(PreferenceSection, "UserDefault", player);
    Redraw(context.host, RedrawKind::StatusTexts);
}

bool ChooseGame(CommandContext& context, int gameCode, std::string_view name, std::string_view player,
                NumberMode numberMode, bool remember) {
    GameContext& game = context.game;
    const BusyCursor busy(context.host);
    const bool sameGame = CurrentGameCode(game) == gameCode;
    const bool samePlayer = game.status.Read(Status::PlayerName) == AsStored(player, Status::PlayerName);
    if (sameGame && samePlayer && context.flags.inProgress)
        return false;
    if (!QuitQuery(context) || EndGame(context))
        return false;

    if (!samePlayer)
        SetCurrentPlayer(context, player);
    else if (!sameGame)
        game.status.ResetRunCounters();
    game.status.WriteNumber(Status::GameCode, gameCode);
    game.status.Write(Status::GameName, name);
    if (!sameGame && !SetUpGameKind(context))
        return false;
    if (!context.commandsEnabled)
        EnableGameCommands(context, true);
    if (!sameGame && context.hooks.gameKindChanged)
        context.hooks.gameKindChanged(context);
    const bool started = StartNewGame(context, {true, true, numberMode, false});
    if (remember && context.setup != nullptr) {
        IGameSetup& setup = *context.setup;
        setup.WriteSetting(PreferenceSection, "Game", std::to_string(gameCode));
        setup.WriteSetting(PreferenceSection, "Game_Name", name);
        setup.WriteSetting(PreferenceSection, "Game_TreeNum", "-30");
        setup.WriteSetting(PreferenceSection, "Game_TreePos", "-1");
        setup.WriteSetting(PreferenceSection, "Game_TreeType", "-1");
    }
    return started;
}

bool ChooseGameNumber(CommandContext& context, int gameCode, std::string_view name, std::string_view player,
                      const model::GameNumber& number) {
    if (!QuitQuery(context) || EndGame(context))
        return false;
    model::SetCurrentGameNumber(context.game.status, number);
    return ChooseGame(context, gameCode, name, player, NumberMode::Keep, true);
}

bool RestartGame(CommandContext& context) {
    GameContext& game = context.game;
    if (context.flags.inProgress && !context.flags.ended) {
        const std::string question =
            std::string(LifecycleText::RestartGame) + game.status.Read(Status::GameNumber);
        if (!ConfirmOk(context.host, MessageKind::Confirmation, question))
            return false;
    }
    const BusyCursor busy(context.host);
    Redraw(context.host, RedrawKind::Table);
    if (EndGame(context))
        return false;

    if (!game.history.undo.empty())
        model::RestoreStep(game.table, game.history.undo.front());
    game.history.undo.clear();
    ResetCounters(context);
    const int stateWords = context.SpecialGameCode() == KingRunGame ? KingRunStateWords : 0;
    game.mainGame.SetSlot(Slot::StateWord1, stateWords);
    game.mainGame.SetSlot(Slot::StateWord2, stateWords);
    ComputeScore(context);
    PlayCue(context.host, game.status, "Restart", Status::SoundRestart);

    // The opening of the same deal: the game counts from its deal again.
    game.mainGame.SetSlot(Slot::GameStarted, StartedAfterDeal);
    const bool started = StartNewGame(context, {false, false, NumberMode::Keep, false});
    CountersFromUndoLog(context);
    game.mainGame.SetSlot(Slot::StateWord1, stateWords);
    game.mainGame.SetSlot(Slot::StateWord2, stateWords);
    return started;
}

void NoGame(CommandContext& context) {
    EndGame(context);
    context.game.status.WriteNumber(Status::GameCode, -1);
    context.game.status.Write(Status::GameName, "");
    EnableGameCommands(context, false);
    ClearTable(context, true);
    Redraw(context.host, RedrawKind::Table);
}

} // namespace cw::engine
