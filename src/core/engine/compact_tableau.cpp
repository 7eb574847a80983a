#include "engine/compact_tableau.h"

#include "engine/executor.h"
#include "engine/undo_log.h"

namespace cw::engine {

namespace {

constexpr std::string_view NoSpaceMessage = "No tableau space to fill.";

int LastHoldingPile(const model::Table& table) {
    for (int p = table.shape.tableau; p >= 1; --p) {
        if (!table.piles.Empty(model::Tableau(p - 1)))
            return p;
    }
    return 0;
}

// The first empty pile before the last one that holds cards; 0 when there is none.
int FirstGap(const model::Table& table, int last) {
    for (int p = 1; p < last; ++p) {
        if (table.piles.Empty(model::Tableau(p - 1)))
            return p;
    }
    return 0;
}

} // namespace

bool CompactTableau(CommandContext& context) {
    model::GameContext& game = context.game;
    model::Table& table = game.table;
    bool moved = false;
    for (int last = LastHoldingPile(table), gap = FirstGap(table, last); gap != 0;
         last = LastHoldingPile(table), gap = FirstGap(table, last)) {
        if (!moved)
            RecordStep(game);
        moved = true;
        const model::PileRef from = model::Tableau(last - 1);
        table.piles.MoveAll(from, model::Tableau(gap - 1));
        PlayCue(context.host, game.status, "Shuffle", model::Status::SoundTableau);
    }
    if (!moved) {
        Inform(context.host, NoSpaceMessage);
        return false;
    }
    Redraw(context.host, RedrawKind::Table);
    CountMove(context);
    ClearRedo(game);
    return true;
}

} // namespace cw::engine
