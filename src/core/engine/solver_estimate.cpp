#include "engine/solver_estimate.h"

#include <algorithm>

namespace cw::engine::solving {

using model::PileGroup;
using model::PileRef;

int Estimate::Distance(const model::GameContext& game) const {
    // Where the stock deals only onto a full tableau, a space is a debt until the stock is out.
    const int emptyTableau =
        rules_.spacesWaitForStock && !game.table.piles.Empty(model::Stock()) ? -PerCard : EmptyTableau;
    // With unlimited passes the stock comes round again; otherwise a low card buried in the waste
    // stays buried until the cards on it leave.
    const bool buryingCounts = rules_.passesLimited;
    int distance = 0;
    for (const PileRef pile : game.table.ActivePiles()) {
        const auto cards = game.table.piles.Cards(pile);
        if (pile.group == PileGroup::Foundation)
            continue;
        if (cards.empty() && pile.group != PileGroup::Stock) {
            distance -= pile.group == PileGroup::Tableau ? emptyTableau : EmptyOther;
            continue;
        }
        int lowestBelow = model::Card::Highest;
        for (size_t i = 0; i < cards.size(); ++i) {
            const int rank = model::RankOf(cards[i]);
            distance += PerCard;
            // A stock dealt onto the piles will bury what lies there: its cards count as lying on
            // lower cards already, so that dealing is no loss in itself.
            if (pile == model::Stock()
                    ? rules_.stockDealsOnPiles
                    : rank > lowestBelow && (pile.group != PileGroup::Stock || buryingCounts))
                distance += OnLowerCard;
            lowestBelow = std::min(lowestBelow, rank);
            if (game.table.IsFaceDown(cards[i])) {
                // A stock that comes round again is best turned early to show what it holds; one
                // gone through once is spent for good, so it presses on only gently.
                distance += pile.group != PileGroup::Stock || !buryingCounts ? FaceDown : UnturnedStockCard;
            } else if (pile.group == PileGroup::Tableau && i > 0 &&
                       !rules_.tableau[static_cast<size_t>(pile.slot)].Holds(cards[i - 1], cards[i]))
                distance += OutOfSequence;
        }
    }
    return distance;
}

} // namespace cw::engine::solving
