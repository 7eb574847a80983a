#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/fixture.h"
#include "engine/stock.h"
#include "model/undo_history.h"

namespace cw::engine {
namespace {

namespace Row = model::Row;
using test::Card;
using test::TableFixture;

// Runs the stock's commands straight on the position, as the executor would, and notes what the
// stock press asked for.
class FakeCommands : public IStockCommands {
public:
    explicit FakeCommands(GameContext& context) : context_(context) {}

    bool ExecuteCommand(int n, std::string_view command) override {
        commands.emplace_back(command);
        if (const auto pile = model::ParsePileName(command); pile && pile->group != model::PileGroup::Stock) {
            context_.table.TakeCard(static_cast<CardCode>(n), model::FindMode::Remove);
            context_.table.AppendCard(*pile, static_cast<CardCode>(n), true);
            return true;
        }
        StockOutcome outcome;
        if (command == "Mazzo_Vis")
            outcome = TurnOrRedeal(context_);
        else if (command == "Mazzo_Redeal")
            outcome = Redeal(context_);
        else if (const auto deal = ParseDealCommand(command))
            outcome = DealFromStock(context_, *deal);
        messages.push_back(outcome.message);
        return outcome.changed;
    }
    void MergeNewestSteps(int n) override { merges.push_back(n); }
    void MarkStepEvent(int event) override { events.push_back(event); }

    std::vector<std::string> commands;
    std::vector<std::string> messages;
    std::vector<int> merges;
    std::vector<int> events;

private:
    GameContext& context_;
};

std::vector<CardCode> Codes(const TableFixture& fixture, const char* cards) {
    return fixture.Codes(cards);
}

bool AllFaceUp(const TableFixture& fixture, model::PileRef pile) {
    for (CardCode code : fixture.Cards(pile)) {
        if (fixture.context.table.IsFaceDown(code))
            return false;
    }
    return true;
}

// ----- turning and redealing -----

TEST(StockTurn, TurnsTurnCountCardsFaceUpInTurnOrder) {
    TableFixture fixture(4, 4, 0);
    fixture.Rule(Row::TurnCount, 3).Stock("#AC #2C #3C #4C");
    const StockOutcome outcome = TurnStock(fixture.context);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(fixture.Cards(model::Waste()), Codes(fixture, "4C 3C 2C"));
    EXPECT_EQ(fixture.Cards(model::Stock()), Codes(fixture, "AC"));
    EXPECT_TRUE(AllFaceUp(fixture, model::Waste()));
    ASSERT_EQ(outcome.flights.size(), 3u);
    EXPECT_EQ(outcome.flights[0], (CardFlight{Card("4C"), model::Stock(), model::Waste()}));
    EXPECT_EQ(outcome.sound, StockCue::Stock);

    EXPECT_EQ(TurnStock(fixture.context).flights.size(), 1u) << "the turn stops when the stock runs out";
    EXPECT_FALSE(TurnStock(fixture.context).changed);
}

TEST(StockTurn, SecondWasteAndTurnCountZero) {
    TableFixture fixture(0, 1, 0);
    fixture.Stock("AC 2C");
    EXPECT_TRUE(TurnOrRedeal(fixture.context, model::SecondWaste()).changed);
    EXPECT_EQ(fixture.Cards(model::SecondWaste()), Codes(fixture, "2C"));
    fixture.Rule(Row::TurnCount, 0);
    EXPECT_FALSE(TurnStock(fixture.context).changed);
}

TEST(StockTurn, GameSpecificTurns) {
    TableFixture fixture(0, 2, 0);
    fixture.Rule(Row::SpecialGameCode, 28).Stock("AC 2C 3C");
    const StockOutcome counted = TurnStock(fixture.context);
    EXPECT_TRUE(counted.runningCounterRaised);
    EXPECT_EQ(fixture.context.counters.runningCounter, 1);

    // Tableau deal value 12: each turn also deals a row.
    fixture.Rule(Row::SpecialGameCode, 0)
        .AllPiles(Row::StockDealsToTableau, 2, 12)
        .Stock("AC 2C 3C")
        .Waste("");
    const StockOutcome withRow = TurnStock(fixture.context);
    EXPECT_EQ(withRow.flights.size(), 3u);
    EXPECT_FALSE(withRow.runningCounterRaised);
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), Codes(fixture, "3C"));
    EXPECT_EQ(fixture.Cards(model::Tableau(1)), Codes(fixture, "2C"));
    EXPECT_EQ(fixture.Cards(model::Waste()), Codes(fixture, "AC"));
}

TEST(Redeal, ThreePassesThenTheStockStaysEmpty) {
    TableFixture fixture(4, 4, 0);
    fixture.Rule(Row::DealCount, 3).Rule(Row::TurnCount, 3).Stock("#AC #2C #3C #4C #5C #6C");
    const auto original = fixture.Cards(model::Stock());
    std::vector<std::string> texts;
    for (int pass = 1; pass <= 3; ++pass) {
        EXPECT_EQ(fixture.context.counters.passNumber, pass);
        texts.push_back(RedealText(fixture.context));
        while (!fixture.context.table.piles.Empty(model::Stock()))
            TurnOrRedeal(fixture.context);
        const StockOutcome redeal = TurnOrRedeal(fixture.context);
        EXPECT_EQ(redeal.changed, pass < 3) << pass;
        if (redeal.changed) {
            EXPECT_TRUE(redeal.newPass);
            EXPECT_EQ(fixture.Cards(model::Stock()), original) << "the cards come up in the same order";
            EXPECT_TRUE(fixture.context.table.IsFaceDown(Card("6C")));
            EXPECT_TRUE(fixture.context.table.piles.Empty(model::Waste()));
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0/2 redeals", "1/2 redeals", "2/2 redeals"}));
    EXPECT_EQ(fixture.context.counters.passNumber, 3);
    EXPECT_FALSE(PassesRemain(fixture.context));
    EXPECT_EQ(StockText(fixture.context), "");
}

TEST(Redeal, NeedsTwoCardsInTheWaste) {
    TableFixture fixture(0, 1, 0);
    fixture.Rule(Row::DealCount, -1).Waste("5C");
    EXPECT_FALSE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.context.counters.passNumber, 1);
    fixture.Waste("5C 6C");
    const StockOutcome outcome = Redeal(fixture.context);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(fixture.Cards(model::Stock()), Codes(fixture, "6C 5C"));
    ASSERT_EQ(outcome.flights.size(), 2u) << "one flight a card, the waste's top first";
    EXPECT_EQ(outcome.flights[0].card, Card("6C"));
    EXPECT_EQ(outcome.flights[1].card, Card("5C"));
    EXPECT_EQ(outcome.flights[1].from, model::Waste());
    EXPECT_EQ(outcome.flights[1].to, model::Stock());
}

TEST(Redeal, UnlimitedPassesNeverRunOut) {
    TableFixture fixture(0, 1, 0);
    fixture.Rule(Row::DealCount, -1).Stock("AC 2C");
    for (int i = 0; i < 10; ++i) {
        TurnOrRedeal(fixture.context);
        TurnOrRedeal(fixture.context);
        EXPECT_TRUE(TurnOrRedeal(fixture.context).changed);
    }
    EXPECT_EQ(fixture.context.counters.passNumber, 11);
    EXPECT_EQ(RedealText(fixture.context), "Unlimited redeals");
    EXPECT_EQ(RedealShortText(fixture.context), "Unlimited");
}

TEST(Redeal, FaceAndSoundFollowTheSettings) {
    TableFixture fixture(0, 1, 0);
    fixture.Rule(Row::DealCount, 2).Rule(Row::StockFaceDown, 0).Waste("5C 6C");
    fixture.context.status.Write(model::Status::RedealAnimation, "N");
    const StockOutcome outcome = Redeal(fixture.context);
    EXPECT_TRUE(AllFaceUp(fixture, model::Stock()));
    EXPECT_EQ(outcome.sound, StockCue::RedealWithoutAnimation);
    fixture.context.status.Write(model::Status::RedealAnimation, "Y");
    fixture.Rule(Row::DealCount, 3).Stock("").Waste("7C 8C");
    EXPECT_EQ(Redeal(fixture.context).sound, StockCue::Redeal);
}

TEST(Redeal, ModesWithoutAProcedureDoNothing) {
    TableFixture fixture(0, 1, 0);
    fixture.Rule(Row::DealCount, 3).Rule(Row::RedealMode, 18).Waste("5C 6C");
    EXPECT_FALSE(Redeal(fixture.context).changed);
    EXPECT_EQ(fixture.context.counters.passNumber, 1);
    EXPECT_EQ(fixture.Cards(model::Waste()), Codes(fixture, "5C 6C"));
}

TEST(Redeal, GamesKeepingTheBaseCardDropItFromFoundationOne) {
    TableFixture fixture(1, 1, 0);
    fixture.Rule(Row::SpecialGameCode, 4).Rule(Row::DealCount, 2).Foundation(1, "9C 5H").Waste("2C 5H");
    Redeal(fixture.context);
    EXPECT_EQ(fixture.Cards(model::Foundation(0)), Codes(fixture, "9C"));
}

TEST(RedealTexts, WordTheDealCount) {
    TableFixture fixture(0, 1, 0);
    const auto texts = [&](int dealCount) {
        fixture.Rule(Row::DealCount, dealCount);
        return RedealShortText(fixture.context) + "|" + RedealText(fixture.context);
    };
    EXPECT_EQ(texts(0), "none|No redeal");
    EXPECT_EQ(texts(1), "0/0|0/0 redeals");
    fixture.Pass(2);
    EXPECT_EQ(texts(4), "1/3|1/3 redeals");
}

TEST(StockTexts, DescribeTheClick) {
    TableFixture fixture(0, 2, 2);
    fixture.Stock("AC").Rule(Row::StockClickMode, 1);
    EXPECT_EQ(StockText(fixture.context), "Click to turn up one card at a time to the waste");
    fixture.Rule(Row::TurnCount, 3);
    EXPECT_EQ(StockText(fixture.context), "Click to turn up 3 cards at a time to the waste");
    fixture.Rule(Row::TurnCount, 0);
    EXPECT_EQ(StockText(fixture.context), "");
    fixture.Rule(Row::StockClickMode, 0).PileRule(Row::StockDealsToReserves, 1, 1);
    EXPECT_EQ(StockText(fixture.context), "Click to deal a new row of cards to the reserve");
    fixture.PileRule(Row::StockDealsToTableau, 1, 1);
    EXPECT_EQ(StockText(fixture.context), "Click to deal a new row of cards to the tableau");
    fixture.Stock("").Rule(Row::DealCount, 2);
    EXPECT_EQ(StockText(fixture.context), "Click to redeal");
}

// ----- dealing from the stock -----

TEST(StockDeal, TableauDealValuesChooseThePilesAndFaces) {
    TableFixture fixture(0, 5, 0);
    fixture.Stock("AC 2C 3C 4C 5C 6C").Tableau(4, "KH");
    const int values[] = {1, 7, 6, 7, 0};
    for (int p = 1; p <= 5; ++p)
        fixture.PileRule(Row::StockDealsToTableau, p, values[p - 1]);
    const StockOutcome outcome = DealFromStock(fixture.context, {DealCommand::Kind::Tableaus, 0});
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.sound, StockCue::Shuffle);
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), Codes(fixture, "6C"));
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(1))) << "value 7 skips an empty pile";
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), Codes(fixture, "5C"));
    EXPECT_TRUE(fixture.context.table.IsFaceDown(Card("5C"))) << "value 6 deals face down";
    EXPECT_EQ(fixture.Cards(model::Tableau(3)), Codes(fixture, "KH 4C"));
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(4)));
    EXPECT_EQ(fixture.Cards(model::Stock()), Codes(fixture, "AC 2C 3C"));

    EXPECT_TRUE(DealFromStock(fixture.context, {DealCommand::Kind::TableausLast, 0}).changed);
    EXPECT_EQ(fixture.Cards(model::Tableau(1)), Codes(fixture, "2C")) << "every pile";
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), Codes(fixture, "5C AC"));
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(4))) << "until the stock ran out";
    EXPECT_FALSE(DealFromStock(fixture.context, {DealCommand::Kind::Tableaus, 0}).changed);
}

TEST(StockDeal, FillTableausFillsTheLowestEmptyPilesFirst) {
    TableFixture fixture(0, 4, 0);
    fixture.Stock("AC 2C").Tableau(2, "KH");
    EXPECT_TRUE(DealFromStock(fixture.context, *ParseDealCommand("Fill_Tableaus")).changed);
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), Codes(fixture, "2C"));
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), Codes(fixture, "AC"));
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(3)));
}

TEST(StockDeal, OnePileCommandsAndTheSerpentinePlaceholder) {
    TableFixture fixture(0, 3, 2);
    fixture.Stock("AC 2C 3C")
        .PileRule(Row::StockDealsToTableau, 3, 1)
        .PileRule(Row::StockDealsToReserves, 2, 1);
    EXPECT_TRUE(DealFromStock(fixture.context, *ParseDealCommand("Add_Tableau_03")).changed);
    EXPECT_FALSE(DealFromStock(fixture.context, *ParseDealCommand("Add_Tableau_02")).changed)
        << "pile 2 has no deal value";
    EXPECT_TRUE(DealFromStock(fixture.context, *ParseDealCommand("Add_Reserve_2")).changed);
    EXPECT_EQ(fixture.Cards(model::Reserve(1)), Codes(fixture, "2C"));
    fixture.Rule(Row::TableauFan, 8);
    DealFromStock(fixture.context, *ParseDealCommand("Add_Tableau_03"));
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), (std::vector<CardCode>{model::Card::Placeholder}));
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), Codes(fixture, "3C AC"));
}

TEST(StockDeal, ThreeStepReserveDealShrinksEachPassAndWaitsForGaps) {
    TableFixture fixture(0, 2, 4);
    fixture.Rule(Row::RedealMode, 18).AllPiles(Row::StockDealsToReserves, 4, 1);
    fixture.Stock("AC 2C 3C 4C 5C 6C 7C 8C").Tableau(1, "KH").Tableau(2, "KS");
    const DealCommand reserves{DealCommand::Kind::Reserves, 0};
    const auto dealtTo = [&] {
        std::vector<int> sizes;
        for (int r = 0; r < 4; ++r)
            sizes.push_back(fixture.context.table.piles.Size(model::Reserve(r)));
        return sizes;
    };
    DealFromStock(fixture.context, reserves);
    EXPECT_EQ(dealtTo(), (std::vector<int>{1, 1, 1, 0}));
    fixture.Pass(2);
    DealFromStock(fixture.context, reserves);
    EXPECT_EQ(dealtTo(), (std::vector<int>{2, 2, 1, 0}));
    fixture.Pass(3).Tableau(2, "");
    const StockOutcome refused = DealFromStock(fixture.context, reserves);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.message, "Fill in any gaps in the tableau before dealing.");
    fixture.Tableau(2, "KS");
    DealFromStock(fixture.context, reserves);
    EXPECT_EQ(dealtTo(), (std::vector<int>{3, 2, 1, 0}));
}

TEST(StockDeal, FaceDownReserveRowsTurnUpWhenTheStockRunsOut) {
    TableFixture fixture(0, 1, 2);
    fixture.Rule(Row::DealCount, 2).AllPiles(Row::StockDealsToReserves, 2, 5).Stock("AC 2C 3C");
    const DealCommand reserves{DealCommand::Kind::Reserves, 0};
    DealFromStock(fixture.context, reserves);
    EXPECT_TRUE(fixture.context.table.IsFaceDown(Card("3C")));
    DealFromStock(fixture.context, reserves);
    EXPECT_TRUE(AllFaceUp(fixture, model::Reserve(0)));
    EXPECT_TRUE(AllFaceUp(fixture, model::Reserve(1)));

    fixture.Stock("4C").Pass(2);
    EXPECT_FALSE(DealFromStock(fixture.context, reserves).changed) << "no reserve rows in the last pass";
}

TEST(StockDeal, CommandNamesRoundTrip) {
    for (const char* name : {"Add_Tableaus", "Add_Tableaus_Last", "Add_Tableau_07", "Fill_Tableaus",
                             "Add_Reserves", "Add_Reserve_3"}) {
        const auto command = ParseDealCommand(name);
        ASSERT_TRUE(command) << name;
        EXPECT_EQ(DealCommandName(*command), name);
    }
    for (const char* name :
         {"Add_Tableau_", "Add_Tableau_x", "Add_Tableau_41", "Add_Reserve_0", "Mazzo_Vis", "Fila01"})
        EXPECT_FALSE(ParseDealCommand(name)) << name;
}

// ----- the stock press -----

TEST(StockPress, WasteTurnRuleDecidesWhetherAClickTurns) {
    TableFixture fixture(0, 1, 0);
    fixture.Rule(Row::StockClickMode, 1).Rule(Row::WasteTurnRule, 1).Stock("AC 2C 3C").Waste("9C");
    FakeCommands commands(fixture.context);
    EXPECT_FALSE(StockPress(fixture.context, commands).changed);
    fixture.Waste("");
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(fixture.Cards(model::Waste()), Codes(fixture, "3C"));

    fixture.Rule(Row::WasteTurnRule, 2).Pass(2);
    EXPECT_FALSE(StockPress(fixture.context, commands).changed);
    fixture.Pass(3);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    fixture.Rule(Row::WasteTurnRule, 0);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Mazzo_Vis", "Mazzo_Vis", "Mazzo_Vis"}));
}

TEST(StockPress, RedealsWaitForTheRelease) {
    TableFixture fixture(0, 1, 0);
    fixture.Rule(Row::StockClickMode, 1).Rule(Row::DealCount, 2).Waste("AC 2C");
    FakeCommands commands(fixture.context);
    const StockPressResult turning = StockPress(fixture.context, commands);
    EXPECT_TRUE(turning.redealOnRelease);
    EXPECT_FALSE(turning.changed);
    EXPECT_TRUE(commands.commands.empty());
    EXPECT_EQ(StockReleaseCommand(fixture.context), "Mazzo_Vis");
    EXPECT_FALSE(StockButtonSpot(fixture.context)) << "the button shows only on an empty spot";
    fixture.Waste("");
    EXPECT_EQ(StockButtonSpot(fixture.context), model::Waste());

    fixture.Rule(Row::StockClickMode, 0).Rule(Row::RedealMode, 3).Rule(Row::StockDealsOnClick, 1);
    EXPECT_TRUE(StockPress(fixture.context, commands).redealOnRelease);
    EXPECT_EQ(StockReleaseCommand(fixture.context), "Mazzo_Redeal");
    EXPECT_EQ(StockButtonSpot(fixture.context), model::Stock());
    fixture.Rule(Row::RedealMode, 6).Stock("5C");
    EXPECT_TRUE(StockPress(fixture.context, commands).redealOnRelease)
        << "mode 6 redeals with cards in the stock";
    EXPECT_FALSE(StockButtonSpot(fixture.context));
}

TEST(StockPress, RowDealsAndTheirRefusals) {
    TableFixture fixture(0, 3, 2);
    fixture.Rule(Row::DealCount, 2)
        .Stock("AC 2C 3C 4C 5C 6C 7C 8C 9C")
        .PileRule(Row::StockDealsToTableau, 1, 1);
    fixture.AllPiles(Row::StockDealsToReserves, 2, 5);
    FakeCommands commands(fixture.context);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Add_Tableaus", "Add_Reserves"}));
    EXPECT_EQ(commands.merges, (std::vector<int>{1}));

    // Value 2: only when every pile holds a card.
    fixture.PileRule(Row::StockDealsToTableau, 1, 2).AllPiles(Row::StockDealsToReserves, 2, 0).Tableau(3, "");
    commands.commands.clear();
    const StockPressResult refused = StockPress(fixture.context, commands);
    EXPECT_EQ(refused.message, "Fill in any gaps in the tableau before dealing.");
    EXPECT_TRUE(commands.commands.empty());
    EXPECT_TRUE(StockDealWaitsForFullTableau(fixture.context))
        << "what the solver is told must match the press";
    fixture.PileRule(Row::StockDealsToTableau, 1, 1);
    EXPECT_FALSE(StockDealWaitsForFullTableau(fixture.context));
    fixture.PileRule(Row::StockDealsToTableau, 1, 2);
    fixture.Tableau(2, "KS").Tableau(3, "KH");
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Tableau(0)), 2);
}

TEST(StockPress, ReserveModes) {
    TableFixture fixture(0, 2, 3);
    fixture.PileRule(Row::StockDealsToReserves, 1, 3).Stock("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C");
    FakeCommands commands(fixture.context);
    StockPress(fixture.context, commands);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Add_Reserves", "Add_Reserves"}));
    EXPECT_EQ(commands.merges, (std::vector<int>{1}));
    fixture.Stock("AD 2D 3D 4D 5D 6D 7D 8D");
    commands.commands.clear();
    StockPress(fixture.context, commands);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Add_Tableaus_Last"}));

    // Mode 4: three cards a click, to reserve 1 and 2 by turns, as one step.
    fixture.AllPiles(Row::StockDealsToReserves, 3, 4).Stock("AS 2S 3S 4S 5S 6S 7S");
    for (int r = 1; r <= 3; ++r)
        fixture.Reserve(r, "");
    FakeCommands inTurn(fixture.context);
    StockPress(fixture.context, inTurn);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Reserve(0)), 3);
    EXPECT_EQ(inTurn.merges, (std::vector<int>{2}));
    EXPECT_EQ(inTurn.events, (std::vector<int>{model::UndoEvent::RunningCounterRaised}));
    EXPECT_EQ(fixture.context.counters.runningCounter, 1);
    StockPress(fixture.context, inTurn);
    StockPress(fixture.context, inTurn);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Reserve(1)), 3);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Reserve(0)), 4) << "the last card of the stock";
    EXPECT_EQ(fixture.context.counters.runningCounter, 3);
}

TEST(StockPress, TopsUpPilesToThreeRedealingWhenTheStockRunsOut) {
    TableFixture fixture(0, 3, 0);
    fixture.Rule(Row::StockClickMode, 1).Rule(Row::DealCount, 2).AllPiles(Row::StockDealsToTableau, 3, 9);
    fixture.Stock("AC 2C 3C").Waste("4C 5C").Tableau(2, "KH").Tableau(3, "KS QS JS");
    FakeCommands commands(fixture.context);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Tableau(0)), 3);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Tableau(1)), 3);
    EXPECT_EQ(fixture.context.counters.passNumber, 2);
    EXPECT_EQ(commands.commands,
              (std::vector<std::string>{"Add_Tableau_01", "Add_Tableau_01", "Add_Tableau_01", "Mazzo_Vis",
                                        "Add_Tableau_02", "Add_Tableau_02"}));
    EXPECT_EQ(commands.merges, (std::vector<int>{5}));

    // Nothing to top up: the click turns a card.
    fixture.Stock("9D");
    commands.commands.clear();
    StockPress(fixture.context, commands);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Mazzo_Vis"}));
    EXPECT_EQ(fixture.Cards(model::Waste()), Codes(fixture, "9D"));
}

TEST(StockPress, TopUpStopsWhenTheRedealIsRefused) {
    TableFixture fixture(0, 2, 0);
    fixture.Rule(Row::StockClickMode, 1).Rule(Row::DealCount, 1).AllPiles(Row::StockDealsToTableau, 2, 9);
    fixture.Stock("AC").Waste("4C 5C");
    FakeCommands commands(fixture.context);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(fixture.context.table.piles.Size(model::Tableau(0)), 1);
    EXPECT_TRUE(fixture.context.table.piles.Empty(model::Tableau(1)));
}

TEST(StockPress, ThreeRowsThenTurning) {
    TableFixture fixture(0, 2, 0);
    fixture.Rule(Row::StockClickMode, 1).AllPiles(Row::StockDealsToTableau, 2, 15).Stock("AC 2C 3C 4C 5C");
    FakeCommands commands(fixture.context);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(commands.events, (std::vector<int>{model::UndoEvent::RunningCounterRaised}));
    fixture.context.history.undo.assign(3,
                                        model::StepSnapshot{{}, {}, model::UndoEvent::RunningCounterRaised});
    commands.commands.clear();
    StockPress(fixture.context, commands);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Mazzo_Vis"}));
}

TEST(StockPress, SelectedPilesGetACardEach) {
    TableFixture fixture(0, 4, 0);
    fixture.PileRule(Row::StockDealsToTableau, 1, 8)
        .PileRule(Row::StockDealsToTableau, 3, 8)
        .Stock("AC 2C 3C");
    FakeCommands commands(fixture.context);
    const StockPressResult result = StockPress(fixture.context, commands);
    EXPECT_EQ(result.sound, StockCue::Shuffle);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Add_Tableau_01", "Add_Tableau_03"}));
    EXPECT_EQ(fixture.Cards(model::Tableau(2)), Codes(fixture, "2C"));
}

TEST(StockPress, GamesThatWantTheTableauFilledFirst) {
    TableFixture fixture(0, 3, 0);
    fixture.Rule(Row::SpecialGameCode, 49).PileRule(Row::StockDealsToTableau, 1, 1).Stock("AC 2C 3C");
    fixture.Tableau(1, "KH");
    FakeCommands commands(fixture.context);
    EXPECT_EQ(StockPress(fixture.context, commands).message,
              "You must fill any space(s) on the foundations before dealing new cards to the reserve.");
    fixture.Tableau(2, "KS");
    EXPECT_TRUE(StockPress(fixture.context, commands).changed) << "the last pile may stay empty";
    fixture.Rule(Row::SpecialGameCode, 51).Tableau(1, "").Tableau(2, "").Tableau(3, "");
    EXPECT_EQ(StockPress(fixture.context, commands).message,
              "You must fill any space on the tableau before dealing.");
}

TEST(StockPress, TurnsOntoTheFoundationUntilTheStockIsOut) {
    TableFixture fixture(1, 2, 0);
    fixture.Rule(Row::StockClickMode, 2).Foundation(1, "5H").Stock("#9C #KD");
    FakeCommands commands(fixture.context);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_TRUE(StockPress(fixture.context, commands).changed);
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Dest01", "Dest01"}));
    EXPECT_EQ(fixture.Cards(model::Foundation(0)), Codes(fixture, "5H KD 9C"));
    EXPECT_FALSE(fixture.context.table.IsFaceDown(Card("9C")));
    const StockPressResult spent = StockPress(fixture.context, commands);
    EXPECT_FALSE(spent.changed);
    EXPECT_FALSE(spent.redealOnRelease);
    EXPECT_EQ(commands.commands.size(), 2u);
}

// ----- the Draw -----

TEST(Draw, OncePerGameInTheLastPass) {
    TableFixture fixture(0, 2, 0);
    fixture.Rule(Row::GroupSizeLimit, -17).Tableau(1, "9H 5C 7D");
    FakeCommands commands(fixture.context);
    EXPECT_EQ(TryDraw(fixture.context, commands, Card("7D")).kind, DrawResult::Kind::PickUp);
    const DrawResult early = TryDraw(fixture.context, commands, Card("5C"));
    EXPECT_EQ(early.kind, DrawResult::Kind::Refused);
    EXPECT_EQ(early.message, "The Draw is allowed after the last Redeal.");
    fixture.Pass(3);
    EXPECT_EQ(TryDraw(fixture.context, commands, Card("5C")).kind, DrawResult::Kind::Drawn);
    EXPECT_EQ(fixture.Cards(model::Tableau(0)), Codes(fixture, "9H 7D 5C"));
    EXPECT_EQ(commands.commands, (std::vector<std::string>{"Fila01"}));
    EXPECT_EQ(commands.events, (std::vector<int>{model::UndoEvent::GameFlagSet}));
    EXPECT_EQ(fixture.context.mainGame.Slot(model::MainGameSlot::StateWord1), 1);
    EXPECT_EQ(TryDraw(fixture.context, commands, Card("9H")).message, "Only one Draw is permitted.");
}

} // namespace
} // namespace cw::engine
