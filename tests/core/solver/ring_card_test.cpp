#include <gtest/gtest.h>

#include "core/engine/fixture.h"
#include "engine/clock.h"
#include "engine/command_context.h"
#include "engine/quiet_host.h"
#include "solver/ring_card.h"
#include "solver/solve.h"

namespace cw::solver {
namespace {

using engine::CommandContext;
using engine::ManualClock;
using engine::PlayAction;
using engine::QuietHost;
using test::Card;
using test::TableFixture;
namespace Row = model::Row;

// The Six of diamonds must leave the Five of diamonds, and only the Seven of clubs takes it; the
// Seven needs the Eight of hearts, which needs the Nine of spades. Both the Seven and the Eight lie
// in a stock turned one card at a time through unlimited passes; spaces take Kings only.
TableFixture StockChain(int dealCount) {
    TableFixture fixture(4, 2, 0);
    fixture.Foundation(1, "AH 2H 3H 4H 5H 6H 7H")
        .Foundation(2, "AD 2D 3D 4D")
        .Foundation(3, "AC 2C 3C 4C 5C 6C")
        .Foundation(4, "AS 2S 3S 4S 5S 6S 7S 8S")
        .Tableau(1, "9S")
        .Tableau(2, "5D 6D")
        .Stock("#7C #8H")
        .AllPiles(Row::TableauEmptyRule, 2, model::Rank::King)
        .Rule(Row::StockClickMode, 1)
        .Rule(Row::DealCount, dealCount);
    return fixture;
}

PlayAction Move(const char* card, model::PileRef from, model::PileRef to) {
    return {PlayAction::Kind::Move, Card(card), to, from};
}

TEST(RingCardRule, AStockCardLaidOnTheTableauMustTakeACardNext) {
    TableFixture ring = StockChain(-1);
    const RingCardRule rule(ring.context);
    EXPECT_EQ(rule.CardToUse(Move("8H", model::Waste(), model::Tableau(0))), Card("8H"));
    EXPECT_EQ(rule.CardToUse(Move("8H", model::Waste(), model::Foundation(0))), std::nullopt)
        << "home is progress";
    EXPECT_EQ(rule.CardToUse(Move("6D", model::Tableau(1), model::Tableau(0))), std::nullopt)
        << "a tableau card is not in the ring";
    TableFixture twoPasses = StockChain(2);
    EXPECT_EQ(RingCardRule(twoPasses.context).CardToUse(Move("8H", model::Waste(), model::Tableau(0))),
              std::nullopt)
        << "with passes counted, a card left in the stock may be out of reach later";
}

TEST(RingCardRule, KnowsWhenACardWasUsed) {
    TableFixture fixture = StockChain(-1);
    fixture.Tableau(1, "9S 8H");
    const model::GameContext& game = fixture.context;
    EXPECT_TRUE(RingCardRule::MoveUses(game, Move("7C", model::Waste(), model::Tableau(0)), Card("8H")));
    EXPECT_TRUE(
        RingCardRule::MoveUses(game, Move("8H", model::Tableau(0), model::Foundation(0)), Card("8H")));
    EXPECT_FALSE(
        RingCardRule::MoveUses(game, Move("6D", model::Tableau(1), model::Foundation(1)), Card("8H")));
    EXPECT_FALSE(RingCardRule::WasUsed(game, model::Tableau(0), Card("8H")));
    fixture.Tableau(1, "9S 8H 7C");
    EXPECT_TRUE(RingCardRule::WasUsed(game, model::Tableau(0), Card("8H")));
}

TEST(RingCardRule, TheSolverStillLaysAChainOfStockCards) {
    for (const int dealCount : {-1, 3}) {
        TableFixture fixture = StockChain(dealCount);
        QuietHost host;
        ManualClock clock;
        CommandContext context(fixture.context, host, clock);
        EXPECT_EQ(Solve(context, {}).verdict, Verdict::Winnable) << "passes " << dealCount;
    }
}

} // namespace
} // namespace cw::solver
