#include <gtest/gtest.h>

#include "model/rule_rows.h"
#include "model/rule_table.h"
#include "model/wizard_pages.h"

namespace cw::model {
namespace {

// A game whose stock turns cards by click, as the wizard's own tests want it.
RuleTable TurningStock() {
    RuleTable rules;
    rules.Set(Row::StockDealsOnClick, 1);
    rules.Set(Row::StockClickMode, 1);
    rules.Set(Row::StockPileCount, 2);
    rules.Set(Row::TableauBuildCode, BuildCode::AlternateColours);
    for (int row : {Row::WizardStockPage, Row::WizardRedealPage, Row::WizardEmptyTableauPage})
        rules.Set(row, 2);
    return rules;
}

TEST(WizardPages, PermissionRowsAndTheGamesOwnTests) {
    const struct {
        const char* name;
        int row;
        int value;
        bool stock, redeal, emptyTableau;
    } cases[] = {
        {"own tests pass", Row::DealKind, 0, true, true, true},
        {"stock page closed", Row::WizardStockPage, 0, false, true, true},
        {"redeal page closed", Row::WizardRedealPage, 0, true, false, true},
        {"stock deals to the tableau", Row::StockDealsToTableau + 1, 1, false, false, true},
        {"no stock pile shown", Row::StockPileCount, 0, false, false, true},
        {"special rules", Row::SpecialRules, 3, true, true, false},
        {"no building on the tableau", Row::TableauBuildCode, BuildCode::NoBuilding, true, true, false},
    };
    for (const auto& c : cases) {
        RuleTable rules = TurningStock();
        rules.Set(c.row, c.value);
        const WizardPages pages = WizardPagesOf(rules);
        EXPECT_EQ(pages.stock, c.stock) << c.name;
        EXPECT_EQ(pages.redeal, c.redeal) << c.name;
        EXPECT_EQ(pages.emptyTableau, c.emptyTableau) << c.name;
    }
    // Permission 1 opens a page whatever the game's tests say.
    RuleTable rules;
    rules.Set(Row::WizardStockPage, 1);
    EXPECT_TRUE(WizardPagesOf(rules).stock);
    EXPECT_FALSE(WizardPagesOf(rules).redeal);
}

// Klondike-like rules that open every page by the games' own tests.
RuleTable BuildingGame(int foundations) {
    RuleTable rules = TurningStock();
    rules.Set(Row::FoundationCount, foundations);
    for (int row = Row::WizardTableauDirectionPage; row <= Row::WizardFoundationMethodPage; ++row)
        rules.Set(row, 2);
    for (int pile = 0; pile < 7; ++pile)
        rules.Set(Row::TableauBuildCode, pile, BuildCode::AlternateColours);
    for (int pile = 0; pile < foundations; ++pile)
        rules.Set(Row::FoundationDirection, pile, Direction::Up);
    return rules;
}

TEST(WizardPages, DirectionAndMethodPagesNeedPilesThatAgree) {
    const struct {
        const char* name;
        int foundations;
        int row;
        int value;
        bool tableauDirection, tableauMethod, foundationDirection, foundationMethod;
    } cases[] = {
        {"all agree", 4, Row::DealKind, 0, true, true, true, true},
        {"fifth tableau pile builds up", 4, Row::TableauDirection + 4, Direction::Up, false, true, true,
         true},
        {"sixth tableau pile builds up", 4, Row::TableauDirection + 5, Direction::Up, true, true, true, true},
        {"second pile builds in suit", 4, Row::TableauBuildCode + 1, BuildCode::InSuit, true, false, true,
         true},
        {"a method the wizard lacks", 4, Row::TableauBuildCode, 7, true, false, true, true},
        {"cards removed, not moved", 4, Row::SpecialRules, 13, false, false, true, false},
        {"fourth foundation builds down", 4, Row::FoundationDirection + 3, Direction::Down, true, true, false,
         true},
        {"fifth of four foundations differs", 4, Row::FoundationDirection + 4, Direction::Down, true, true,
         true, true},
        {"fifth of eight foundations differs", 8, Row::FoundationDirection + 4, Direction::Down, true, true,
         false, true},
        {"no building on foundations", 4, Row::FoundationBuildCode, BuildCode::NoBuilding, true, true, false,
         false},
        {"no foundations", 0, Row::WizardFoundationDirectionPage, 1, true, true, false, false},
        {"tableau direction closed", 4, Row::WizardTableauDirectionPage, 0, false, true, true, true},
        {"foundation method closed", 4, Row::WizardFoundationMethodPage, 0, true, true, true, false},
    };
    for (const auto& c : cases) {
        RuleTable rules = BuildingGame(c.foundations);
        rules.Set(c.row, c.value);
        const WizardPages pages = WizardPagesOf(rules);
        EXPECT_EQ(pages.tableauDirection, c.tableauDirection) << c.name;
        EXPECT_EQ(pages.tableauMethod, c.tableauMethod) << c.name;
        EXPECT_EQ(pages.foundationDirection, c.foundationDirection) << c.name;
        EXPECT_EQ(pages.foundationMethod, c.foundationMethod) << c.name;
    }
}

// The choice would reach every pile of the game, so a later pile that differs closes it too.
TEST(WizardPages, EveryPileTheChoiceReachesMustAgree) {
    RuleTable rules = BuildingGame(8);
    rules.Set(Row::TableauCount, 7);
    rules.Set(Row::TableauDirection, 6, Direction::Up);
    rules.Set(Row::TableauBuildCode, 7, BuildCode::InSuit); // past the last pile: not looked at
    rules.Set(Row::FoundationBuildCode, 7, BuildCode::AnySuit);
    const WizardPages pages = WizardPagesOf(rules);
    EXPECT_FALSE(pages.tableauDirection);
    EXPECT_TRUE(pages.tableauMethod);
    EXPECT_TRUE(pages.foundationDirection);
    EXPECT_FALSE(pages.foundationMethod);
}

TEST(WizardPages, PermissionOneOpensAFoundationPageWithoutBuilding) {
    RuleTable rules = BuildingGame(4);
    rules.Set(Row::FoundationBuildCode, BuildCode::NoBuilding);
    rules.Set(Row::WizardFoundationDirectionPage, 1);
    EXPECT_TRUE(WizardPagesOf(rules).foundationDirection);
    EXPECT_FALSE(WizardPagesOf(rules).foundationMethod); // 4 is no method the wizard offers
    EXPECT_FALSE(WizardPages{}.AnyOpen());
}

} // namespace
} // namespace cw::model
