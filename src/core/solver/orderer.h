#pragma once

#include <vector>

#include "engine/legal_actions.h"
#include "engine/pile_sequence.h"
#include "solver/search_rules.h"

namespace cw::solver {

// The actions of a position worth trying: a safe foundation move alone when there is one.
struct WorthTrying {
    std::vector<engine::PlayAction> actions;
    bool forced = false;
};

// Judges the actions of one position for the search.
class Orderer {
public:
    Orderer(const model::GameContext& game, const SearchRules& rules) : game_(game), rules_(rules) {}

    // Which waiting position goes first is the estimate's business; here only moves that lead
    // nowhere new are dropped, and a card that can go home for good goes alone.
    WorthTrying Select(const std::vector<engine::PlayAction>& actions) const;

    bool Aimless(const engine::PlayAction& action) const {
        return engine::IsAimless(game_, rules_.ordered, action);
    }

private:
    bool Redundant(const engine::PlayAction& action, const std::vector<engine::PlayAction>& kept) const;
    bool IsForced(const engine::PlayAction& action) const;
    bool NoCardBuildsOn(model::CardCode card) const;

    const model::GameContext& game_;
    const SearchRules& rules_;
};

} // namespace cw::solver
