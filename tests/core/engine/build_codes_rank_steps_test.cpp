#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/engine/fixture.h"
#include "engine/move_validation.h"

// Special build codes that judge by ranks and suits alone.
namespace cw::engine {
namespace {

namespace Row = model::Row;
using test::Card;
using test::TableFixture;

constexpr int Up = model::Direction::Up;
constexpr int Down = model::Direction::Down;
constexpr int Both = model::Direction::UpOrDown;
constexpr int KingStops = model::BuildCode::OneApartKingStops;
constexpr bool F = true;  // the target is foundation 1
constexpr bool T = false; // the target is tableau pile 1

struct StepCase {
    int code;
    bool foundation;
    int direction;
    const char* pile; // the target, bottom first
    const char* card; // lies alone on the last tableau pile
    bool accepted;
    std::optional<int> start = std::nullopt; // the start rank or empty rule; else the fixture's
    int wrap = 0;
};

class RankStepCodes : public testing::TestWithParam<StepCase> {};

TEST_P(RankStepCodes, JudgeTheCardOnTheTarget) {
    const StepCase& c = GetParam();
    TableFixture fixture(4, 4, 0);
    if (c.foundation) {
        fixture.PileRule(Row::FoundationBuildCode, 1, c.code)
            .PileRule(Row::FoundationDirection, 1, c.direction);
        if (c.start)
            fixture.PileRule(Row::FoundationStartRank, 1, *c.start);
        fixture.Foundation(1, c.pile);
    } else {
        fixture.PileRule(Row::TableauBuildCode, 1, c.code)
            .PileRule(Row::TableauDirection, 1, c.direction)
            .PileRule(Row::TableauWrap, 1, c.wrap);
        if (c.start)
            fixture.PileRule(Row::TableauEmptyRule, 1, *c.start);
        fixture.Tableau(1, c.pile);
    }
    fixture.Tableau(4, c.card);
    const PileRef target = c.foundation ? model::Foundation(0) : model::Tableau(0);
    EXPECT_EQ(CanDropOn(fixture.context, HeldFromTable(fixture.context.table, Card(c.card)), target),
              c.accepted)
        << "code " << c.code << (c.foundation ? " foundation" : " tableau") << " dir " << c.direction << " ["
        << c.pile << "] + " << c.card;
}

INSTANTIATE_TEST_SUITE_P(
    QueensTwosAndOtherSuits, RankStepCodes,
    testing::Values(
        // 11: a Queen never goes beside a King or a Jack; otherwise in suit by the pile's way.
        StepCase{11, T, Both, "JH", "QH", false}, StepCase{11, T, Both, "KH", "QH", false},
        StepCase{11, T, Both, "QH", "JH", true}, StepCase{11, T, Both, "8H", "7S", false},
        // 21: any suit but the top's own, then the generic step.
        StepCase{21, T, Down, "8H", "7H", false}, StepCase{21, T, Down, "8H", "7S", true},
        StepCase{21, T, Down, "8H", "6S", false}, StepCase{21, T, Down, "", "KS", true},
        // 24: in suit, never King on Queen nor Queen on King.
        StepCase{24, T, Both, "QH", "KH", false}, StepCase{24, T, Both, "KH", "QH", false},
        StepCase{24, T, Both, "8H", "9H", true}, StepCase{24, T, Both, "8H", "7S", false},
        StepCase{24, T, Both, "", "5S", true}));

INSTANTIATE_TEST_SUITE_P(StepsOtherThanOne, RankStepCodes,
                         testing::Values(
                             // 14-16: by twos, threes, fours whatever the suit, going on past the King.
                             StepCase{14, F, Up, "9S", "JH", true}, StepCase{14, F, Up, "QS", "AH", true},
                             StepCase{14, F, Up, "KS", "2D", true}, StepCase{14, F, Up, "9S", "10S", false},
                             StepCase{14, F, Up, "", "AH", false}, StepCase{15, F, Up, "QS", "2H", true},
                             StepCase{15, F, Up, "QS", "AH", false}, StepCase{16, F, Up, "10S", "AH", true},
                             StepCase{16, F, Up, "KS", "4C", true},
                             // 25: by twos in suit, the way the pile goes; an empty pile starts as usual.
                             StepCase{25, F, Up, "5H", "7H", true}, StepCase{25, F, Up, "5H", "6H", false},
                             StepCase{25, F, Up, "5H", "7S", false}, StepCase{25, F, Down, "7H", "5H", true},
                             StepCase{25, F, Up, "JH", "KH", true}, StepCase{25, F, Up, "QH", "AH", false},
                             StepCase{25, F, Up, "", "AH", true},
                             // 61: as 25, with King to 2 and Queen to Ace closing the first round.
                             StepCase{61, F, Up, "JH KH", "2H", true},
                             StepCase{61, F, Up, "10H QH", "AH", true},
                             StepCase{61, F, Up, "JH KH", "2S", false},
                             StepCase{61, F, Up, "9H JH", "QH", false},
                             StepCase{61, F, Up, "AH 3H 5H 7H 9H JH KH 2H 4H 6H 8H 10H QH", "KH", true},
                             StepCase{61, F, Up, "AH 3H 5H 7H 9H JH KH 2H 4H 6H 8H 10H QH", "KS", false},
                             // 43: by twos in suit, never past the King.
                             StepCase{43, F, Up, "JH", "KH", true}, StepCase{43, F, Up, "QH", "AH", false},
                             StepCase{43, F, Up, "5H", "7S", false},
                             // 37: doubling round thirteen.
                             StepCase{37, F, Up, "AH", "2S", true}, StepCase{37, F, Up, "7H", "AS", true},
                             StepCase{37, F, Up, "9H", "5S", true}, StepCase{37, F, Up, "9H", "10S", false},
                             StepCase{37, F, Up, "7H", "KS", false},
                             // 91: one or two up while no foundation shows the step, turning past the King.
                             StepCase{91, F, Up, "5H", "6S", true}, StepCase{91, F, Up, "5H", "7S", true},
                             StepCase{91, F, Up, "5H", "8S", false}, StepCase{91, F, Up, "KH", "AS", true},
                             StepCase{91, F, Up, "KH", "2S", true}, StepCase{91, F, Up, "QH", "AS", true},
                             StepCase{91, F, Up, "", "AS", false},
                             // 98: the 7 follows the Ace in a piquet pack.
                             StepCase{98, F, Up, "AH", "7H", true}, StepCase{98, F, Up, "AH", "7S", false},
                             StepCase{98, F, Up, "10H", "JH", true}, StepCase{98, F, Up, "", "AH", true},
                             StepCase{98, F, Up, "", "7H", false}, StepCase{98, F, Up, "", "7H", true, 7}));

INSTANTIATE_TEST_SUITE_P(
    OneStepVariants, RankStepCodes,
    testing::Values(
        // 20 and 78: up, the Ace following the King; 78 in suit.
        StepCase{20, F, Up, "", "AH", true}, StepCase{20, F, Up, "", "2H", false},
        StepCase{20, F, Up, "KS", "AH", true}, StepCase{20, F, Up, "5H", "6S", true},
        StepCase{20, F, Up, "5H", "7H", false}, StepCase{78, F, Up, "KH", "AH", true},
        StepCase{78, F, Up, "KH", "AS", false}, StepCase{78, F, Up, "", "AH", true},
        StepCase{78, F, Up, "", "2H", false},
        // 26: one up or down on piles of fewer than three cards; spaces by the empty rule.
        StepCase{26, T, Down, "5H", "6S", true}, StepCase{26, T, Down, "5H", "4S", true},
        StepCase{26, T, Down, "KH", "AS", false}, StepCase{26, T, Down, "5H 9C 4D", "5S", false},
        StepCase{26, T, Down, "", "KS", true, 13}, StepCase{26, T, Down, "", "QS", false, 13},
        StepCase{26, T, Down, "", "QS", true, -1}, StepCase{26, T, Down, "", "5S", false, 5},
        // 28 and 60: one up or down with no turn; 60 in suit; spaces take anything.
        StepCase{28, T, Down, "", "9S", true, 13}, StepCase{28, T, Down, "AH", "KS", false},
        StepCase{28, T, Down, "AH", "2S", true}, StepCase{28, T, Down, "KH", "QS", true},
        StepCase{28, T, Down, "KH", "AS", false}, StepCase{60, T, Down, "5H", "6S", false},
        // Golf's foundation: one up or down whatever the suit, no turn, and a King ends the run.
        StepCase{KingStops, F, Both, "5H", "4C", true}, StepCase{KingStops, F, Both, "5H", "6H", true},
        StepCase{KingStops, F, Both, "5H", "7H", false}, StepCase{KingStops, F, Both, "QH", "KS", true},
        StepCase{KingStops, F, Both, "KH", "QS", false}, StepCase{KingStops, F, Both, "KH", "AS", false},
        StepCase{KingStops, F, Both, "AH", "KS", false}, StepCase{KingStops, F, Both, "AH", "2S", true},
        StepCase{KingStops, F, Both, "QH KH", "QS", false}, StepCase{60, T, Down, "5H", "6H", true},
        // 30: a pile's top two cards fix its way; a single card takes either step.
        StepCase{30, T, Down, "5H", "6H", true}, StepCase{30, T, Down, "5H", "4H", true},
        StepCase{30, T, Down, "5H", "6S", false}, StepCase{30, T, Down, "5H 6H", "7H", true},
        StepCase{30, T, Down, "8H 9H", "8H'", false}, StepCase{30, T, Down, "7H 6H", "5H", true},
        StepCase{30, T, Down, "AH", "KH", false},
        // 31 and 32: in suit down to the Ace, up to the King, no further.
        StepCase{31, T, Down, "5H", "4H", true}, StepCase{31, T, Down, "AH", "KH", false},
        StepCase{31, T, Down, "5H", "4S", false}, StepCase{31, T, Down, "", "KH", false},
        StepCase{32, T, Up, "QH", "KH", true}, StepCase{32, T, Up, "KH", "AH", false},
        // 34: down any suit, no turn; 35 and 68: either way with both turns; 35's spaces start as usual.
        StepCase{34, T, Down, "5H", "4S", true}, StepCase{34, T, Down, "AH", "KS", false, -1, 1},
        StepCase{34, T, Down, "", "9S", true}, StepCase{35, T, Down, "KH", "AS", true},
        StepCase{35, T, Down, "AH", "KS", true}, StepCase{35, T, Down, "5H", "7S", false},
        StepCase{35, T, Down, "", "KS", true, 13}, StepCase{35, T, Down, "", "QS", false, 13},
        StepCase{68, F, Up, "KH", "AS", true}, StepCase{68, F, Up, "AH", "KS", true},
        StepCase{68, F, Up, "5H", "4S", true}, StepCase{68, F, Up, "5H", "5S", false},
        StepCase{68, F, Up, "", "AS", false},
        // 39 and 44: up from an Ace, never a Queen or King (39), never a King (44).
        StepCase{39, F, Up, "", "AH", true}, StepCase{39, F, Up, "", "2H", false},
        StepCase{39, F, Up, "10H", "JS", true}, StepCase{39, F, Up, "JH", "QS", false},
        StepCase{44, F, Up, "JH", "QS", true}, StepCase{44, F, Up, "QH", "KH", false},
        StepCase{44, F, Up, "", "AH", true},
        // 54: down any suit; the Ace takes a King only where the pile wraps by 1.
        StepCase{54, T, Down, "5H", "4S", true}, StepCase{54, T, Down, "AH", "KS", false},
        StepCase{54, T, Down, "AH", "KS", true, -1, 1}, StepCase{54, T, Down, "AH", "KS", false, -1, 2},
        // 86 and 87: suits in the cycle hearts, clubs, diamonds, spades.
        StepCase{86, F, Up, "AH", "2C", true}, StepCase{86, F, Up, "AH", "2H", false},
        StepCase{86, F, Up, "AC", "2D", true}, StepCase{86, F, Up, "AD", "2S", true},
        StepCase{86, F, Up, "AS", "2H", true}, StepCase{86, F, Up, "AS", "3H", false},
        StepCase{86, F, Up, "", "AD", true}, StepCase{87, T, Down, "9H", "8C", true},
        StepCase{87, T, Down, "9S", "8H", true}, StepCase{87, T, Down, "9S", "8C", false},
        StepCase{87, T, Down, "", "QS", true, 13}));

INSTANTIATE_TEST_SUITE_P(
    RanksFixedByThePile, RankStepCodes,
    testing::Values(
        // 73: foundation n takes rank n.
        StepCase{73, F, Up, "", "AH", true}, StepCase{73, F, Up, "AH", "AS", true},
        StepCase{73, F, Up, "", "2H", false},
        // 76: anything lower than the top.
        StepCase{76, T, Down, "9H", "3S", true}, StepCase{76, T, Down, "9H", "9S", false},
        StepCase{76, T, Down, "9H", "10S", false}, StepCase{76, T, Down, "", "KS", true, 13},
        // 77: four cards of each rank in turn.
        StepCase{77, F, Up, "", "AH", true}, StepCase{77, F, Up, "AH AS AD", "AC", true},
        StepCase{77, F, Up, "AH AS AD", "2C", false}, StepCase{77, F, Up, "AH AS AD AC", "2H", true},
        StepCase{77, F, Up, "AH AS AD AC", "AH'", false},
        // 92: an Ace and nothing else.
        StepCase{92, F, Up, "", "AH", true}, StepCase{92, F, Up, "5S", "AH", true},
        StepCase{92, F, Up, "AH", "2H", false}));

TEST(RankStepsWithState, DoublingTakesKingsOnceTheFoundationIsNearlyFull) {
    TableFixture fixture(1, 2, 0);
    fixture.PileRule(Row::FoundationBuildCode, 1, 37).Tableau(2, "KS").Foundation(1, "AH 2H");
    EXPECT_FALSE(CanDropOnFoundation(fixture.context, 1, Card("KS")));
    // 48 cards: the Kings follow whatever lies on top.
    std::string full;
    for (int deck = 0; deck < 4; ++deck) {
        for (int rank = 1; rank <= 12; ++rank)
            full += model::ShortName(model::CodeOf(deck, rank)) + " ";
    }
    fixture.Foundation(1, full);
    EXPECT_TRUE(CanDropOnFoundation(fixture.context, 1, Card("KS")));
}

TEST(RankStepsWithState, TheFirstFoundationWithTwoCardsFixesTheStep) {
    TableFixture fixture(2, 3, 0);
    fixture.AllPiles(Row::FoundationBuildCode, 2, 91).Foundation(2, "5H").Tableau(1, "6S").Tableau(2, "7S");
    fixture.Tableau(3, "2D");
    EXPECT_TRUE(CanDropOnFoundation(fixture.context, 2, Card("6S")));
    EXPECT_TRUE(CanDropOnFoundation(fixture.context, 2, Card("7S")));
    fixture.Foundation(1, "QC AC"); // Queen then Ace: by twos
    EXPECT_FALSE(CanDropOnFoundation(fixture.context, 2, Card("6S")));
    EXPECT_TRUE(CanDropOnFoundation(fixture.context, 2, Card("7S")));
    EXPECT_FALSE(CanDropOnFoundation(fixture.context, 1, Card("2D")));
    fixture.Foundation(1, "KC AC"); // King then Ace: by ones
    EXPECT_TRUE(CanDropOnFoundation(fixture.context, 2, Card("6S")));
    EXPECT_FALSE(CanDropOnFoundation(fixture.context, 2, Card("7S")));
    EXPECT_TRUE(CanDropOnFoundation(fixture.context, 1, Card("2D")));
}

TEST(RankStepsWithState, ASingleWasteCardMustBePlayedFirst) {
    TableFixture fixture(0, 3, 0);
    fixture.PileRule(Row::TableauBuildCode, 1, 55).PileRule(Row::TableauBuildCode, 2, 55);
    fixture.PileRule(Row::TableauEmptyRule, 2, 13).Tableau(1, "5H").Tableau(3, "6D");
    EXPECT_TRUE(CanDropOnTableau(fixture.context, 1, Card("6D")));
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 1, Card("6S"))) << "same colour only";
    fixture.Waste("KC");
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 1, Card("6D"))) << "the waste card goes first";
    EXPECT_TRUE(CanDropOnTableau(fixture.context, 2, Card("KC")));
    fixture.Waste("6H KC");
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 2, Card("KC"))) << "a fuller waste holds up the piles";
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 1, Card("6D")));
}

TEST(RankStepsWithState, DownAnySuitOpensSpacesOnlyFromTheStock) {
    TableFixture fixture(0, 3, 1);
    fixture.PileRule(Row::TableauBuildCode, 1, 54).PileRule(Row::TableauEmptyRule, 1, 13);
    fixture.Tableau(2, "KS").Reserve(1, "KH").Waste("QC KD");
    EXPECT_TRUE(CanDropOnTableau(fixture.context, 1, Card("KD")));
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 1, Card("KS")));
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 1, Card("KH")));
    fixture.Waste("KD QC");
    EXPECT_FALSE(CanDropOnTableau(fixture.context, 1, Card("QC"))) << "the empty rule asks for a King";
}

} // namespace
} // namespace cw::engine
