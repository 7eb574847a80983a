#include "ui/winnable_deals.h"

#include "engine/detached_game.h"
#include "solver/solve.h"

namespace cw::gui {

WinnableDeals::WinnableDeals(engine::IGameSetup& inner, engine::CommandContext& context, Hooks hooks)
    : inner_(inner), context_(context), hooks_(std::move(hooks)) {}

bool WinnableDeals::ProvenWinnable() {
    engine::DetachedGame copy(context_);
    model::GameContext& game = copy.Game();
    game.table.piles.ClearAll();
    game.history.Clear();
    game.counters.passNumber = 1;
    game.counters.moveCount = 0;
    game.table.faces.AllFaceUp();
    if (!inner_.DealOpening(game).dealt)
        return false;
    engine::CommandContext& commands = copy.Commands();
    commands.flags.inProgress = true;
    game.mainGame.SetSlot(model::MainGameSlot::PlayState, model::PlayState::Normal);
    solver::SolverLimits limits;
    limits.maxPositions = PositionsPerDeal;
    limits.maxSeconds = SecondsPerDeal;
    return solver::Solve(commands, limits, solver::WinningLine::AsFound).verdict == solver::Verdict::Winnable;
}

void WinnableDeals::NewGameNumber(model::GameContext& game) {
    inner_.NewGameNumber(game);
    if (!hooks_.enabled || !hooks_.enabled())
        return;
    if (hooks_.busy)
        hooks_.busy(true);
    std::vector<std::string> skipped;
    bool proven = false;
    for (int tries = 0; tries < MostNumbers; ++tries) {
        if ((proven = ProvenWinnable()))
            break;
        if (tries + 1 == MostNumbers)
            break;
        skipped.push_back(game.status.Read(model::Status::GameNumber));
        inner_.NewGameNumber(game);
    }
    if (hooks_.busy)
        hooks_.busy(false);
    if (hooks_.drawn)
        hooks_.drawn(skipped, proven);
}

} // namespace cw::gui
