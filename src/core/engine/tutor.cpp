#include "engine/tutor.h"

#include <algorithm>

#include "engine/pile_sequence.h"

namespace cw::engine {

namespace {

using model::PileGroup;

// Lower goes first.
int Rank(const PlayAction& action) {
    if (action.kind == PlayAction::Kind::TurnUp)
        return 1;
    if (action.IsStockClick())
        return 7;
    const PileGroup to = action.target->group;
    if (to == PileGroup::Foundation)
        return 0;
    if (!action.source)
        return 6;
    if (*action.source == model::Waste())
        return 2;
    if (to == PileGroup::Reserve)
        return 5;
    return action.source->group == PileGroup::Reserve ? 3 : 4;
}

// A whole pile carried to an empty pile of its kind changes nothing worth having.
bool MovesWholePileToEmpty(const model::GameContext& game, const PlayAction& action) {
    if (!action.IsMove() || !action.source || action.source->group != PileGroup::Tableau ||
        action.target->group != PileGroup::Tableau)
        return false;
    const auto cards = game.table.piles.Cards(*action.source);
    return !cards.empty() && cards.front() == action.card && game.table.piles.Size(*action.target) == 0;
}

std::optional<PlayAction> FirstUseful(CommandContext& context, const TutorMemory& memory) {
    const model::GameContext& game = context.game;
    std::vector<PlayAction> actions = LegalMoves(game);
    for (const PlayAction& turnUp : TurnUpActions(game))
        actions.push_back(turnUp);
    std::stable_sort(actions.begin(), actions.end(),
                     [](const PlayAction& a, const PlayAction& b) { return Rank(a) < Rank(b); });
    const std::vector<PileSequence> ordered = OrderedSequences(game);
    for (const PlayAction& action : actions) {
        if (!IsAimless(game, ordered, action) && !MovesWholePileToEmpty(game, action) &&
            !memory.Recalls(action))
            return action;
    }
    if (!memory.Recalls(PlayAction{}) && StockClickChangesTable(context))
        return PlayAction{};
    return std::nullopt;
}

} // namespace

void TutorMemory::Add(const PlayAction& action) {
    entries_.push_back(action);
    if (entries_.size() > Capacity)
        entries_.pop_front();
}

bool TutorMemory::Recalls(const PlayAction& action) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const PlayAction& entry) {
        const bool back = action.IsMove() && entry.IsMove() && entry.card == action.card &&
                          entry.source == action.target && entry.target == action.source;
        return entry == action || back;
    });
}

std::optional<PlayAction> TutorMove(CommandContext& context, TutorMemory& memory) {
    std::optional<PlayAction> move = FirstUseful(context, memory);
    if (!move && !memory.Empty()) {
        memory.Clear();
        move = FirstUseful(context, memory);
    }
    if (move)
        memory.Add(*move);
    return move;
}

} // namespace cw::engine
