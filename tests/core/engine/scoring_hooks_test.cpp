#include <gtest/gtest.h>

#include "core/engine/engine_fixture.h"
#include "engine/executor.h"
#include "model/status_record.h"

namespace cw::engine {
namespace {

using test::Card;
using test::EngineFixture;
using test::TableFixture;
namespace Row = model::Row;
using Announcement = ScriptedHost::Announcement;

constexpr int PokerSquaresGame = 9;
constexpr int CribbageSquareGame = 77;
constexpr int SpaceNotFromTableau = 67;

EngineFixture ScoringGame(int places, int specialCode) {
    EngineFixture game(TableFixture(0, places, 0));
    game.table.Rule(Row::SpecialGameCode, specialCode);
    for (int pile = 1; pile <= places; ++pile)
        game.table.Rule(Row::TableauBuildCode + pile - 1, SpaceNotFromTableau);
    return game;
}

// Row 1 waits for its fifth card, which also completes column 5; row 2 already scores a pair.
EngineFixture PokerGridBeforeLastCard() {
    EngineFixture game = ScoringGame(25, PokerSquaresGame);
    game.table.Tableau(1, "KH").Tableau(2, "KD").Tableau(3, "KC").Tableau(4, "4S");
    game.table.Tableau(6, "2S").Tableau(7, "2D").Tableau(8, "5C").Tableau(9, "8S").Tableau(10, "9S");
    game.table.Tableau(15, "9D").Tableau(20, "2C").Tableau(25, "7H");
    game.table.Waste("4H").Stock("#3S");
    return game;
}

TEST(PokerSquaresScoringTest, PlacedCardAnnouncesTheHandsItMakesAndTheTotal) {
    EngineFixture game = PokerGridBeforeLastCard();
    ASSERT_TRUE(ExecuteMove(game.command, Card("4H"), model::Tableau(4)));

    const std::vector<Announcement> expected = {{"Full House", 25, 27}, {"One Pair", 2, 29}, {"", 0, 29}};
    EXPECT_EQ(game.host.announcements, expected)
        << "the row, then the column; the earlier pair is in the total";
    EXPECT_EQ(game.Game().counters.score, 29);
    EXPECT_EQ(game.Game().status.ReadNumber(model::Status::Score), 29);
    EXPECT_EQ(game.host.waited, std::chrono::milliseconds(1000)) << "each new hand stays in view";
}

TEST(PokerSquaresScoringTest, StockTurnShowsTheTotalAndAnnouncesNoHand) {
    EngineFixture game = PokerGridBeforeLastCard();
    game.table.Waste("");
    ASSERT_TRUE(ExecuteCommand(game.command, 0, CommandName::TurnToWaste));
    const std::vector<Announcement> expected = {{"", 0, 2}};
    EXPECT_EQ(game.host.announcements, expected);
    EXPECT_EQ(game.Game().counters.score, 2);
}

// The square with its last place empty; the starter 5S waits on the stock. Its eight hands make 99.
EngineFixture CribbageSquareBeforeLastCard(int targetScore) {
    EngineFixture game = ScoringGame(16, CribbageSquareGame);
    game.table.Rule(Row::TargetScore, targetScore);
    const char* cards[] = {"5H", "5D", "5C", "JS", "10H", "JH", "QH", "KH",
                           "4C", "6D", "4D", "6C", "7S",  "8S", "9S"};
    for (int pile = 1; pile <= 15; ++pile)
        game.table.Tableau(pile, cards[pile - 1]);
    game.table.Waste("2D").Stock("#3H #5S");
    return game;
}

TEST(CribbageSquareScoringTest, FullSquareTurnsTheStarterScoresAndEndsTheGame) {
    for (const auto& [target, won] : {std::pair{61, true}, std::pair{100, false}}) {
        EngineFixture game = CribbageSquareBeforeLastCard(target);
        ASSERT_TRUE(ExecuteMove(game.command, Card("2D"), model::Tableau(15)));

        EXPECT_EQ(game.Cards(model::Waste()), std::vector<model::CardCode>{Card("5S")})
            << "the stock's top card";
        EXPECT_FALSE(game.Table().IsFaceDown(Card("5S")));
        ASSERT_EQ(game.host.cribbageSheets.size(), 1U);
        EXPECT_EQ(game.host.cribbageSheets[0].Total(), 99);
        EXPECT_EQ(game.Game().counters.score, 99);
        EXPECT_EQ(game.Game().history.undo.size(), 1U) << "the starter's turn belongs to the last move";
        EXPECT_EQ(game.Game().counters.moveCount, 1);
        ASSERT_EQ(game.recorder.results.size(), 1U) << "target " << target;
        EXPECT_EQ(game.recorder.results[0].won, won) << "target " << target;
    }
}

TEST(CribbageSquareScoringTest, SquareWithAGapIsNotScored) {
    EngineFixture game = CribbageSquareBeforeLastCard(61);
    game.table.Waste("").Stock("#5S #2D");
    ASSERT_TRUE(ExecuteCommand(game.command, 0, CommandName::TurnToWaste));
    EXPECT_TRUE(game.host.cribbageSheets.empty());
    EXPECT_TRUE(game.recorder.results.empty());
}

} // namespace
} // namespace cw::engine
