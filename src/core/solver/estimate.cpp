#include "solver/estimate.h"

#include "engine/pairing.h"

#include <algorithm>

namespace cw::solver {

using engine::PileSequence;
using engine::SelectsCards;

namespace {
constexpr int StockTurnsOntoFoundation = 2; // StockClickMode
} // namespace

using model::PileGroup;
using model::PileRef;

int Estimate::Distance(const model::GameContext& game) const {
    // Where the stock deals only onto a full tableau, a space is a debt until the stock is out.
    const int emptyTableau =
        rules_.spacesWaitForStock && !game.table.piles.Empty(model::Stock()) ? -PerCard : EmptyTableau;
    // With unlimited passes the stock comes round again; otherwise a low card buried in the waste
    // stays buried until the cards on it leave.
    const Facts facts{emptyTableau, rules_.passesLimited, game.table.AnyFaceDown()};
    // The discard pile of a game played by selecting cards is where the cards go for good; a stock
    // that turns onto the foundation costs nothing to turn, so its cards are no distance either.
    const bool discards = SelectsCards(game.rules);
    const bool stockOntoFoundation = game.rules.Get(model::Row::StockClickMode) == StockTurnsOntoFoundation;
    int distance = 0;
    for (const PileGroup group : {PileGroup::Stock, PileGroup::Tableau, PileGroup::Reserve})
        for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
            const PileRef pile{group, slot};
            if (!(discards && pile == model::SecondWaste()) &&
                !(stockOntoFoundation && pile == model::Stock()))
                distance += PileDistance(game, pile, facts);
        }
    return distance;
}

int Estimate::PileDistance(const model::GameContext& game, PileRef pile, const Facts& facts) const {
    const auto cards = game.table.piles.Cards(pile);
    if (cards.empty() && pile.group != PileGroup::Stock)
        return pile.group == PileGroup::Tableau ? -facts.emptyTableau : -EmptyOther;
    const bool buryingCounts = facts.buryingCounts;
    const PileSequence* sequence =
        pile.group == PileGroup::Tableau ? &rules_.ordered[static_cast<size_t>(pile.slot)] : nullptr;
    // A stock dealt onto the piles will bury what lies there: its cards count as lying on lower
    // cards already, so that dealing is no loss in itself.
    const bool stockBuries = pile == model::Stock() && rules_.stockDealsOnPiles;
    const bool lowerCardsBury = pile != model::Stock() && (pile.group != PileGroup::Stock || buryingCounts);
    // A stock that comes round again is best turned early to show what it holds; one gone through
    // once is spent for good, so it presses on only gently.
    const int faceDown = pile.group != PileGroup::Stock || !buryingCounts ? FaceDown : UnturnedStockCard;
    int distance = PerCard * static_cast<int>(cards.size());
    int lowestBelow = model::Card::Highest;
    int rankBelow = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int rank = model::RankOf(cards[i]);
        if (stockBuries || (lowerCardsBury && rank > lowestBelow))
            distance += OnLowerCard;
        lowestBelow = std::min(lowestBelow, rank);
        if (facts.anyFaceDown && game.table.IsFaceDown(cards[i]))
            distance += faceDown;
        else if (sequence && i > 0 && !sequence->Holds(cards[i - 1], rankBelow, cards[i], rank))
            distance += OutOfSequence;
        rankBelow = rank;
    }
    return distance;
}

} // namespace cw::solver
