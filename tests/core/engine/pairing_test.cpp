#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/engine_fixture.h"
#include "engine/legal_actions.h"
#include "engine/pairing.h"
#include "engine/undo_log.h"

namespace cw::engine {
namespace {

using test::Card;
using test::EngineFixture;
using test::TableFixture;
namespace Row = model::Row;

constexpr int TopPairGame = 7;
constexpr int SpotsOrCourtsGame = 17;

// Six tableau piles of single cards, a waste card, a stock: a selecting game with this total.
EngineFixture SelectingGame(int total, int specialCode = 0, int mostCards = -1) {
    EngineFixture game(TableFixture(0, 6, 0));
    game.table.Rule(Row::SpecialRules, total).Rule(Row::SpecialGameCode, specialCode);
    game.table.Rule(Row::GroupSizeLimit, mostCards);
    game.table.Tableau(1, "KS").Tableau(2, "QH").Tableau(3, "AD").Tableau(4, "5C").Tableau(5, "6C");
    game.table.Tableau(6, "JD 2S").Waste("9H").Stock("#3H #4H");
    return game;
}

struct PressCase {
    std::string name;
    int total;
    int specialCode;
    int mostCards;
    std::vector<std::string> presses;
    std::vector<SelectOutcome> outcomes; // one for each press
};

// Each target with a selection it takes and one it refuses or keeps waiting.
const PressCase PressCases[] = {
    {"KingAloneMakesThirteen", 13, 0, -1, {"KS"}, {SelectOutcome::Removed}},
    {"QueenAndAceMakeThirteen", 13, 0, -1, {"QH", "AD"}, {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"ThreeCardsMakeThirteenWithoutLimit",
     13,
     0,
     -1,
     {"5C", "6C", "2S"},
     {SelectOutcome::Selected, SelectOutcome::Selected, SelectOutcome::Removed}},
    {"PairLimitRefusesAThirdCard",
     13,
     0,
     2,
     {"5C", "6C", "2S"},
     {SelectOutcome::Selected, SelectOutcome::Selected, SelectOutcome::Refused}},
    {"WasteTopPairs", 14, 0, 2, {"9H", "5C"}, {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"CoveredCardIsRefused", 13, 0, -1, {"JD"}, {SelectOutcome::Refused}},
    {"TopPairsMakeFourteen",
     14,
     TopPairGame,
     -1,
     {"QH", "2S"},
     {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"TopPairsRefuseTheWaste", 14, TopPairGame, -1, {"9H"}, {SelectOutcome::Refused}},
    {"TopPairsKeepAWrongPairUntilDeselected",
     14,
     TopPairGame,
     -1,
     {"5C", "6C", "QH", "6C", "QH"},
     {SelectOutcome::Selected, SelectOutcome::Selected, SelectOutcome::Refused, SelectOutcome::Deselected,
      SelectOutcome::Selected}},
    {"SpotsMakeEleven",
     11,
     SpotsOrCourtsGame,
     -1,
     {"5C", "6C"},
     {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"CourtsGoAsJackQueenKing",
     11,
     SpotsOrCourtsGame,
     -1,
     {"KS", "QH", "2S"},
     {SelectOutcome::Selected, SelectOutcome::Selected, SelectOutcome::Refused}},
    {"CourtsAndSpotsDoNotMix",
     11,
     SpotsOrCourtsGame,
     -1,
     {"QH", "AD"},
     {SelectOutcome::Selected, SelectOutcome::Refused}},
};

class SelectPress : public testing::TestWithParam<PressCase> {};

TEST_P(SelectPress, GivesTheOutcomes) {
    const PressCase& c = GetParam();
    EngineFixture game = SelectingGame(c.total, c.specialCode, c.mostCards);
    ASSERT_EQ(c.presses.size(), c.outcomes.size());
    for (size_t i = 0; i < c.presses.size(); ++i)
        EXPECT_EQ(SelectCard(game.command, Card(c.presses[i])), c.outcomes[i]) << "press " << i + 1;
}

TEST_P(SelectPress, RemovesOnlyACompleteSelection) {
    const PressCase& c = GetParam();
    EngineFixture game = SelectingGame(c.total, c.specialCode, c.mostCards);
    std::vector<model::CardCode> selected;
    for (size_t i = 0; i < c.presses.size(); ++i) {
        const model::CardCode card = Card(c.presses[i]);
        const SelectOutcome outcome = SelectCard(game.command, card);
        if (outcome == SelectOutcome::Selected || outcome == SelectOutcome::Removed)
            selected.push_back(card);
        if (outcome == SelectOutcome::Deselected)
            std::erase(selected, card);
    }
    const bool removed = c.outcomes.back() == SelectOutcome::Removed;
    EXPECT_EQ(game.Cards(model::SecondWaste()), removed ? selected : std::vector<model::CardCode>{});
    EXPECT_EQ(game.Table().selection, removed ? std::vector<model::CardCode>{} : selected);
}

INSTANTIATE_TEST_SUITE_P(Pairing, SelectPress, testing::ValuesIn(PressCases),
                         [](const auto& info) { return info.param.name; });

TEST(Pairing, RemovalIsOneMoveAndUndoBringsTheCardsBack) {
    EngineFixture game = SelectingGame(13);
    const model::Table opening = game.Table();
    ASSERT_EQ(SelectCard(game.command, Card("QH")), SelectOutcome::Selected);
    EXPECT_EQ(game.Game().counters.moveCount, 0);
    EXPECT_TRUE(game.Game().history.undo.empty());
    ASSERT_EQ(SelectCard(game.command, Card("AD")), SelectOutcome::Removed);
    EXPECT_EQ(game.Game().counters.moveCount, 1);
    // The emptied piles were filled from the stock as part of the same move.
    EXPECT_EQ(game.Cards(model::Tableau(1)), game.table.Codes("4H"));
    EXPECT_EQ(game.Cards(model::Tableau(2)), game.table.Codes("3H"));
    EXPECT_FALSE(game.Table().IsFaceDown(Card("4H")));
    ASSERT_EQ(game.Game().history.undo.size(), 1u);
    // A selection begun is dropped by the undo with the step.
    ASSERT_EQ(SelectCard(game.command, Card("5C")), SelectOutcome::Selected);
    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table().piles, opening.piles);
    EXPECT_TRUE(game.Table().selection.empty());
}

TEST(Pairing, PilesThatStayEmptyAreNotRefilled) {
    EngineFixture game = SelectingGame(13);
    game.table.AllPiles(Row::TableauEmptyRule, model::Slots::Tableau, 0);
    ASSERT_EQ(SelectCard(game.command, Card("KS")), SelectOutcome::Removed);
    EXPECT_TRUE(game.Table().piles.Empty(model::Tableau(0)));
    EXPECT_EQ(game.Table().piles.Size(model::Stock()), 2);
}

TEST(Pairing, TurningTheStockDropsTheSelection) {
    EngineFixture game = SelectingGame(14, 0, 2);
    game.table.Rule(Row::StockClickMode, 1);
    ASSERT_EQ(SelectCard(game.command, Card("9H")), SelectOutcome::Selected);
    ASSERT_TRUE(Perform(game.command, PlayAction{}));
    EXPECT_TRUE(game.Table().selection.empty());
    // The buried waste card may no longer pair.
    EXPECT_EQ(SelectCard(game.command, Card("9H")), SelectOutcome::Refused);
}

TEST(Pairing, PyramidCardsAreFreeOnceBothCardsBelowAreGone) {
    EngineFixture game(TableFixture(0, 6, 0));
    game.table.Rule(Row::SpecialRules, 13).Rule(Row::TableauLayoutPattern, PyramidPattern);
    // Rows of 1, 2 and 3 cards: pile 1 lies on 2 and 3, pile 2 on 4 and 5, pile 3 on 5 and 6.
    game.table.Tableau(1, "2C").Tableau(2, "3C").Tableau(3, "4C").Tableau(4, "KC").Tableau(5, "9D");
    game.table.Tableau(6, "QD");
    EXPECT_EQ(SelectCard(game.command, Card("3C")), SelectOutcome::Refused);
    ASSERT_EQ(SelectCard(game.command, Card("KC")), SelectOutcome::Removed);
    EXPECT_EQ(SelectCard(game.command, Card("3C")), SelectOutcome::Refused); // 9D still covers it
    ASSERT_EQ(SelectCard(game.command, Card("4C")), SelectOutcome::Refused); // 9D and QD cover it
    ASSERT_EQ(SelectCard(game.command, Card("9D")), SelectOutcome::Selected);
    EXPECT_EQ(SelectCard(game.command, Card("4C")), SelectOutcome::Refused);
    ASSERT_EQ(SelectCard(game.command, Card("9D")), SelectOutcome::Deselected);
    EXPECT_EQ(SelectPresses(game.Game()), game.table.Codes("9D QD"));
}

TEST(Pairing, LegalActionsAreThePressesAndParseBack) {
    EngineFixture game = SelectingGame(13, 0, 2);
    const std::vector<PlayAction> actions = LegalActions(game.command);
    std::vector<model::CardCode> pressed;
    for (const PlayAction& action : actions) {
        if (action.kind != PlayAction::Kind::Select)
            continue;
        pressed.push_back(action.card);
        const std::string line = std::to_string(action.card) + " " + action.Command();
        EXPECT_EQ(ParseAction(game.Game(), line), action) << line;
    }
    EXPECT_EQ(pressed, game.table.Codes("9H KS QH AD 5C 6C 2S"));
    EXPECT_TRUE(LegalMoves(game.Game()).empty());
}

TEST(Pairing, SearchPressesReachEachPairOneWay) {
    EngineFixture game = SelectingGame(13, 0, 2);
    // The King alone, and the Queen and Ace by the lower of their codes; the other cards pair with
    // nothing.
    const model::CardCode lower = std::min(Card("QH"), Card("AD"));
    EXPECT_EQ(SearchSelectPresses(game.Game()), (std::vector<model::CardCode>{Card("KS"), lower}));
    ASSERT_EQ(SelectCard(game.command, lower), SelectOutcome::Selected);
    EXPECT_EQ(SearchSelectPresses(game.Game()),
              (std::vector<model::CardCode>{std::max(Card("QH"), Card("AD"))}));
}

} // namespace
} // namespace cw::engine
