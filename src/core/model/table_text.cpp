#include "model/table_text.h"

#include "model/piles_in_use.h"

namespace cw::model {

std::string TableText(const GameContext& game) {
    std::string text;
    for (const PileRef pile : PilesInUse(game.rules, game.table)) {
        text += PileName(pile);
        for (CardCode code : game.table.piles.Cards(pile)) {
            text += ' ';
            text += CodeText(code);
            text += game.table.IsFaceDown(code) ? '0' : '1';
        }
        text += '\n';
    }
    // A selection in progress in a game played by selecting cards, in the order chosen.
    if (!game.table.selection.empty()) {
        text += "Selected";
        for (CardCode code : game.table.selection)
            text += ' ' + CodeText(code);
        text += '\n';
    }
    return text;
}

} // namespace cw::model
