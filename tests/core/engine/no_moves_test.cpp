#include <gtest/gtest.h>

#include "engine/no_moves.h"
#include "engine_fixture.h"

namespace cw::engine {
namespace {

using test::EngineFixture;
using test::TableFixture;

TEST(NoMovesLeft, JudgesTheTableNowAndAfterTheStockIsTurnedThrough) {
    struct Case {
        const char* what;
        const char* stock;
        const char* secondPile;
        int passes; // -1: no end to the redeals
        bool stuck;
    };
    const Case cases[] = {
        {"nothing moves and the stock is empty", "", "5S", 1, true},
        {"a card moves now", "", "4C", 1, false},
        {"the stock brings only a card that goes nowhere", "#KC", "5S", 1, true},
        {"the stock brings a card that goes on a pile", "#KC #4C", "5S", 1, false},
        {"redeals without end bring the same cards round", "#KC #QC", "5S", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineFixture game(TableFixture(4, 2, 0));
        game.table.Rule(model::Row::StockClickMode, 1)
            .Rule(model::Row::DealCount, c.passes)
            .Tableau(1, "5H")
            .Tableau(2, c.secondPile)
            .Stock(c.stock);
        const model::Table before = game.Table();
        EXPECT_EQ(NoMovesLeft(game.command), c.stuck);
        EXPECT_EQ(game.Table(), before) << "the game in play is left as it was";
        EXPECT_TRUE(game.host.Texts().empty());
    }
}

TEST(NoMovesLeft, InASelectingGameAPairThatAddsUpIsAWayOn) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        bool stuck;
    };
    const Case cases[] = {
        {"a Queen and an Ace make 13", "QH", "AD", false},
        {"a King goes alone", "KH", "2D", false},
        {"a Queen and a 2 make 14", "QH", "2D", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineFixture game(TableFixture(0, 2, 0));
        game.table.Rule(model::Row::SpecialRules, 13).Rule(model::Row::GroupSizeLimit, 2);
        game.table.Tableau(1, c.first).Tableau(2, c.second);
        EXPECT_EQ(NoMovesLeft(game.command), c.stuck);
    }
}

TEST(NoMovesLeft, NotWithoutAGameInProgress) {
    EngineFixture game(TableFixture(4, 2, 0));
    game.table.Tableau(1, "5H").Tableau(2, "5S");
    game.command.flags.inProgress = false;
    EXPECT_FALSE(NoMovesLeft(game.command));
}

} // namespace
} // namespace cw::engine
