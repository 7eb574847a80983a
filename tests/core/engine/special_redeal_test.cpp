#include <gtest/gtest.h>

#include <string>

#include "core/engine/engine_fixture.h"
#include "engine/executor.h"
#include "engine/gathering_redeal.h"
#include "engine/undo_log.h"

namespace cw::engine {
namespace {

namespace Row = model::Row;
using test::Card;
using test::EngineFixture;
using test::TableFixture;

// Cards a, b, c ... stand for the codes 1, 2, 3 ...
std::string MixOf(std::string_view letters) {
    std::vector<CardCode> gathered;
    for (char letter : letters)
        gathered.push_back(static_cast<CardCode>(letter - 'a' + 1));
    std::string mixed;
    for (CardCode card : MixGathered(gathered))
        mixed += static_cast<char>('a' + card - 1);
    return mixed;
}

TEST(MixGathered, FollowsTheFixedSteps) {
    EXPECT_EQ(MixOf("abcde"), "cabde");
    EXPECT_EQ(MixOf("abcdefghij"), "fiadbgcjeh");
    EXPECT_EQ(MixOf("a"), "a");
    EXPECT_EQ(MixOf(""), "");
}

// Three piles dealt two cards each, only the top card face up, two redeals.
TableFixture ThreePilesOfTwo(int mode) {
    TableFixture fixture(4, 3, 1);
    fixture.Rule(Row::RedealMode, mode)
        .Rule(Row::DealCount, 3)
        .AllPiles(Row::TableauDealCount, 3, 2)
        .AllPiles(Row::TableauFaceUpCount, 3, 1)
        .Tableau(1, "#5C 6C")
        .Tableau(2, "7C")
        .Tableau(3, "#8C #9C 10C");
    return fixture;
}

std::string Piles(const TableFixture& fixture) {
    std::string text;
    for (int p = 1; p <= 3; ++p) {
        for (CardCode card : fixture.Cards(model::Tableau(p - 1)))
            text += (fixture.context.table.IsFaceDown(card) ? "#" : "") + std::to_string(card) + " ";
        text += "| ";
    }
    return text;
}

std::string Expected(std::initializer_list<std::string_view> piles) {
    TableFixture expected(4, 3, 1);
    int p = 0;
    for (std::string_view cards : piles)
        expected.Tableau(++p, cards);
    return Piles(expected);
}

// Gathered deepest row first, last pile first: 10C 9C 6C 8C 7C 5C; mixed: 8C 10C 9C 5C 6C 7C.
TEST(GatheringRedeal, DealsTheMixBackPileByPileOrOneCardAtATime) {
    struct Case {
        int mode;
        std::initializer_list<std::string_view> piles;
    } const cases[] = {
        {2, {"#8C 10C", "#9C 5C", "#6C 7C"}},
        {1, {"#8C 5C", "#10C 6C", "#9C 7C"}},
    };
    for (const Case& c : cases) {
        TableFixture fixture = ThreePilesOfTwo(c.mode);
        const StockOutcome outcome = Redeal(fixture.context);
        EXPECT_TRUE(outcome.changed) << c.mode;
        EXPECT_TRUE(outcome.newPass) << c.mode;
        EXPECT_EQ(fixture.context.counters.passNumber, 2) << c.mode;
        EXPECT_EQ(Piles(fixture), Expected(c.piles)) << c.mode;
        EXPECT_TRUE(fixture.context.table.piles.Empty(model::Stock())) << c.mode;
        ASSERT_EQ(outcome.flights.size(), 12u) << c.mode;
        EXPECT_EQ(outcome.flights.front(), (CardFlight{Card("10C"), model::Tableau(2), model::Stock()}));
        EXPECT_EQ(outcome.flights[6], (CardFlight{Card("8C"), model::Stock(), model::Tableau(0)}));
    }
}

// Modes 21 and 22 take the piles up in order, each from its bottom card, and deal them back unmixed.
TEST(GatheringRedeal, UnmixedModesKeepTheColumnsInOrder) {
    struct Case {
        int mode;
        std::initializer_list<std::string_view> piles;
    } const cases[] = {
        {21, {"#5C 6C", "#7C 8C", "#9C 10C"}},
        {22, {"#5C 8C", "#6C 9C", "#7C 10C"}},
    };
    for (const Case& c : cases) {
        TableFixture fixture = ThreePilesOfTwo(c.mode);
        const StockOutcome outcome = Redeal(fixture.context);
        EXPECT_TRUE(outcome.changed) << c.mode;
        EXPECT_EQ(fixture.context.counters.passNumber, 2) << c.mode;
        EXPECT_EQ(Piles(fixture), Expected(c.piles)) << c.mode;
        EXPECT_TRUE(fixture.context.table.piles.Empty(model::Stock())) << c.mode;
        ASSERT_EQ(outcome.flights.size(), 12u) << c.mode;
        EXPECT_EQ(outcome.flights.front(), (CardFlight{Card("5C"), model::Tableau(0), model::Stock()}));
    }
    // Fewer cards than the piles' counts leave the last piles short, not the first.
    TableFixture emptied = ThreePilesOfTwo(21);
    emptied.Tableau(1, "").Tableau(2, "");
    ASSERT_TRUE(Redeal(emptied.context).changed);
    EXPECT_EQ(Piles(emptied), Expected({"#8C 9C", "10C", ""}));
}

TEST(GatheringRedeal, FewerCardsLeaveTheLastPilesShortAndPassesRunOut) {
    TableFixture fixture = ThreePilesOfTwo(2);
    fixture.Tableau(3, "");
    // Gathered 6C 7C 5C, mixed 7C 6C 5C.
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(Piles(fixture), Expected({"#7C 6C", "5C", ""}));
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.context.counters.passNumber, 3);
    const model::Table before = fixture.context.table;
    EXPECT_FALSE(Redeal(fixture.context).changed) << "two redeals only";
    EXPECT_EQ(fixture.context.table, before);
}

TEST(GatheringRedeal, ModesChooseWhatIsGathered) {
    // Mode 8 takes only the top four cards of a pile; the cards below stay.
    TableFixture topFour(4, 1, 0);
    topFour.Rule(Row::RedealMode, 8)
        .Rule(Row::DealCount, 2)
        .PileRule(Row::TableauDealCount, 1, 6)
        .PileRule(Row::TableauFaceUpCount, 1, 6)
        .Tableau(1, "AC 2C 3C 4C 5C 6C");
    ASSERT_TRUE(Redeal(topFour.context).changed);
    // Gathered 6C 5C 4C 3C, mixed 4C 6C 5C 3C.
    EXPECT_EQ(topFour.Cards(model::Tableau(0)), topFour.Codes("AC 2C 4C 6C 5C 3C"));

    // Mode 10 takes the waste after the tableau, from its top card down.
    TableFixture withWaste(4, 1, 0);
    withWaste.Rule(Row::RedealMode, 10)
        .Rule(Row::DealCount, 2)
        .PileRule(Row::TableauDealCount, 1, 2)
        .PileRule(Row::TableauFaceUpCount, 1, 2)
        .Tableau(1, "AC")
        .Waste("2C 3C");
    ASSERT_TRUE(Redeal(withWaste.context).changed);
    // Gathered AC 3C 2C, mixed 3C AC 2C: two go back, the last waits in the stock.
    EXPECT_EQ(withWaste.Cards(model::Tableau(0)), withWaste.Codes("3C AC"));
    EXPECT_EQ(withWaste.Cards(model::Stock()), withWaste.Codes("2C"));
    EXPECT_TRUE(withWaste.context.table.piles.Empty(model::Waste()));

    // Mode 6 runs with cards in the stock, gathers into the waste and puts the Aces first.
    TableFixture acesFirst(4, 2, 0);
    acesFirst.Rule(Row::RedealMode, 6)
        .Rule(Row::DealCount, 2)
        .AllPiles(Row::TableauDealCount, 2, 2)
        .AllPiles(Row::TableauFaceUpCount, 2, 2)
        .Stock("#KS")
        .Tableau(1, "5D AD")
        .Tableau(2, "7D AS");
    ASSERT_TRUE(Redeal(acesFirst.context).changed);
    // Gathered AS AD 7D 5D, mixed 7D AS AD 5D, Aces first: AS AD 7D 5D, one card a pass.
    EXPECT_EQ(acesFirst.Cards(model::Tableau(0)), acesFirst.Codes("AS 7D"));
    EXPECT_EQ(acesFirst.Cards(model::Tableau(1)), acesFirst.Codes("AD 5D"));
    EXPECT_EQ(acesFirst.Cards(model::Stock()), acesFirst.Codes("KS"));
}

TEST(GatheringRedeal, TheSameTableGivesTheSameRedeal) {
    TableFixture first = ThreePilesOfTwo(2);
    TableFixture second = ThreePilesOfTwo(2);
    Redeal(first.context);
    Redeal(second.context);
    EXPECT_EQ(first.context.table, second.context.table);
}

TEST(OwnRedeals, BottomCardsComeUpToTheTop) {
    TableFixture fixture(4, 3, 0);
    fixture.Rule(Row::RedealMode, 7).Rule(Row::DealCount, 2).Tableau(1, "#5C #6C 7C").Tableau(2, "8C");
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(Piles(fixture), Expected({"#6C 7C 5C", "8C", ""}));
}

TEST(OwnRedeals, SowingSkipsEmptyPilesAndCountsThemAsPasses) {
    TableFixture fixture(4, 3, 0);
    fixture.Rule(Row::RedealMode, 13).Rule(Row::DealCount, -1).Tableau(2, "5C 6C 7C 8C").Tableau(3, "9C");
    // Pass 2 points at pile 1, which is empty: pile 2 is sown and the pass becomes 3.
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.context.counters.passNumber, 3);
    EXPECT_EQ(Piles(fixture), Expected({"5C", "8C 6C", "9C 7C"}));
    // Pass 4 points at pile 3.
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.context.counters.passNumber, 4);
    EXPECT_EQ(Piles(fixture), Expected({"5C 9C", "8C 6C", "7C"}));
    // Pass 5 points beyond the last pile: only the pass moves on.
    const model::Table before = fixture.context.table;
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.context.counters.passNumber, 6);
    EXPECT_EQ(fixture.context.table, before);
}

TEST(OwnRedeals, SweepsAlternateAndStopAtOnePile) {
    TableFixture fixture(4, 8, 0);
    fixture.Rule(Row::RedealMode, 19).Rule(Row::DealCount, -1).Tableau(1, "5C 6C").Tableau(3, "7C 8C");
    // The first sweep goes forward: 6C under pile 2, which then gives it on under pile 3; the 8C
    // this exposes travels on to pile 8.
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), fixture.Codes("5C"));
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(1)));
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), fixture.Codes("6C 7C"));
    EXPECT_EQ(fixture.Cards(model::Tableau(7)), fixture.Codes("8C"));
    // The second goes backward, from pile 8 down to pile 2.
    ASSERT_TRUE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), fixture.Codes("7C 5C"));
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), fixture.Codes("8C 6C"));
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(7)));

    TableFixture onePile(4, 8, 0);
    onePile.Rule(Row::RedealMode, 19).Rule(Row::DealCount, -1).Tableau(4, "5C 6C");
    const StockOutcome outcome = Redeal(onePile.context);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.message, "Only one pile left.  There are no more redeals.");
    EXPECT_EQ(onePile.context.counters.passNumber, 1);
}

// A gathering game in play: the redeal is one step that undo takes back whole.
struct RedealGame : EngineFixture {
    explicit RedealGame(int mode) : EngineFixture(ThreePilesOfTwo(mode)) { opening = Table(); }
    model::Table opening;
};

TEST(SpecialRedealSteps, UndoAndRedoTakeTheWholeRedeal) {
    RedealGame game(2);
    ASSERT_TRUE(ExecuteCommand(game.command, 0, "Mazzo_Redeal"));
    const model::Table redealt = game.Table();
    ASSERT_NE(redealt, game.opening);
    ASSERT_EQ(game.Game().history.undo.size(), 1u);
    EXPECT_EQ(game.Game().history.undo.back().event, model::UndoEvent::NewPass);

    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table(), game.opening);
    EXPECT_EQ(game.Game().counters.passNumber, 1);
    ASSERT_TRUE(RedoStep(game.command));
    EXPECT_EQ(game.Table(), redealt);
    EXPECT_EQ(game.Game().counters.passNumber, 2);
}

// One sowing deals its cards one by one over the tableau, several flights in one step: undo brings
// the table back whole, and redo sows it again.
TEST(SpecialRedealSteps, UndoTakesBackAWholeSowing) {
    EngineFixture game(TableFixture(4, 4, 0));
    game.table.Rule(Row::RedealMode, 13)
        .Rule(Row::DealCount, -1)
        .Tableau(1, "#4C 5C 6C 7C 8C")
        .Tableau(3, "#9C 10C");
    const model::Table opening = game.Table();
    ASSERT_TRUE(ExecuteCommand(game.command, 0, "Mazzo_Redeal"));
    const model::Table sown = game.Table();
    // 4C 5C 6C 7C go to piles 1, 2, 3, 4 in turn, the 4C turned up; pile 1 keeps its top card.
    ASSERT_EQ(game.Cards(model::Tableau(0)), game.table.Codes("8C 4C"));
    ASSERT_EQ(game.Cards(model::Tableau(2)), game.table.Codes("9C 10C 6C"));
    ASSERT_FALSE(game.Table().IsFaceDown(game.table.Codes("4C").front()));
    ASSERT_EQ(game.Game().history.undo.size(), 1u);

    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table(), opening);
    EXPECT_EQ(game.Game().counters.passNumber, 1);
    ASSERT_TRUE(RedoStep(game.command));
    EXPECT_EQ(game.Table(), sown);
    EXPECT_EQ(game.Game().counters.passNumber, 2);
}

// A sowing that passes over empty piles begins several passes in one step; undo takes them all back.
TEST(SpecialRedealSteps, UndoOfASowingOverEmptyPilesRestoresThePass) {
    EngineFixture game(TableFixture(4, 4, 0));
    game.table.Rule(Row::RedealMode, 13)
        .Rule(Row::DealCount, -1)
        .Pass(2)
        .Tableau(1, "8C")
        .Tableau(3, "#9C 10C JC");
    const model::Table opening = game.Table();
    ASSERT_TRUE(ExecuteCommand(game.command, 0, "Mazzo_Redeal"));
    ASSERT_EQ(game.Cards(model::Tableau(2)), game.table.Codes("JC")) << "pile 2 is empty, so pile 3 is sown";
    const int sownPass = game.Game().counters.passNumber;
    ASSERT_EQ(sownPass, 4);

    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table(), opening);
    EXPECT_EQ(game.Game().counters.passNumber, 2);
    ASSERT_TRUE(RedoStep(game.command));
    EXPECT_EQ(game.Game().counters.passNumber, sownPass);
    EXPECT_EQ(model::PassesBegunBy(game.Game().history.undo.back().event), 2) << "redo keeps the event";
}

TEST(SpecialRedealSteps, WasteToReservesOncePerGameAndNotAPass) {
    EngineFixture game(TableFixture(4, 1, 8));
    game.table.Rule(Row::RedealMode, 20).Rule(Row::DealCount, 2).Waste("AC 2C 3C").Reserve(1, "KD");
    const model::Table opening = game.Table();
    ASSERT_TRUE(ExecuteCommand(game.command, 0, "Mazzo_Redeal"));
    EXPECT_EQ(game.Cards(model::Reserve(0)), game.table.Codes("KD AC"));
    EXPECT_EQ(game.Cards(model::Reserve(2)), game.table.Codes("3C"));
    EXPECT_EQ(game.Game().counters.passNumber, 1);
    EXPECT_EQ(game.Game().history.undo.back().event, model::UndoEvent::GameFlagSet);

    game.table.Waste("4C");
    EXPECT_FALSE(ExecuteCommand(game.command, 0, "Mazzo_Redeal")) << "once a game";
    game.table.Waste("");

    ASSERT_TRUE(UndoStep(game.command));
    EXPECT_EQ(game.Table(), opening);
    EXPECT_EQ(game.Game().mainGame.Slot(model::MainGameSlot::StateWord1), 0);
    EXPECT_TRUE(ExecuteCommand(game.command, 0, "Mazzo_Redeal")) << "the undone step no longer counts";
}

} // namespace
} // namespace cw::engine
