#include "session/multi_player_mode.h"

#include "engine/lifecycle.h"
#include "model/fixed_fields.h"

namespace cw::session {

namespace {

using model::MainGameSlot::MultiPlayerTurn;

constexpr int FirstTurn = 1;

void Report(engine::IHost& host, const records::RecordProblem& problem) {
    if (problem)
        engine::Warn(host, problem->message);
}

} // namespace

bool MultiPlayerModeOn(const model::TMainGame& mainGame) {
    return mainGame.Slot(MultiPlayerTurn) > 0;
}

std::optional<Turn> NextTurn(model::TMainGame& mainGame, const records::SettingsFile& settings) {
    const int state = mainGame.Slot(MultiPlayerTurn);
    if (state <= 0)
        return std::nullopt;
    const records::MultiPlayerChoice choice = records::ReadMultiPlayerChoice(settings);
    // A state beyond the players stored (the settings changed under the mode) starts a new cycle.
    const int place = state <= static_cast<int>(choice.players.size()) ? state : FirstTurn;
    const bool last = place == static_cast<int>(choice.players.size());
    mainGame.SetSlot(MultiPlayerTurn, last ? FirstTurn : place + 1);
    return Turn{choice.players[static_cast<size_t>(place - 1)], choice.sameGameNumber && place != FirstTurn};
}

records::RecordProblem RecordTurnResult(records::SettingsFile& settings, std::string_view player, bool won,
                                        long long score, long long seconds) {
    if (!records::AddToPlayerTotals(settings, player, won, score, seconds))
        return std::nullopt;
    return settings.Save();
}

records::RecordProblem StartMultiPlayerMode(engine::CommandContext& context, records::SettingsFile& settings,
                                            const records::MultiPlayerChoice& choice,
                                            const std::function<void()>& newGame) {
    records::SetMultiPlayerChoice(settings, choice);
    context.game.mainGame.SetSlot(MultiPlayerTurn, FirstTurn);
    if (auto problem = settings.Save())
        return problem;
    newGame();
    // After the new game: the game it ended belongs to no one's totals.
    records::ClearPlayerTotals(settings);
    return settings.Save();
}

bool QuitMultiPlayerMode(engine::CommandContext& context) {
    if (!engine::ConfirmOk(context.host, engine::MessageKind::Confirmation, MultiPlayerText::QuitQuestion))
        return false;
    context.game.mainGame.SetSlot(MultiPlayerTurn, 0);
    return true;
}

void InstallMultiPlayerHooks(engine::CommandContext& context, records::SettingsFile& settings) {
    context.hooks.nextTurn = [&settings](engine::CommandContext& command) {
        const auto turn = NextTurn(command.game.mainGame, settings);
        if (!turn)
            return false;
        const std::string current =
            model::TrimTrailingBlanks(command.game.status.Read(model::Status::PlayerName));
        if (!turn->player.empty() && turn->player != current)
            engine::SetCurrentPlayer(command, turn->player);
        engine::Inform(command.host, std::string(MultiPlayerText::NowPlay) + turn->player);
        return turn->keepNumber;
    };
    context.hooks.gameRecorded = [&settings](engine::CommandContext& command,
                                             const engine::GameResult& result) {
        if (MultiPlayerModeOn(command.game.mainGame))
            Report(command.host, RecordTurnResult(settings, result.player, result.won, result.score,
                                                  result.elapsedSeconds));
    };
}

} // namespace cw::session
