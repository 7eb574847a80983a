#include "engine/undo_log.h"

#include <algorithm>

#include "engine/command_context.h"

namespace cw::engine {

using model::GameContext;
using model::MainGameSlot::StateWord1;
using model::Status::AfterRedo;
using model::Status::AfterUndo;
using model::UndoEvent::GameFlagSet;
using model::UndoEvent::RunningCounterRaised;

namespace {

constexpr std::string_view MarkOn = "1";
constexpr std::string_view MarkOff = "0";

model::StepStack& Stack(GameContext& game, UndoSide side) {
    return side == UndoSide::Undo ? game.history.undo : game.history.redo;
}

void Drop(model::StepStack& steps, int count) {
    const auto drop = static_cast<std::ptrdiff_t>(std::clamp(count, 0, static_cast<int>(steps.size())));
    steps.erase(steps.end() - drop, steps.end());
}

// Whether the undo setting lets this side take a step now.
bool SettingAllows(const model::StatusRecord& status, UndoSide from) {
    const std::string setting = status.Read(model::Status::UndoSetting);
    if (setting == UndoSetting::Disabled)
        return false;
    if (setting == UndoSetting::OneStep)
        return status.Read(from == UndoSide::Undo ? AfterUndo : AfterRedo) != MarkOn;
    return true;
}

// Reverses (undo) or repeats (redo) what the step's log entry says it did besides the table.
void ApplyEvent(GameContext& game, int event, int sign, bool passCorrected) {
    // The stock's own correction already counted one of the passes.
    if (const int passes = model::PassesBegunBy(event); passes > 0) {
        game.counters.passNumber += sign * (passCorrected ? passes - 1 : passes);
        return;
    }
    switch (event) {
    case RunningCounterRaised:
        game.counters.runningCounter += sign;
        break;
    case GameFlagSet:
        game.mainGame.SetSlot(StateWord1, sign > 0 ? 1 : 0);
        break;
    default:
        break;
    }
}

bool TakeStep(CommandContext& context, UndoSide from) {
    GameContext& game = context.game;
    IHost& host = context.host;
    game.mainGame.SetSlot(model::MainGameSlot::HighlightCard, 0);
    game.mainGame.SetSlot(model::MainGameSlot::HighlightPile, 0);
    if (context.hooks.forgetTutorMemory)
        context.hooks.forgetTutorMemory(context);

    model::StepStack& source = Stack(game, from);
    if (!context.flags.inProgress || source.empty() || !SettingAllows(game.status, from)) {
        host.Beep();
        return false;
    }

    host.SetBusy(true);
    const bool undo = from == UndoSide::Undo;
    game.status.Write(undo ? AfterUndo : AfterRedo, MarkOn);
    if (undo) {
        PlayCue(host, game.status, "Undo", model::Status::SoundUndo);
        ++game.counters.undoCount;
        Redraw(host, RedrawKind::Moves);
        RecordStep(game, UndoSide::Redo);
    } else {
        PlayCue(host, game.status, "Redo", model::Status::SoundRedo);
        RecordStep(game, UndoSide::Undo);
    }

    const bool stockWasEmpty = game.table.piles.Empty(model::Stock());
    model::StepSnapshot step = std::move(source.back());
    source.pop_back();
    RestoreStep(game.table, step);
    const bool stockIsEmpty = game.table.piles.Empty(model::Stock());

    // The stock pass follows the stock: undoing the step that refilled it, or redoing it.
    const int sign = undo ? -1 : 1;
    const bool passCorrected = undo ? (!stockWasEmpty && stockIsEmpty) : (stockWasEmpty && !stockIsEmpty);
    if (passCorrected)
        game.counters.passNumber += sign;
    ApplyEvent(game, step.event, sign, passCorrected);
    Stack(game, undo ? UndoSide::Redo : UndoSide::Undo).back().event = step.event;

    Redraw(host, RedrawKind::Table);
    Redraw(host, RedrawKind::StatusTexts);
    if (context.hooks.computeScore)
        context.hooks.computeScore(context);
    Redraw(host, RedrawKind::CardCounter);
    host.SetBusy(false);

    if (game.history.undo.empty())
        game.counters.openingCounter = 0;
    return true;
}

} // namespace

void RecordStep(GameContext& game, UndoSide side) {
    if (!game.history.recordSteps)
        return;
    Stack(game, side).push_back(model::CaptureStep(game.table, game.rules));
    game.status.Write(side == UndoSide::Undo ? AfterUndo : AfterRedo, MarkOff);
}

void ClearRedo(GameContext& game) {
    game.history.redo.clear();
    game.status.Write(AfterRedo, MarkOff);
}

void MarkStepEvent(GameContext& game, int event) {
    if (!game.history.undo.empty())
        game.history.undo.back().event = event;
}

void DropNewestSteps(GameContext& game, int count) {
    Drop(game.history.undo, count);
}

void MergeNewestSteps(GameContext& game, int count) {
    model::StepStack& steps = game.history.undo;
    const int merged = std::min(count, static_cast<int>(steps.size()) - 1);
    if (merged <= 0)
        return;
    const int newestEvent = steps.back().event;
    Drop(steps, merged);
    steps.back().event = newestEvent;
}

void ResetUndoHistory(GameContext& game) {
    game.history.Clear();
    game.status.Write(AfterUndo, MarkOff);
    game.status.Write(AfterRedo, MarkOff);
}

bool UndoStep(CommandContext& context) {
    return TakeStep(context, UndoSide::Undo);
}
bool RedoStep(CommandContext& context) {
    return TakeStep(context, UndoSide::Redo);
}

} // namespace cw::engine
