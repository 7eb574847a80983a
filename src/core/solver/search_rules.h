#pragma once

#include <vector>

#include "engine/pile_sequence.h"
#include "model/game_context.h"

// The pieces of the solver (solve.cpp) that read the rules of a game kind: what the search asks
// at every position is read from the rule table once per search.
namespace cw::solver {

struct SearchRules {
    explicit SearchRules(const model::GameContext& game);

    std::vector<engine::PileSequence> tableau; // one for each tableau pile in play
    // How the search reads a tableau pile as in order: as it builds, or where only finished runs go
    // home, as a finished run would lie. Only for ordering the search, never for a proof.
    std::vector<engine::PileSequence> ordered;
    bool buildsDown = false; // every tableau pile builds down
    // Every tableau pile builds by one rank and a plain suit relation, with no rule of its own: what
    // a card may lie on can be told from its rank and suit alone.
    bool plainBuilding = false;
    bool uniformTableau = false; // every tableau pile has the same build code
    // Every tableau pile builds down in alternating colours and one deck's suits each go to one
    // foundation from the Ace up: how far each suit is home tells which cards may still be wanted.
    bool plainAlternating = false;
    bool passesLimited = false;      // the stock goes round a limited number of times
    bool stockDealsOnPiles = false;  // a press on the stock deals onto the piles
    bool spacesWaitForStock = false; // the stock deals only onto a full tableau
    bool ringStock = false;          // `StockTurnsAsOneRing`
    // A ring stock, and no rule about empty piles or reserves that looks at the stock: where a
    // ring card may go from the top of the waste can be judged while it lies anywhere in the ring.
    bool ringJudgedInPlace = false;
};

} // namespace cw::solver
