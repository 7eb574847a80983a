#include "engine/monte_carlo.h"

#include <vector>

#include "engine/command_context.h"
#include "engine/undo_log.h"

namespace cw::engine {

namespace {

using model::PileRef;

bool GapBeforeCards(const model::Table& table) {
    bool empty = false;
    for (int slot = 0; slot < table.shape.tableau; ++slot) {
        const bool holds = !table.piles.Empty(model::Tableau(slot));
        if (holds && empty)
            return true;
        empty = empty || !holds;
    }
    return false;
}

bool AnyEmptyPile(const model::Table& table) {
    for (int slot = 0; slot < table.shape.tableau; ++slot) {
        if (table.piles.Empty(model::Tableau(slot)))
            return true;
    }
    return false;
}

// Every pile that holds cards moves into the first empty pile before it.
void CloseGaps(model::Table& table) {
    int next = 0; // the first pile not yet holding its final cards
    for (int slot = 0; slot < table.shape.tableau; ++slot) {
        const PileRef pile = model::Tableau(slot);
        if (table.piles.Empty(pile))
            continue;
        if (slot != next)
            table.piles.MoveAll(pile, model::Tableau(next));
        ++next;
    }
}

void FillFromStock(model::Table& table) {
    for (int slot = 0; slot < table.shape.tableau && !table.piles.Empty(model::Stock()); ++slot) {
        const PileRef pile = model::Tableau(slot);
        if (!table.piles.Empty(pile))
            continue;
        const model::CardCode card = table.piles.Top(model::Stock());
        table.TakeCard(card, model::FindMode::Remove);
        table.AppendCard(pile, card, true);
    }
}

} // namespace

bool MayConsolidate(const model::GameContext& game) {
    const model::Table& table = game.table;
    return AnyEmptyPile(table) && (!table.piles.Empty(model::Stock()) || GapBeforeCards(table));
}

bool MonteCarloConsolidate(CommandContext& context, int, std::string_view) {
    model::GameContext& game = context.game;
    if (!context.PlaysForReal() || !MayConsolidate(game))
        return false;
    RecordStep(game);
    game.table.selection.clear();
    PlayCue(context.host, game.status, "Shuffle", model::Status::SoundTableau);
    CloseGaps(game.table);
    PlayCue(context.host, game.status, "Shuffle", model::Status::SoundShuffle);
    FillFromStock(game.table);
    Redraw(context.host, RedrawKind::Table);
    if (game.table.piles.Empty(model::Stock()))
        Redraw(context.host, RedrawKind::EmptyStock);
    Redraw(context.host, RedrawKind::CardCounter);
    game.counters.winFlag = context.hooks.winRules.IsWon(game);
    return true;
}

} // namespace cw::engine
