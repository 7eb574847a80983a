#include "engine/pile_sequence.h"

#include <algorithm>

#include "engine/complete_run.h"

namespace cw::engine {

using model::CardCode;
using model::GameContext;
using model::PileGroup;
namespace Row = model::Row;

std::vector<PileSequence> TableauSequences(const GameContext& game) {
    std::vector<PileSequence> sequences;
    for (int pile = 0; pile < game.table.ActiveCount(PileGroup::Tableau); ++pile)
        sequences.push_back(
            {game.rules.Get(Row::TableauDirection, pile), game.rules.Get(Row::TableauBuildCode, pile)});
    return sequences;
}

std::vector<PileSequence> OrderedSequences(const GameContext& game) {
    std::vector<PileSequence> sequences = TableauSequences(game);
    if (const std::optional<int> finishedRunLink = FinishedRunLink(game)) {
        for (PileSequence& sequence : sequences)
            sequence.buildCode = *finishedRunLink;
    }
    return sequences;
}

int LiftedCount(const GameContext& game, const PlayAction& action) {
    const auto cards = game.table.piles.Cards(*action.source);
    const auto at = std::find(cards.begin(), cards.end(), action.card);
    return static_cast<int>(cards.end() - at);
}

bool IsAimless(const GameContext& game, const std::vector<PileSequence>& ordered, const PlayAction& action) {
    if (action.IsMove() && action.source && action.source->group == PileGroup::Foundation)
        return true;
    if (!action.IsMove() || !action.source || action.source->group != PileGroup::Tableau ||
        action.target->group == PileGroup::Foundation)
        return false;
    const auto cards = game.table.piles.Cards(*action.source);
    const int below = static_cast<int>(cards.size()) - LiftedCount(game, action) - 1;
    if (below < 0)
        return false;
    const CardCode beneath = cards[static_cast<size_t>(below)];
    return !game.table.IsFaceDown(beneath) &&
           ordered[static_cast<size_t>(action.source->slot)].Holds(beneath, action.card);
}

} // namespace cw::engine
