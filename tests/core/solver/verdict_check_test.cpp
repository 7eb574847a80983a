#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "core/engine/fixture.h"
#include "engine/clock.h"
#include "engine/command_context.h"
#include "engine/legal_actions.h"
#include "engine/position_state.h"
#include "engine/quiet_host.h"
#include "engine/win_loss.h"
#include "solver/solve.h"

namespace cw::solver {
namespace {

using engine::CommandContext;
using engine::ManualClock;
using engine::QuietHost;
using test::TableFixture;
namespace Row = model::Row;

// Every legal action from every position reached, depth first: no ordering, pruning or forced
// move, only positions already seen are not searched twice.
class ExhaustiveSearch {
public:
    explicit ExhaustiveSearch(CommandContext& context) : context_(context) {}

    bool FindsWin() {
        model::GameContext& game = context_.game;
        if (game.counters.winFlag || engine::IsGameWon(game))
            return true;
        if (!seen_.insert(engine::PositionKey(game)).second)
            return false;
        const engine::PositionState here = engine::CapturePosition(game);
        for (const engine::PlayAction& action : engine::LegalActions(context_)) {
            engine::RestorePosition(game, here);
            if (engine::Perform(context_, action) && FindsWin())
                return true;
        }
        engine::RestorePosition(game, here);
        return false;
    }

private:
    CommandContext& context_;
    std::unordered_set<std::size_t> seen_;
};

struct Verdicts {
    bool exhaustiveWins;
    Verdict solver;
};

Verdicts Judge(TableFixture& fixture) {
    QuietHost host;
    ManualClock clock;
    CommandContext context(fixture.context, host, clock);
    const Verdict solver = Solve(context, {}).verdict;
    context.flags.inProgress = false;
    return {ExhaustiveSearch(context).FindsWin(), solver};
}

// One foundation that takes any card to start and then builds up or down in any suit; columns
// never built on and never refilled.
TableFixture RowGame(const char* foundation, std::initializer_list<const char*> columns) {
    TableFixture fixture(1, static_cast<int>(columns.size()), 0);
    fixture.PileRule(Row::FoundationStartRank, 1, model::Rank::Any)
        .PileRule(Row::FoundationDirection, 1, model::Direction::UpOrDown)
        .PileRule(Row::FoundationBuildCode, 1, model::BuildCode::AnySuit)
        .AllPiles(Row::TableauBuildCode, model::Slots::Tableau, model::BuildCode::NoBuilding)
        .AllPiles(Row::TableauEmptyRule, model::Slots::Tableau, 0)
        .Foundation(1, foundation);
    int column = 1;
    for (const char* cards : columns)
        fixture.Tableau(column++, cards);
    return fixture;
}

// Four foundations with the given suits home; the rest is set by the case.
TableFixture SuitsHome(int tableau, int reserves, const char* upToHearts, const char* upToDiamonds,
                       const char* upToClubs, const char* upToSpades) {
    TableFixture fixture(4, tableau, reserves);
    fixture.Foundation(1, upToHearts)
        .Foundation(2, upToDiamonds)
        .Foundation(3, upToClubs)
        .Foundation(4, upToSpades);
    return fixture;
}

constexpr const char* HeartsToTen = "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H";
constexpr const char* DiamondsToTen = "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D";
constexpr const char* ClubsToTen = "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C";

struct Case {
    const char* name;
    std::function<TableFixture()> make;
};

// Small positions of several families, won and lost; each solver verdict must be what trying
// everything finds.
TEST(VerdictCheck, AgreesWithTryingEveryAction) {
    const Case cases[] = {
        {"row game won only by leaving the Ace for last",
         [] {
             return RowGame("2C", {"AS", "3D", "2H 4H", "3S"});
         }},
        {"row game won only by leaving the Two for later",
         [] {
             return RowGame("3C", {"2S", "4D", "AH 3H"});
         }},
        {"row game lost",
         [] {
             return RowGame("2C", {"AS", "5D", "9H"});
         }},
        {"free cells: a King buried under two others with one cell",
         [] {
             TableFixture fixture = SuitsHome(2, 1, HeartsToTen, DiamondsToTen, ClubsToTen, "");
             fixture.Tableau(1, "JH QH KH")
                 .Tableau(2, "JD QD KD JC QC KC")
                 .PileRule(Row::TableauEmptyRule, 1, 0);
             fixture.PileRule(Row::TableauEmptyRule, 2, 0);
             return fixture;
         }},
        {"free cells: won by parking in the cell",
         [] {
             TableFixture fixture = SuitsHome(2, 1, HeartsToTen, DiamondsToTen, ClubsToTen, "");
             fixture.Tableau(1, "KH JH QH").Tableau(2, "JD QD KD JC QC KC");
             return fixture;
         }},
        {"stock turned one card at a time, one pass, taking back allowed",
         [] {
             TableFixture fixture = SuitsHome(2, 0, HeartsToTen, DiamondsToTen, ClubsToTen, "");
             fixture.Tableau(1, "QH").Tableau(2, "KC QD").Stock("#JH #KH #JD #KD #JC #QC");
             fixture.Rule(Row::StockClickMode, 1).Rule(Row::FoundationMove, 1);
             return fixture;
         }},
        {"stock turned three at a time, passes unlimited",
         [] {
             TableFixture fixture = SuitsHome(2, 0, HeartsToTen, DiamondsToTen, ClubsToTen, "");
             fixture.Tableau(1, "KD").Tableau(2, "KH").Stock("#JH #QC #JD #QD #JC #QH #KC");
             fixture.Rule(Row::StockClickMode, 1).Rule(Row::TurnCount, 3).Rule(Row::DealCount, -1);
             return fixture;
         }},
    };
    int won = 0, lost = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture fixture = c.make();
        const Verdicts verdicts = Judge(fixture);
        EXPECT_EQ(verdicts.solver, verdicts.exhaustiveWins ? Verdict::Winnable : Verdict::NotWinnable);
        (verdicts.exhaustiveWins ? won : lost) += 1;
    }
    EXPECT_GE(won, 3) << "the table must hold won positions";
    EXPECT_GE(lost, 2) << "and lost ones";
}

} // namespace
} // namespace cw::solver
