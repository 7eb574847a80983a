#pragma once

#include <vector>

#include "engine/legal_actions.h"
#include "model/game_context.h"

namespace cw::engine {

// How a tableau pile builds: direction and suit relation.
struct PileSequence {
    int direction = 0;
    int buildCode = 0;

    // Whether `above` lies on `below` as the pile's own building would put it.
    bool Holds(model::CardCode below, model::CardCode above) const {
        return Holds(below, model::RankOf(below), above, model::RankOf(above));
    }
    // The same with the cards' ranks at hand.
    bool Holds(model::CardCode below, int belowRank, model::CardCode above, int aboveRank) const {
        const int step = belowRank - aboveRank;
        const bool rankFits = direction == model::Direction::Down ? step == 1
                              : direction == model::Direction::Up ? step == -1
                                                                  : step == 1 || step == -1;
        if (!rankFits)
            return false;
        switch (buildCode) {
        case model::BuildCode::InSuit:
            return model::SuitOf(below) == model::SuitOf(above);
        case model::BuildCode::SameColour:
            return model::IsRed(below) == model::IsRed(above);
        case model::BuildCode::AlternateColours:
            return model::IsRed(below) != model::IsRed(above);
        default:
            return true;
        }
    }
};

// The building of each tableau pile in play.
std::vector<PileSequence> TableauSequences(const model::GameContext& game);

// How each tableau pile reads as in order: as it builds, or where only finished runs go home, as a
// finished run would lie. For choosing moves, never for a rule of play.
std::vector<PileSequence> OrderedSequences(const model::GameContext& game);

// The cards `action` lifts from its source pile.
int LiftedCount(const model::GameContext& game, const PlayAction& action);

// A card taken back from a foundation, or a run moved from a face-up card it follows in sequence to
// another pile, rarely helps; such moves mostly shuffle equal positions. `ordered` is
// `OrderedSequences` of the game.
bool IsAimless(const model::GameContext& game, const std::vector<PileSequence>& ordered,
               const PlayAction& action);

} // namespace cw::engine
