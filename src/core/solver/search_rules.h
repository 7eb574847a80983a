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
    // A card sent home for good only ever frees what lay under it: every foundation builds up in
    // suit from the Ace, every tableau pile builds down by one rank without turning the corner, no
    // card is wild and no rule fills, deals, redeals or plays by what an emptied pile or a sent card
    // leaves.
    // Then an Ace or a Two may always go home at once.
    bool homeIsForGood = false;
    // No card ever comes back from a foundation: a card that no card still out can build on may
    // go home at once too.
    bool foundationsKeepCards = false;
    bool uniformTableau = false; // every tableau pile has the same build code
    // A stock or waste card may be sent home at once only where the stock turns one card at a
    // time: with more, each card taken out changes which cards every later turn shows.
    bool stockTurnsSingly = false;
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
