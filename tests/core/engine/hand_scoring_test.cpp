#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/engine/fixture.h"
#include "engine/hand_scoring.h"
#include "engine/scored_lines.h"

namespace cw::engine {
namespace {

using model::CardCode;
using test::Card;

template <size_t N> std::array<CardCode, N> Cards(const std::string& names) {
    std::array<CardCode, N> cards{};
    std::istringstream in(names);
    std::string name;
    for (size_t k = 0; k < N && in >> name; ++k)
        cards[k] = Card(name);
    return cards;
}

struct PokerCase {
    std::string cards;
    std::string name;
    int points;
};

const PokerCase PokerCases[] = {
    {"10H JH QH KH AH", "Royal Flush", 100},
    {"10H JD QH KH AH", "Straight", 15},
    {"QS KS AS 2S 3S", "Straight Flush", 75},
    {"JS QS KS AS 2S", "Straight Flush", 75},
    {"KC AC 2C 3C 4C", "Straight Flush", 75},
    {"AH 2H 3H 4H 5H", "Straight Flush", 75},
    {"9D 5D 7D 8D 6D", "Straight Flush", 75},
    {"QS KD AS 2S 3S", "", 0},
    {"QS KD AS 2S 2D", "One Pair", 2},
    {"AD 2C 3H 4S 5S", "Straight", 15},
    {"2H 5H 9H JH KH", "Flush", 20},
    {"7H 7D 7C 7S 2H", "Four of a Kind", 50},
    {"KH 4D KC 4S KS", "Full House", 25},
    {"KH KD KC 4S 5H", "Three of a Kind", 10},
    {"KH 5D 4C 4S KD", "Two Pair", 5},
    {"9S 9D 2C 4S 5H", "One Pair", 2},
    {"2C 4D 6H 8S 10C", "", 0},
};

TEST(PokerHandTest, ScoresEachHandByTheAmericanTable) {
    for (const PokerCase& c : PokerCases) {
        const PokerScore score = PokerHand(Cards<PokerHandSize>(c.cards));
        EXPECT_EQ(score.name, c.name) << c.cards;
        EXPECT_EQ(score.points, c.points) << c.cards;
    }
}

struct CribbageCase {
    std::string hand;
    std::string starter;
    CribbageKind kind;
    CribbageScore expected; // fifteens, pairs, runs, flush, nobs
};

const CribbageCase CribbageCases[] = {
    {"5H 5D 5C JS", "5S", CribbageKind::Hand, {16, 12, 0, 0, 1}},
    {"2H 4H 6H 8H", "KS", CribbageKind::Crib, {0, 0, 0, 0, 0}},
    {"2H 4H 6H 8H", "KS", CribbageKind::Hand, {0, 0, 0, 4, 0}},
    {"2H 4H 6H 8H", "10H", CribbageKind::Hand, {0, 0, 0, 5, 0}},
    {"2H 4H 6H 8H", "QH", CribbageKind::Crib, {0, 0, 0, 5, 0}},
    {"4H 5D 5C 6S", "6H", CribbageKind::Hand, {8, 4, 12, 0, 0}},
    {"3H 4D 4C 5S", "KH", CribbageKind::Hand, {2, 2, 6, 0, 0}},
    {"5H 10D JC QS", "KH", CribbageKind::Hand, {8, 0, 4, 0, 0}},
    {"AH 2D 3C 9S", "9H", CribbageKind::Hand, {4, 2, 3, 0, 0}},
    {"QH KD AC 2S", "7H", CribbageKind::Hand, {0, 0, 0, 0, 0}},
    {"2H 3C 9D KS", "JH", CribbageKind::Hand, {4, 0, 0, 0, 2}},
    {"2H 3C 9D KS", "JH", CribbageKind::Crib, {4, 0, 0, 0, 0}},
};

TEST(CribbageHandTest, ScoresEachCategory) {
    for (const CribbageCase& c : CribbageCases) {
        const CribbageScore score = CribbageHand(Cards<CribbageHandSize>(c.hand), Card(c.starter), c.kind);
        const std::string label = c.hand + " + " + c.starter;
        EXPECT_EQ(score.fifteens, c.expected.fifteens) << label;
        EXPECT_EQ(score.pairs, c.expected.pairs) << label;
        EXPECT_EQ(score.runs, c.expected.runs) << label;
        EXPECT_EQ(score.flush, c.expected.flush) << label;
        EXPECT_EQ(score.nobs, c.expected.nobs) << label;
    }
    EXPECT_EQ(CribbageHand(Cards<CribbageHandSize>("5H 5D 5C JS"), Card("5S"), CribbageKind::Hand).Total(),
              29);
}

TEST(CribbageHandTest, MissingCardTakesPartInNothing) {
    std::array<CardCode, CribbageHandSize> hand = Cards<CribbageHandSize>("5H 10H JH QH");
    hand[0] = model::Card::NoCard;
    const CribbageScore score = CribbageHand(hand, Card("KH"), CribbageKind::Hand);
    EXPECT_EQ(score, (CribbageScore{0, 0, 4, 0, 1})) << "no fifteens and no flush without the 5";
}

// Piles 1-25 as five rows of five, "--" for an empty place.
test::TableFixture Grid(int side, const std::vector<std::string>& rows) {
    test::TableFixture table(0, side * side, 0);
    int slot = 0;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::string name;
        while (in >> name) {
            ++slot;
            if (name != "--")
                table.Tableau(slot, name);
        }
    }
    return table;
}

TEST(ScoredLinesTest, PokerGridScoresCompleteRowsAndColumns) {
    const test::TableFixture table = Grid(PokerGridSide, {
                                                             "KH KD KC 4S 4H",
                                                             "KS 2D 3C 9S 10H",
                                                             "7H 8H 9H JH --",
                                                             "2S 5D 6C 8S 10D",
                                                             "AH 2H 4D 5C 7C",
                                                         });
    const model::Piles& piles = table.context.table.piles;
    const PokerGrid grid = ScorePokerGrid(piles);
    // Row 1 full house, column 1 (K K 7 2 A) a pair; row 3 waits for its fifth card.
    EXPECT_EQ(grid.total, 25 + 2 + 2)
        << "column 4 (4S 9S JH 8S 5C) scores nothing, column 2 (KD 2D 8H 5D 2H) a pair";
    ASSERT_EQ(grid.scoringLines.size(), 3U);
    EXPECT_EQ(grid.scoringLines[0].score.name, "Full House");
    EXPECT_EQ(grid.scoringLines[0].piles[4], model::Tableau(4));
    EXPECT_EQ(grid.scoringLines[1].piles[1], model::Tableau(5)) << "rows come before columns";

    const auto withKing = LinesWithCard(piles, grid, Card("KH"));
    ASSERT_EQ(withKing.size(), 2U);
    EXPECT_EQ(withKing[1].score.name, "One Pair");
    EXPECT_TRUE(LinesWithCard(piles, grid, Card("10D")).empty());
}

TEST(ScoredLinesTest, CribbageSquareCountsTheStarterJackOnce) {
    const test::TableFixture table = Grid(CribbageSquareSide, {
                                                                  "5H 5D 5C JS",
                                                                  "2H 4H 6H 8H",
                                                                  "AC 2D 3C 9S",
                                                                  "QH KD AD 2S",
                                                              });
    const model::Piles& piles = table.context.table.piles;
    const auto square = ScoreCribbageSquare(piles, Card("JD"));
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->lines[0].nobs, 2) << "the starter Jack's bonus, with the first row";
    EXPECT_EQ(square->lines[1].nobs, 0);
    EXPECT_EQ(square->lines[1].flush, 4);
    EXPECT_EQ(square->Totals().nobs, 2);
    int sum = 0;
    for (const CribbageScore& line : square->lines)
        sum += line.Total();
    EXPECT_EQ(square->Total(), sum);

    test::TableFixture gap =
        Grid(CribbageSquareSide, {"5H 5D 5C JS", "2H 4H 6H 8H", "AC 2D 3C 9S", "QH KD AD --"});
    EXPECT_FALSE(ScoreCribbageSquare(gap.context.table.piles, Card("JD")).has_value());
}

} // namespace
} // namespace cw::engine
