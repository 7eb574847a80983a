#include <gtest/gtest.h>

#include "core/engine/fixture.h"
#include "solver/orderer.h"
#include "solver/search_rules.h"

namespace cw::solver {
namespace {

using engine::PlayAction;
using test::Card;
using test::TableFixture;

// Hearts are home to the Four; the Five of hearts can go home. Both black Fours are still out (in
// the second column), so a black Four might yet want to lie on the Five — unless the black Fours can
// go home themselves and no red Three still needs them to build on.
TEST(SafeMoveHome, GoesAloneOnlyWhenNoCardCanWantIt) {
    struct Case {
        const char* why;
        const char* clubs;
        const char* spades;
        const char* diamonds;
        bool forced;
    };
    const Case cases[] = {
        {"black Fours can go home, red Three of diamonds is home", "AC 2C 3C", "AS 2S 3S", "AD 2D", true},
        {"the Four of spades cannot go home yet", "AC 2C 3C", "AS 2S", "AD 2D", false},
        {"the Three of diamonds may still need a black Four", "AC 2C 3C", "AS 2S 3S", "AD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TableFixture fixture(4, 3, 0);
        fixture.Rule(model::Row::DeckSize, model::Card::CardsPerDeck)
            .Foundation(1, "AH 2H 3H 4H")
            .Foundation(2, c.diamonds)
            .Foundation(3, c.clubs)
            .Foundation(4, c.spades)
            .Tableau(1, "KD 5H")
            .Tableau(2, "4C 4S")
            .Tableau(3, "9D");
        const SearchRules rules(fixture.context);
        const PlayAction home{PlayAction::Kind::Move, Card("5H"), model::Foundation(0), model::Tableau(0)};
        const PlayAction aside{PlayAction::Kind::Move, Card("4S"), model::Tableau(0), model::Tableau(1)};
        const WorthTrying worth = Orderer(fixture.context, rules).Select({aside, home});
        EXPECT_EQ(worth.forced, c.forced);
        EXPECT_EQ(worth.actions.size(), c.forced ? 1u : 2u);
    }
}

// Special build codes may let a card lie on cards other than one rank above it, or tell empty piles
// apart by their place: the search then keeps every such move.
TEST(SafeMoveHome, NeverForcedWhereTheTableauHasARuleOfItsOwn) {
    // Every Four is home, so by one-rank building nothing could want the Five; code 76 lets the
    // Three of spades lie on any higher card.
    for (const int code : {2, 76}) {
        TableFixture fixture(4, 3, 0);
        fixture.Rule(model::Row::DeckSize, model::Card::CardsPerDeck)
            .AllPiles(model::Row::TableauBuildCode, 3, code)
            .Foundation(1, "AH 2H 3H 4H")
            .Foundation(2, "AD 2D 3D 4D")
            .Foundation(3, "AC 2C 3C 4C")
            .Foundation(4, "AS 2S")
            .Tableau(1, "KD 5H")
            .Tableau(2, "3S")
            .Tableau(3, "9D");
        const SearchRules rules(fixture.context);
        const PlayAction home{PlayAction::Kind::Move, Card("5H"), model::Foundation(0), model::Tableau(0)};
        const WorthTrying worth = Orderer(fixture.context, rules).Select({home});
        EXPECT_EQ(worth.forced, code == 2) << "code " << code;
    }
}

// A card goes home alone only where going home can never cost a win: not from a waste that turns
// three cards at a time (the turns after it would show other cards), and where cards come back from
// the foundations only an Ace or a Two.
TEST(SafeMoveHome, OnlyWhereGoingHomeCannotCostAWin) {
    struct Case {
        const char* why;
        int turnCount;
        int foundationMove;
        const char* card;
        bool fromWaste;
        bool forced;
    };
    const Case cases[] = {
        {"a Two from the tableau", 1, 0, "2H", false, true},
        {"a Two from a waste turned one at a time", 1, 0, "2H", true, true},
        {"a Two from a waste turned three at a time", 3, 0, "2H", true, false},
        {"a Two where cards come back from home", 1, 1, "2H", false, true},
        {"a Five no card builds on", 1, 0, "5D", false, true},
        {"the same Five where cards come back from home", 1, 1, "5D", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TableFixture fixture(4, 2, 0);
        fixture.Rule(model::Row::TurnCount, c.turnCount)
            .Rule(model::Row::FoundationMove, c.foundationMove)
            .Foundation(1, "AH")
            .Foundation(2, "AD 2D 3D 4D")
            .Foundation(3, "AC 2C 3C 4C")
            .Foundation(4, "AS 2S 3S 4S")
            .Tableau(2, "KS");
        const model::PileRef source = c.fromWaste ? model::Waste() : model::Tableau(0);
        fixture.Pile(source, c.card);
        const SearchRules rules(fixture.context);
        const model::PileRef home = model::Foundation(Card(c.card) == Card("2H") ? 0 : 1);
        const PlayAction move{PlayAction::Kind::Move, Card(c.card), home, source};
        EXPECT_EQ(Orderer(fixture.context, rules).Select({move}).forced, c.forced);
    }
}

TEST(SameSpaces, EmptyPilesWithAPlaceRuleAreAllTried) {
    for (const int code : {2, 38}) {
        TableFixture fixture(1, 3, 0);
        fixture.AllPiles(model::Row::TableauBuildCode, 3, code).Tableau(1, "KS 5H");
        const SearchRules rules(fixture.context);
        const PlayAction toSecond{PlayAction::Kind::Move, Card("5H"), model::Tableau(1), model::Tableau(0)};
        const PlayAction toThird{PlayAction::Kind::Move, Card("5H"), model::Tableau(2), model::Tableau(0)};
        const WorthTrying worth = Orderer(fixture.context, rules).Select({toSecond, toThird});
        EXPECT_EQ(worth.actions.size(), code == 38 ? 2u : 1u) << "code " << code;
    }
}

} // namespace
} // namespace cw::solver
