#pragma once

#include <optional>

#include "engine/legal_actions.h"
#include "model/game_context.h"

namespace cw::solver {

// Where the stock turns one card at a time through unlimited passes, every stock card is within
// reach at any time, so a stock card laid on the tableau gains nothing until a card is laid on it:
// any move made in between could as well have been made with the card still in the stock. So
// after such a move the search only tries moves that use that card.
//
// (Cards freed on the tableau, or taken down from a foundation, do not obey this: two of them may
// have to be freed before one move that uses both.)
class RingCardRule {
public:
    explicit RingCardRule(const model::GameContext& game);

    // The card the move after `action` must use, judged before `action` is carried out.
    std::optional<model::CardCode> CardToUse(const engine::PlayAction& action) const;

    // Whether the move `action`, not yet carried out, takes `card` away or puts a card on it.
    static bool MoveUses(const model::GameContext& game, const engine::PlayAction& action,
                         model::CardCode card);
    // Whether `card`, the top card of `pile` before some action, has since moved or been covered.
    static bool WasUsed(const model::GameContext& game, model::PileRef pile, model::CardCode card);

private:
    bool applies_;
};

} // namespace cw::solver
