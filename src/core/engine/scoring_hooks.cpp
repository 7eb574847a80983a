#include "engine/scoring_hooks.h"

#include <numeric>

#include "engine/executor.h"
#include "engine/scored_lines.h"
#include "engine/undo_log.h"

namespace cw::engine {

namespace {

using model::CardCode;

constexpr auto HandShown = std::chrono::milliseconds(500);
constexpr int CribbageSquareGame = 77;
constexpr std::string_view PairingCue = "Pairing";

void ShowScore(CommandContext& context, int score) {
    SetScore(context.game, score);
    Redraw(context.host, RedrawKind::Score);
}

// Every complete line is counted again; the hands the placed card has made are announced one by
// one, the total growing by each.
void ScorePokerSquares(CommandContext& context, CardCode placed) {
    const model::Piles& piles = context.game.table.piles;
    const PokerGrid grid = ScorePokerGrid(piles);
    const std::vector<PokerLine> made =
        context.PlaysForReal() ? LinesWithCard(piles, grid, placed) : std::vector<PokerLine>{};
    int running = std::accumulate(made.begin(), made.end(), grid.total,
                                  [](int total, const PokerLine& line) { return total - line.score.points; });
    for (const PokerLine& line : made) {
        running += line.score.points;
        ShowScore(context, running);
        context.host.AnnounceHand({line.score.name, line.score.points, running, line.piles});
        PlayCue(context.host, context.game.status, PairingCue, model::Status::SoundPairing);
        context.host.Wait(HandShown);
    }
    ShowScore(context, grid.total);
    context.host.AnnounceHand({{}, 0, grid.total, {}});
}

// The starter comes from the stock onto the waste, as part of the move that filled the square.
void TurnStarter(CommandContext& context) {
    model::GameContext& game = context.game;
    const model::Piles& piles = game.table.piles;
    if (!piles.Empty(model::Waste()) || piles.Empty(model::Stock()))
        return;
    const CardCode starter = piles.Top(model::Stock());
    const size_t stepsBefore = game.history.undo.size();
    const int movesBefore = game.counters.moveCount;
    ExecuteCommand(context, starter, CommandName::Waste);
    game.table.SetFace(starter, true);
    RedrawPile(context.host, model::Waste());
    DropNewestSteps(
        game, static_cast<int>(game.history.undo.size() - std::min(stepsBefore, game.history.undo.size())));
    game.counters.moveCount = movesBefore;
    Redraw(context.host, RedrawKind::Moves);
}

// Once the sixteen places hold cards the starter is turned and the eight hands scored; the game
// then ends on its win test, the score deciding the result.
void ScoreCribbageSquareGame(CommandContext& context, CardCode) {
    // The starter's own turn comes back here: the outer command scores the square.
    if (context.commandDepth > 1)
        return;
    const model::Piles& piles = context.game.table.piles;
    if (!ScoreCribbageSquare(piles, model::Card::NoCard))
        return;
    TurnStarter(context);
    const CardCode starter = piles.Empty(model::Waste()) ? model::Card::NoCard : piles.Top(model::Waste());
    const auto square = ScoreCribbageSquare(piles, starter);
    ShowScore(context, square->Total());
    if (context.PlaysForReal())
        context.host.ShowCribbageSquare(*square);
    Redraw(context.host, RedrawKind::Table);
}

} // namespace

void AddHandScoringHooks(CommandHooks& hooks) {
    for (int pokerGame : {9, 59})
        hooks.afterMoveBySpecialCode[pokerGame] = ScorePokerSquares;
    hooks.afterMoveBySpecialCode[CribbageSquareGame] = ScoreCribbageSquareGame;
}

} // namespace cw::engine
