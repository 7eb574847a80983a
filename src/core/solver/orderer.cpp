#include "solver/orderer.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/build_code_branches.h"

namespace cw::solver {

using engine::PlayAction;
using engine::ReadsPilePlace;

namespace {

using model::CardCode;
using model::GameContext;
using model::PileGroup;
using model::PileRef;
namespace Row = model::Row;

// The per-pile rows that make two empty piles of a group behave alike.
bool SameRules(const GameContext& game, PileRef a, PileRef b) {
    if (a.group != b.group)
        return false;
    if (a.group == PileGroup::Reserve)
        return game.rules.Get(Row::ReserveRule, a.slot) == game.rules.Get(Row::ReserveRule, b.slot);
    const auto sameRows = [&](std::initializer_list<int> blocks) {
        return std::all_of(blocks.begin(), blocks.end(), [&](int block) {
            return game.rules.Get(block, a.slot) == game.rules.Get(block, b.slot);
        });
    };
    // Special rules may tell piles apart by their numbers or their neighbours.
    const auto byGenericCode = [&](int block) { return !ReadsPilePlace(game.rules.Get(block, a.slot)); };
    if (a.group == PileGroup::Foundation)
        return sameRows({Row::FoundationStartRank, Row::FoundationDirection, Row::FoundationBuildCode,
                         Row::FoundationFullCount}) &&
               byGenericCode(Row::FoundationBuildCode);
    return a.group == PileGroup::Tableau &&
           sameRows(
               {Row::TableauEmptyRule, Row::TableauDirection, Row::TableauBuildCode, Row::TableauWrap}) &&
           byGenericCode(Row::TableauBuildCode);
}

// In a plain alternating game a card may go home for good once the cards of the other colour one
// rank lower can go home themselves and the card of its own colour two ranks lower that might want
// them to build on can too: then no card will ever want to lie on it.
bool NobodyWillWantIt(const GameContext& game, CardCode card) {
    std::array<int, 4> home{}; // the rank home of each suit
    for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Foundation); ++slot) {
        const CardCode top = game.table.piles.Top(model::Foundation(slot));
        if (model::IsRealCard(top) && !model::IsJoker(top))
            home[static_cast<size_t>(model::SuitOf(top))] = model::RankOf(top);
    }
    const int rank = model::RankOf(card);
    const int suit = model::SuitOf(card);
    for (int other = model::Suit::Hearts; other <= model::Suit::Spades; ++other) {
        if (other == suit)
            continue;
        const bool otherColour = model::IsRed(model::CodeOf(other, model::Rank::Ace)) != model::IsRed(card);
        if (home[static_cast<size_t>(other)] < rank - (otherColour ? 2 : 3))
            return false;
    }
    return true;
}

} // namespace

WorthTrying Orderer::Select(const std::vector<PlayAction>& actions) const {
    WorthTrying worth;
    worth.actions.reserve(actions.size());
    for (const PlayAction& action : actions) {
        if (Redundant(action, worth.actions))
            continue;
        if (IsForced(action))
            return {{action}, true};
        worth.actions.push_back(action);
    }
    return worth;
}

// Moves that lead where another listed move already leads: a whole pile onto an empty pile of the
// same kind, or the same card onto a second empty pile that behaves like the first.
bool Orderer::Redundant(const PlayAction& action, const std::vector<PlayAction>& kept) const {
    const auto targetEmpty = [&](const PlayAction& move) { return game_.table.piles.Empty(*move.target); };
    if (!action.IsMove() || !targetEmpty(action))
        return false;
    const bool liftsWholePile =
        action.source && engine::LiftedCount(game_, action) == game_.table.piles.Size(*action.source);
    if (liftsWholePile && SameRules(game_, *action.source, *action.target))
        return true;
    return std::any_of(kept.begin(), kept.end(), [&](const PlayAction& other) {
        return other.card == action.card && other.IsMove() && targetEmpty(other) &&
               SameRules(game_, *other.target, *action.target);
    });
}

bool Orderer::IsForced(const PlayAction& action) const {
    if (!rules_.homeIsForGood || !action.IsMove() || action.target->group != PileGroup::Foundation ||
        !action.source || action.source->group == PileGroup::Foundation ||
        engine::LiftedCount(game_, action) != 1)
        return false;
    if (action.source->group == PileGroup::Stock && !rules_.stockTurnsSingly)
        return false;
    if (model::RankOf(action.card) <= 2)
        return true;
    return rules_.foundationsKeepCards &&
           (NoCardBuildsOn(action.card) || (rules_.plainAlternating && NobodyWillWantIt(game_, action.card)));
}

// No card could ever want to be put on this one: every card that would build on it on the tableau
// is already on a foundation.
bool Orderer::NoCardBuildsOn(CardCode card) const {
    const int rank = model::RankOf(card);
    const bool bySequence = rules_.uniformTableau && !rules_.tableau.empty();
    for (const PileRef pile : game_.table.ActivePiles()) {
        if (pile.group == PileGroup::Foundation)
            continue;
        for (const CardCode code : game_.table.piles.Cards(pile)) {
            const bool couldBuild =
                bySequence ? rules_.tableau.front().Holds(card, code) : model::RankOf(code) == rank - 1;
            if (couldBuild)
                return false;
        }
    }
    return true;
}

} // namespace cw::solver
