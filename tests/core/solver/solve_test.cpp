#include <gtest/gtest.h>

#include "core/engine/fixture.h"
#include "engine/clock.h"
#include "engine/command_context.h"
#include "engine/quiet_host.h"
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

// Hearts wait for the Queen and King, clubs for the King; the other suits are home. Only the cards
// still to play are on the table: the generic win test looks at the table, not the foundations.
TableFixture NearlyDone() {
    TableFixture fixture(4, 1, 0);
    fixture.Foundation(1, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH")
        .Foundation(3, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC")
        .PileRule(Row::TableauEmptyRule, 1, 0);
    return fixture;
}

SolveResult SolveFixture(TableFixture& fixture, const SolverLimits& limits = {}) {
    QuietHost host;
    ManualClock clock;
    CommandContext context(fixture.context, host, clock);
    return Solve(context, limits);
}

TEST(Solver, FindsTheLastMoves) {
    TableFixture fixture = NearlyDone();
    fixture.Tableau(1, "KH QH");
    const model::Table before = fixture.context.table;
    const SolveResult result = SolveFixture(fixture);
    ASSERT_EQ(result.verdict, Verdict::Winnable);
    ASSERT_EQ(result.line.size(), 2u);
    EXPECT_EQ(result.line[0].card, Card("QH"));
    EXPECT_EQ(result.line[0].target, model::Foundation(0));
    EXPECT_EQ(result.line[1].card, Card("KH"));
    EXPECT_EQ(fixture.context.table, before) << "the search leaves the position as it found it";
}

TEST(Solver, PromisesNothingInAGameWonByItsScore) {
    TableFixture fixture = NearlyDone();
    fixture.Tableau(1, "KH QH");
    fixture.context.rules.Set(Row::TargetScore, 0, 200);
    const SolveResult result = SolveFixture(fixture);
    EXPECT_EQ(result.verdict, Verdict::Unknown);
    EXPECT_TRUE(result.line.empty());
}

TEST(Solver, ABuriedCardWithNoMoveIsLost) {
    TableFixture fixture = NearlyDone();
    fixture.Tableau(1, "QH KH");
    const SolveResult result = SolveFixture(fixture);
    EXPECT_EQ(result.verdict, Verdict::NotWinnable);
    EXPECT_EQ(result.positions, 1);
    EXPECT_TRUE(result.line.empty());
}

TEST(Solver, ExhaustsEveryReachablePositionBeforeSayingLost) {
    TableFixture fixture = NearlyDone();
    fixture.Tableau(1, "QH KH").Stock("#KC").Rule(Row::StockClickMode, 1).Rule(Row::DealCount, -1);
    const SolveResult result = SolveFixture(fixture);
    EXPECT_EQ(result.verdict, Verdict::NotWinnable);
    EXPECT_GT(result.positions, 1) << "the stock card can be turned and played home";
}

TEST(Solver, GivesUpAtTheLimit) {
    TableFixture fixture = NearlyDone();
    fixture.Tableau(1, "QH KH").Stock("#KC").Rule(Row::StockClickMode, 1).Rule(Row::DealCount, -1);
    const SolveResult result = SolveFixture(fixture, {1, 10.0});
    EXPECT_EQ(result.verdict, Verdict::Unknown);
}

TEST(Solver, TurnsUpAFaceDownReserveCardToWin) {
    TableFixture fixture(4, 1, 1);
    fixture.Foundation(1, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH")
        .Reserve(1, "#KH #QH")
        .PileRule(Row::TableauEmptyRule, 1, 0);
    const SolveResult result = SolveFixture(fixture);
    ASSERT_EQ(result.verdict, Verdict::Winnable);
    EXPECT_EQ(result.line.front().kind, PlayAction::Kind::TurnUp);
}

// The Queen of hearts lies under three Kings and there are two free cells; the Queen of diamonds is
// missing, so the game is lost however the Kings are shuffled between the cells.
TEST(Solver, CountsFreeCellsThatDifferOnlyInOrderOnce) {
    const auto positionsSearched = [](int thirdCellRule) {
        TableFixture fixture(4, 1, 3);
        fixture.Foundation(1, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH")
            .Foundation(2, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD")
            .Foundation(3, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC")
            .Tableau(1, "QH KH KC KD")
            .PileRule(Row::TableauEmptyRule, 1, 0);
        fixture.context.rules.Set(Row::ReserveRule, 2, thirdCellRule);
        const SolveResult result = SolveFixture(fixture);
        EXPECT_EQ(result.verdict, Verdict::NotWinnable);
        return result.positions;
    };
    // Rule values 0 and 1 both take any single card, but only equal values make the cells alike.
    EXPECT_LT(positionsSearched(0), positionsSearched(1));
}

} // namespace
} // namespace cw::solver
