#include <gtest/gtest.h>

#include "model/table.h"

namespace cw::model {
namespace {

Table TableWith(TableShape shape) {
    Table table;
    table.shape = shape;
    return table;
}

TEST(PileNames, BothSpellingsNameTheSamePile) {
    EXPECT_EQ(ParsePileName("Fila3"), Tableau(2));
    EXPECT_EQ(ParsePileName("Fila03"), Tableau(2));
    EXPECT_EQ(ParsePileName("Dest16"), Foundation(15));
    EXPECT_EQ(ParsePileName("Appogg1"), Reserve(0));
    EXPECT_EQ(ParsePileName("Mazzo_Vis"), Waste());
    EXPECT_EQ(ParsePileName("Fila41"), std::nullopt);
    EXPECT_EQ(ParsePileName("Fila0"), std::nullopt);
    EXPECT_EQ(ParsePileName("Dest17"), std::nullopt);
    EXPECT_EQ(ParsePileName("Pila1"), std::nullopt);
    EXPECT_EQ(PileName(Tableau(6)), "Fila7");
    EXPECT_EQ(PileNameTwoDigits(Tableau(6)), "Fila07");
    EXPECT_EQ(PileNameTwoDigits(Foundation(11)), "Dest12");
}

TEST(PileNames, LocationCodesRoundTrip) {
    const std::pair<PileRef, int> cases[] = {
        {Stock(), -99},  {Waste(), -98},    {SecondWaste(), -97}, {Foundation(0), -1}, {Foundation(15), -16},
        {Tableau(0), 1}, {Tableau(39), 40}, {Reserve(0), -21},    {Reserve(15), -36},
    };
    for (const auto& [pile, code] : cases) {
        EXPECT_EQ(LocationCode(pile), code);
        EXPECT_EQ(PileAtLocation(code), pile);
    }
    EXPECT_EQ(PileAtLocation(0), std::nullopt);
    EXPECT_EQ(PileAtLocation(-17), std::nullopt);
}

TEST(Piles, EditsKeepOtherPilesIntact) {
    Piles piles;
    piles.Append(Tableau(0), 5);
    piles.Append(Tableau(2), 7);
    piles.Append(Foundation(0), 1);
    piles.Insert(Tableau(0), 0, 9);
    piles.Append(Reserve(15), 212);
    piles.Erase(Tableau(0), 1);
    EXPECT_EQ(piles.PileString(Tableau(0)), "009");
    EXPECT_EQ(piles.PileString(Tableau(2)), "007");
    EXPECT_EQ(piles.PileString(Foundation(0)), "001");
    EXPECT_EQ(piles.PileString(Reserve(15)), "212");
    EXPECT_TRUE(piles.Empty(Tableau(1)));
}

TEST(Piles, PileStringsRoundTripAndRejectJunk) {
    Piles piles;
    EXPECT_TRUE(piles.SetPileString(Tableau(4), "001000-01212"));
    EXPECT_EQ(piles.PileString(Tableau(4)), "001000-01212");
    EXPECT_EQ(piles.Size(Tableau(4)), 4);
    for (const char* junk : {"01", "0a1", "+01", "1 2", "001--1"}) {
        SCOPED_TRACE(junk);
        EXPECT_FALSE(piles.SetPileString(Tableau(4), junk));
        EXPECT_EQ(piles.Size(Tableau(4)), 4);
    }
}

TEST(Piles, EqualTablesHashEqualAndPileBoundariesMatter) {
    Piles a;
    Piles b;
    a.Append(Tableau(0), 1);
    a.Append(Tableau(0), 2);
    b.Append(Tableau(0), 1);
    b.Append(Tableau(0), 2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    Piles c;
    c.Append(Tableau(0), 1);
    c.Append(Tableau(1), 2);
    EXPECT_NE(a, c);
    EXPECT_NE(a.Hash(), c.Hash());
}

TEST(Table, TopCardByName) {
    Table table = TableWith({4, 7, 0});
    table.AppendCard(Tableau(2), 14);
    table.AppendCard(Tableau(2), 27);
    table.AppendCard(SecondWaste(), 40);
    table.AppendCard(Foundation(0), 0);
    EXPECT_EQ(table.TopCard("Fila3"), 27);
    EXPECT_EQ(table.TopCard("Fila03"), 27);
    EXPECT_EQ(table.TopCard("Mazzo_Waste"), 0);
    EXPECT_EQ(table.TopCard("Dest1"), 0);
    EXPECT_EQ(table.TopCard("Fila4"), 0);
    EXPECT_EQ(table.TopCard("Elsewhere"), 0);
}

TEST(Table, FindInPileModes) {
    Table table = TableWith({0, 2, 0});
    table.piles.SetPileString(Tableau(0), "001014027");
    EXPECT_TRUE(table.FindInPile(Tableau(0), 14, FindMode::Look));
    EXPECT_EQ(table.piles.PileString(Tableau(0)), "001014027");
    EXPECT_TRUE(table.FindInPile(Tableau(0), 14, FindMode::LeavePlaceholder));
    EXPECT_EQ(table.piles.PileString(Tableau(0)), "001000027");

    table.piles.SetPileString(Tableau(1), "000014027");
    EXPECT_TRUE(table.FindInPile(Tableau(1), 14, FindMode::RemoveWithPlaceholderBelow));
    EXPECT_EQ(table.piles.PileString(Tableau(1)), "027");

    table.piles.SetPileString(Tableau(1), "014000027");
    EXPECT_TRUE(table.FindInPile(Tableau(1), 14, FindMode::RemoveWithPlaceholderBelow));
    EXPECT_EQ(table.piles.PileString(Tableau(1)), "027")
        << "the bottom card's removal looks at the first position";

    table.piles.SetPileString(Tableau(1), "001014027");
    EXPECT_TRUE(table.FindInPile(Tableau(1), 14, FindMode::Remove));
    EXPECT_EQ(table.piles.PileString(Tableau(1)), "001027");
    EXPECT_FALSE(table.FindInPile(Tableau(1), 14, FindMode::Remove));
}

TEST(Table, TakeCardSearchOrderAndResults) {
    Table table = TableWith({4, 3, 2});
    table.AppendCard(Waste(), 1);
    table.AppendCard(Tableau(2), 2);
    table.AppendCard(Foundation(3), 3);
    table.AppendCard(Stock(), 4);
    table.AppendCard(SecondWaste(), 5);
    table.AppendCard(Reserve(1), 6);
    table.AppendCard(Tableau(5), 7); // beyond the active tableau: not searched
    EXPECT_EQ(table.TakeCard(1, FindMode::Look), TakenFrom::Waste);
    EXPECT_EQ(table.TakeCard(2, FindMode::Look), TakenFrom::Tableau);
    EXPECT_EQ(table.TakeCard(3, FindMode::Look), TakenFrom::Foundation);
    EXPECT_EQ(table.TakeCard(4, FindMode::Look), TakenFrom::Stock);
    EXPECT_EQ(table.TakeCard(5, FindMode::Look), TakenFrom::SecondWaste);
    EXPECT_EQ(table.TakeCard(6, FindMode::Remove), TakenFrom::Reserve);
    EXPECT_TRUE(table.piles.Empty(Reserve(1)));
    EXPECT_EQ(table.TakeCard(7, FindMode::Look), TakenFrom::NotFound);
    EXPECT_EQ(table.TakeCard(8, FindMode::Look), TakenFrom::NotFound);
}

TEST(Table, LocationOfAndTopOfTableauOrReserve) {
    Table table = TableWith({2, 3, 2});
    table.AppendCard(Stock(), 10);
    table.AppendCard(Foundation(1), 11);
    table.AppendCard(Tableau(2), 12);
    table.AppendCard(Tableau(2), 13);
    table.AppendCard(Reserve(1), 14);
    EXPECT_EQ(table.LocationOf(10), -99);
    EXPECT_EQ(table.LocationOf(11), -2);
    EXPECT_EQ(table.LocationOf(12), 3);
    EXPECT_EQ(table.LocationOf(14), -22);
    EXPECT_EQ(table.LocationOf(15), 0);
    EXPECT_TRUE(table.IsTopOfTableauOrReserve(13));
    EXPECT_TRUE(table.IsTopOfTableauOrReserve(14));
    EXPECT_FALSE(table.IsTopOfTableauOrReserve(12));
    EXPECT_FALSE(table.IsTopOfTableauOrReserve(10));
}

TEST(Table, TakeRunReturnsTheCardAndAllAbove) {
    Table table = TableWith({0, 2, 1});
    table.piles.SetPileString(Tableau(1), "005006007008");
    EXPECT_EQ(table.TakeRun(6, false), (std::vector<CardCode>{6, 7, 8}));
    EXPECT_EQ(table.piles.Size(Tableau(1)), 4);
    EXPECT_EQ(table.TakeRun(7, true), (std::vector<CardCode>{7, 8}));
    EXPECT_EQ(table.piles.PileString(Tableau(1)), "005006");
    EXPECT_TRUE(table.TakeRun(30, true).empty());
}

TEST(Table, FacePatterns) {
    struct Case {
        int count;
        std::vector<bool> faceUp; // bottom first, after starting all face down
    };
    const Case cases[] = {
        {2, {false, false, false, true, true}},  {-1, {true, false, true, false, true}},
        {-2, {false, true, false, true, false}}, {-3, {true, false, false, false, false}},
        {9, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Table table = TableWith({0, 1, 0});
        for (CardCode code = 1; code <= 5; ++code)
            table.AppendCard(Tableau(0), code, false);
        table.SetFaceOfPile(Tableau(0), c.count, true);
        for (CardCode code = 1; code <= 5; ++code)
            EXPECT_EQ(!table.IsFaceDown(code), c.faceUp[static_cast<size_t>(code - 1)]) << "card " << code;
    }
}

TEST(Table, FindsCardsAfterEveryKindOfEdit) {
    Table table = TableWith({4, 3, 1});
    table.piles.SetPileString(Tableau(0), "001002003");
    table.piles.Insert(Tableau(0), 0, 4);
    table.piles.Replace(Tableau(0), 1, 0);
    table.piles.Assign(Foundation(3), std::vector<CardCode>{5});
    table.piles.Erase(Tableau(0), 1, 2);
    table.AppendCard(Tableau(5), 9); // beyond the game's tableau
    EXPECT_EQ(table.piles.PileString(Tableau(0)), "004003");
    EXPECT_EQ(table.PileOf(4), Tableau(0));
    EXPECT_EQ(table.PileOf(3), Tableau(0));
    EXPECT_EQ(table.PileOf(5), Foundation(3));
    EXPECT_EQ(table.PileOf(2), std::nullopt);
    EXPECT_EQ(table.PileOf(1), std::nullopt);
    EXPECT_EQ(table.PileOf(9), std::nullopt);
    table.piles.ClearAll();
    EXPECT_EQ(table.PileOf(4), std::nullopt);
}

TEST(Table, MovingAWholePileKeepsItsCardsFindable) {
    Table table = TableWith({4, 3, 1});
    table.piles.SetPileString(Tableau(2), "001002003");
    table.piles.MoveAll(Tableau(2), Tableau(0));
    EXPECT_EQ(table.piles.PileString(Tableau(0)), "001002003");
    EXPECT_TRUE(table.piles.Empty(Tableau(2)));
    for (CardCode card : {1, 2, 3})
        EXPECT_EQ(table.PileOf(card), Tableau(0)) << "card " << card;
}

TEST(Table, FaceBelongsToTheCardNotThePile) {
    Table table = TableWith({0, 2, 0});
    table.AppendCard(Tableau(0), 30, false);
    ASSERT_TRUE(table.FindInPile(Tableau(0), 30, FindMode::Remove));
    table.AppendCard(Tableau(1), 30);
    EXPECT_TRUE(table.IsFaceDown(30));
    EXPECT_TRUE(table.IsFaceDown(0));
    EXPECT_TRUE(table.IsFaceDown(-1));
    EXPECT_FALSE(table.IsFaceDown(31));
}

} // namespace
} // namespace cw::model
