#include <gtest/gtest.h>

#include "core/engine/engine_fixture.h"
#include "engine/compact_tableau.h"
#include "engine/undo_log.h"

namespace cw::engine {
namespace {

using test::EngineFixture;
using test::TableFixture;

TEST(CompactTableau, LastPilesFillTheGapsInOneMove) {
    EngineFixture game(TableFixture(4, 5, 0));
    game.table.Tableau(2, "5C 6C").Tableau(4, "7C").Tableau(5, "#8C 9C");
    const model::Table opening = game.Table();
    ASSERT_TRUE(CompactTableau(game.command));
    EXPECT_EQ(game.Cards(model::Tableau(0)), game.table.Codes("8C 9C"));
    EXPECT_EQ(game.Cards(model::Tableau(1)), game.table.Codes("5C 6C"));
    EXPECT_EQ(game.Cards(model::Tableau(2)), game.table.Codes("7C"));
    EXPECT_TRUE(game.Table().piles.Empty(model::Tableau(3)));
    EXPECT_TRUE(game.Table().IsFaceDown(test::Card("8C")));
    // The moved cards are found where they now lie.
    EXPECT_EQ(game.Table().PileOf(test::Card("8C")), model::Tableau(0));
    EXPECT_EQ(game.Game().counters.moveCount, 1);
    ASSERT_EQ(game.Game().history.undo.size(), 1u);
    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table(), opening);
}

TEST(CompactTableau, NoGapIsToldAndNotCounted) {
    EngineFixture game(TableFixture(4, 3, 0));
    game.table.Tableau(1, "5C").Tableau(2, "6C");
    EXPECT_FALSE(CompactTableau(game.command));
    ASSERT_FALSE(game.host.messages.empty());
    EXPECT_EQ(game.host.messages.back().text, "No tableau space to fill.");
    EXPECT_EQ(game.Game().counters.moveCount, 0);
    EXPECT_TRUE(game.Game().history.undo.empty());
}

} // namespace
} // namespace cw::engine
