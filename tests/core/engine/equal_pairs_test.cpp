#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/engine_fixture.h"
#include "engine/legal_actions.h"
#include "engine/monte_carlo.h"
#include "engine/pairing.h"
#include "engine/undo_log.h"

// The games whose pairs are two cards of the same rank, and the closing up of the Monte Carlo
// square.
namespace cw::engine {
namespace {

using test::Card;
using test::EngineFixture;
using test::TableFixture;
namespace Row = model::Row;

constexpr int NeighbourPairsGame = 8;
constexpr int EqualPairsGame = 14;

// Two rows of five single cards, a grid of five columns:
//   5H 9C 5S KD 9S
//   9D 5D AS KH 2H
// and a stock whose top card is the last listed.
EngineFixture PairsGame(int specialCode) {
    EngineFixture game(TableFixture(0, 10, 0));
    game.table.Rule(Row::SpecialRules, 1)
        .Rule(Row::SpecialGameCode, specialCode)
        .Rule(Row::GroupSizeLimit, 2);
    game.table.AllPiles(Row::TableauEmptyRule, model::Slots::Tableau, 0);
    const char* cards[] = {"5H", "9C", "5S", "KD", "9S", "9D", "5D", "AS", "KH", "2H"};
    for (int pile = 1; pile <= 10; ++pile)
        game.table.Tableau(pile, cards[pile - 1]);
    game.table.Stock("#7C #8C #AC");
    return game;
}

struct PairCase {
    std::string name;
    int specialCode;
    std::vector<std::string> presses;
    std::vector<SelectOutcome> outcomes; // one for each press
};

const PairCase PairCases[] = {
    {"TouchingAcrossACorner",
     NeighbourPairsGame,
     {"9C", "9D"},
     {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"TouchingOneAboveTheOther",
     NeighbourPairsGame,
     {"KH", "KD"},
     {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"TwoApartInARowDoNotTouch",
     NeighbourPairsGame,
     {"5H", "5S"},
     {SelectOutcome::Selected, SelectOutcome::Refused}},
    // Piles 5 and 6 follow each other but lie at opposite ends of two rows.
    {"RowEndsDoNotTouch",
     NeighbourPairsGame,
     {"9S", "9D"},
     {SelectOutcome::Selected, SelectOutcome::Refused}},
    {"TouchingCardsOfOtherRanks",
     NeighbourPairsGame,
     {"5H", "9C"},
     {SelectOutcome::Selected, SelectOutcome::Refused}},
    {"AnywhereOnTheTable", EqualPairsGame, {"5H", "5S"}, {SelectOutcome::Selected, SelectOutcome::Removed}},
    {"OtherRankRefusedAndTheFirstWaits",
     EqualPairsGame,
     {"5H", "9C", "5D"},
     {SelectOutcome::Selected, SelectOutcome::Refused, SelectOutcome::Removed}},
    {"AnAceAloneIsNoPair", EqualPairsGame, {"AS"}, {SelectOutcome::Selected}},
    {"ClosingUpGameAnywhere",
     ClosingUpPairsGame,
     {"9S", "9D"},
     {SelectOutcome::Selected, SelectOutcome::Removed}},
};

class PairPress : public testing::TestWithParam<PairCase> {};

TEST_P(PairPress, GivesTheOutcomes) {
    const PairCase& c = GetParam();
    EngineFixture game = PairsGame(c.specialCode);
    ASSERT_EQ(c.presses.size(), c.outcomes.size());
    std::vector<model::CardCode> pair;
    for (size_t i = 0; i < c.presses.size(); ++i) {
        const SelectOutcome outcome = SelectCard(game.command, Card(c.presses[i]));
        EXPECT_EQ(outcome, c.outcomes[i]) << "press " << i + 1;
        if (outcome == SelectOutcome::Selected || outcome == SelectOutcome::Removed)
            pair.push_back(Card(c.presses[i]));
    }
    const bool removed = c.outcomes.back() == SelectOutcome::Removed;
    EXPECT_EQ(game.Cards(model::SecondWaste()), removed ? pair : std::vector<model::CardCode>{});
}

INSTANTIATE_TEST_SUITE_P(EqualRanks, PairPress, testing::ValuesIn(PairCases),
                         [](const auto& info) { return info.param.name; });

std::vector<model::CardCode> TableauTops(EngineFixture& game) {
    std::vector<model::CardCode> tops;
    for (int slot = 0; slot < game.Table().shape.tableau; ++slot)
        tops.push_back(game.Table().piles.Top(model::Tableau(slot)));
    return tops;
}

TEST(MonteCarlo, PairsLeaveGapsUntilTheStockIsPressed) {
    EngineFixture game = PairsGame(NeighbourPairsGame);
    ASSERT_EQ(SelectCard(game.command, Card("9C")), SelectOutcome::Selected);
    ASSERT_EQ(SelectCard(game.command, Card("9D")), SelectOutcome::Removed);
    EXPECT_TRUE(game.Table().piles.Empty(model::Tableau(1)));
    EXPECT_TRUE(game.Table().piles.Empty(model::Tableau(5)));
    EXPECT_EQ(game.Table().piles.Size(model::Stock()), 3);
    const model::Table afterPair = game.Table();

    // The press closes the gaps in order and deals the stock's top cards, face up, into the end.
    ASSERT_TRUE(Perform(game.command, PlayAction{}));
    EXPECT_EQ(TableauTops(game), game.table.Codes("5H 5S KD 9S 5D AS KH 2H AC 8C"));
    EXPECT_FALSE(game.Table().IsFaceDown(Card("AC")));
    // Each moved card is found where it now lies.
    EXPECT_EQ(game.Table().PileOf(Card("5S")), model::Tableau(1));
    EXPECT_EQ(game.Table().PileOf(Card("2H")), model::Tableau(7));
    EXPECT_EQ(game.Cards(model::Stock()), game.table.Codes("7C"));
    EXPECT_EQ(game.Game().counters.moveCount, 2);
    const model::Table closedUp = game.Table();

    // One undo step each way.
    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table().piles, afterPair.piles);
    ASSERT_TRUE(RedoStep(game.command));
    EXPECT_EQ(game.Table().piles, closedUp.piles);
}

TEST(MonteCarlo, ThePressDropsASelectionBegun) {
    EngineFixture game = PairsGame(NeighbourPairsGame);
    ASSERT_EQ(SelectCard(game.command, Card("KD")), SelectOutcome::Selected);
    ASSERT_EQ(SelectCard(game.command, Card("KH")), SelectOutcome::Removed);
    ASSERT_EQ(SelectCard(game.command, Card("5H")), SelectOutcome::Selected);
    ASSERT_TRUE(Perform(game.command, PlayAction{}));
    EXPECT_TRUE(game.Table().selection.empty());
}

struct CloseUpCase {
    std::string name;
    std::vector<int> emptied; // tableau piles (from 1) emptied before the press
    bool stockEmpty;
    bool changes;
};

const CloseUpCase CloseUpCases[] = {
    {"NoSpaceAtAll", {}, false, false},
    {"SpacesAtTheEndWithAStock", {9, 10}, false, true},
    {"SpacesAtTheEndWithoutAStock", {9, 10}, true, false},
    {"GapBeforeCardsWithoutAStock", {1}, true, true},
    {"LastCardEmptiedWithoutAStock", {10}, true, false},
};

class CloseUp : public testing::TestWithParam<CloseUpCase> {};

TEST_P(CloseUp, RunsOnlyWhenItChangesTheTable) {
    const CloseUpCase& c = GetParam();
    EngineFixture game = PairsGame(NeighbourPairsGame);
    for (const int pile : c.emptied)
        game.table.Tableau(pile, "");
    if (c.stockEmpty)
        game.table.Stock("");
    const model::Table before = game.Table();
    EXPECT_EQ(MayConsolidate(game.Game()), c.changes);
    EXPECT_EQ(Perform(game.command, PlayAction{}), c.changes);
    EXPECT_EQ(game.Game().history.undo.size(), c.changes ? 1u : 0u);
    EXPECT_EQ(game.Game().counters.moveCount, c.changes ? 1 : 0);
    if (!c.changes)
        EXPECT_EQ(game.Table().piles, before.piles);
}

INSTANTIATE_TEST_SUITE_P(MonteCarlo, CloseUp, testing::ValuesIn(CloseUpCases),
                         [](const auto& info) { return info.param.name; });

TEST(SimpleCarlo, EachPairClosesUpTheSquareInTheSameMove) {
    EngineFixture game = PairsGame(ClosingUpPairsGame);
    const model::Table opening = game.Table();
    ASSERT_EQ(SelectCard(game.command, Card("5H")), SelectOutcome::Selected);
    ASSERT_EQ(SelectCard(game.command, Card("5S")), SelectOutcome::Removed);
    EXPECT_EQ(TableauTops(game), game.table.Codes("9C KD 9S 9D 5D AS KH 2H AC 8C"));
    EXPECT_EQ(game.Game().counters.moveCount, 1);
    ASSERT_EQ(game.Game().history.undo.size(), 1u);
    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table().piles, opening.piles);
}

TEST(SimplePairs, EachPlaceLeftIsFilledWhereItIs) {
    EngineFixture game = PairsGame(EqualPairsGame);
    game.table.AllPiles(Row::TableauEmptyRule, model::Slots::Tableau, -1);
    ASSERT_EQ(SelectCard(game.command, Card("5H")), SelectOutcome::Selected);
    ASSERT_EQ(SelectCard(game.command, Card("5S")), SelectOutcome::Removed);
    EXPECT_EQ(TableauTops(game), game.table.Codes("AC 9C 8C KD 9S 9D 5D AS KH 2H"));
    EXPECT_EQ(game.Game().counters.moveCount, 1);
}

TEST(EqualPairs, SearchPressesReachEachPairOnce) {
    EngineFixture game = PairsGame(NeighbourPairsGame);
    // Only touching pairs count, each begun from its lower code: 9C with 9D, KD with KH, 5D with
    // 5H and with 5S (across corners); never 5H with 5S nor 9S with either 9.
    std::vector<model::CardCode> expected = {
        std::min(Card("9C"), Card("9D")), std::min(Card("KD"), Card("KH")), std::min(Card("5H"), Card("5D")),
        std::min(Card("5S"), Card("5D"))};
    std::vector<model::CardCode> presses = SearchSelectPresses(game.Game());
    std::sort(expected.begin(), expected.end());
    std::sort(presses.begin(), presses.end());
    EXPECT_EQ(presses, expected);
}

} // namespace
} // namespace cw::engine
