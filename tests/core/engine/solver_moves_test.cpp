#include <gtest/gtest.h>

#include "engine/solver_moves.h"
#include "engine/solver_rules.h"
#include "fixture.h"

namespace cw::engine::solving {
namespace {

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

} // namespace
} // namespace cw::engine::solving
