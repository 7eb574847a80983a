#pragma once

#include <vector>

#include "engine/legal_actions.h"
#include "engine/solver_rules.h"

namespace cw::engine::solving {

// The actions of a position worth trying: a safe foundation move alone when there is one.
struct WorthTrying {
    std::vector<PlayAction> actions;
    bool forced = false;
};

// Judges the actions of one position for the search.
class Orderer {
public:
    Orderer(const model::GameContext& game, const SearchRules& rules) : game_(game), rules_(rules) {}

    // Which waiting position goes first is the estimate's business; here only moves that lead
    // nowhere new are dropped, and a card that can go home for good goes alone.
    WorthTrying Select(const std::vector<PlayAction>& actions) const;

    // A card taken back from a foundation, or a run moved from a face-up card it follows in
    // sequence to another pile, rarely helps; such moves mostly shuffle equal positions.
    bool Aimless(const PlayAction& action) const;

private:
    int RunSize(const PlayAction& action) const;
    bool Redundant(const PlayAction& action, const std::vector<PlayAction>& kept) const;
    bool IsForced(const PlayAction& action) const;
    bool SafeToFoundation(model::CardCode card) const;

    const model::GameContext& game_;
    const SearchRules& rules_;
};

} // namespace cw::engine::solving
