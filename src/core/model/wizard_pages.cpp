#include "model/wizard_pages.h"

#include <algorithm>

#include "model/rule_rows.h"
#include "model/rule_table.h"

namespace cw::model {

namespace {

constexpr int PageClosed = 0;
constexpr int PageOpen = 1;
// One choice stands for every pile, so the piles it would change must agree to begin with: the
// first five at least, and every pile of the game.
constexpr int TableauPilesCompared = 5;
constexpr int FoundationsCompared = 5;
constexpr int TableauRows = 40;
constexpr int FoundationRows = 16;

bool PageAllowed(int permission, bool ownTest) {
    if (permission == PageClosed)
        return false;
    return permission == PageOpen || ownTest;
}

// The stock can be changed only in games whose stock turns cards by click and deals to no tableau.
bool StockTest(const RuleTable& rules) {
    return rules.Get(Row::StockDealsToTableau, 0) == 0 && rules.Get(Row::StockDealsToTableau, 1) == 0 &&
           rules.Get(Row::StockDealsOnClick) != 0 &&
           (rules.Get(Row::StockClickMode) != 0 || rules.Get(Row::SecondWasteCount) != 0) &&
           rules.Get(Row::StockPileCount) != 0;
}

bool TableauTest(const RuleTable& rules) {
    return rules.Get(Row::SpecialRules) == 0 && rules.Get(Row::TableauBuildCode) != BuildCode::NoBuilding;
}

bool FirstRowsEqual(const RuleTable& rules, int firstRow, int count) {
    for (int pile = 1; pile < count; ++pile)
        if (rules.Get(firstRow, pile) != rules.Get(firstRow))
            return false;
    return true;
}

int TableauPilesToCompare(const RuleTable& rules) {
    return std::clamp(rules.Get(Row::TableauCount), TableauPilesCompared, TableauRows);
}

// The foundations compared: always the first four, the fifth and later ones in games that have them.
int FoundationsToCompare(const RuleTable& rules) {
    return std::clamp(rules.Get(Row::FoundationCount), FoundationsCompared - 1, FoundationRows);
}

bool IsWizardMethod(int buildCode) {
    return buildCode == BuildCode::InSuit || buildCode == BuildCode::SameColour ||
           buildCode == BuildCode::AnySuit || buildCode == BuildCode::AlternateColours ||
           buildCode == BuildCode::AnySuitButOwn;
}

// The foundation pages, in games that have foundations: open by permission 1, otherwise by the
// first foundation building at all (and, for the method, cards being moved rather than removed).
bool FoundationPageAllowed(const RuleTable& rules, int permissionRow, bool needsMovedCards) {
    if (rules.Get(Row::FoundationCount) == 0)
        return false;
    const int permission = rules.Get(permissionRow);
    if (permission == PageOpen)
        return true;
    return permission != PageClosed && rules.Get(Row::FoundationBuildCode) != BuildCode::NoBuilding &&
           (!needsMovedCards || rules.Get(Row::SpecialRules) == 0);
}

} // namespace

WizardPages WizardPagesOf(const RuleTable& rules) {
    const bool stock = StockTest(rules);
    const bool tableau = TableauTest(rules);
    WizardPages pages;
    pages.stock = PageAllowed(rules.Get(Row::WizardStockPage), stock);
    pages.redeal = PageAllowed(rules.Get(Row::WizardRedealPage), stock);
    pages.emptyTableau = PageAllowed(rules.Get(Row::WizardEmptyTableauPage), tableau);
    pages.tableauDirection = PageAllowed(rules.Get(Row::WizardTableauDirectionPage), tableau) &&
                             FirstRowsEqual(rules, Row::TableauDirection, TableauPilesToCompare(rules));
    pages.tableauMethod = PageAllowed(rules.Get(Row::WizardTableauMethodPage), tableau) &&
                          FirstRowsEqual(rules, Row::TableauBuildCode, TableauPilesToCompare(rules)) &&
                          IsWizardMethod(rules.Get(Row::TableauBuildCode));
    const int foundations = FoundationsToCompare(rules);
    pages.foundationDirection = FoundationPageAllowed(rules, Row::WizardFoundationDirectionPage, false) &&
                                FirstRowsEqual(rules, Row::FoundationDirection, foundations);
    pages.foundationMethod = FoundationPageAllowed(rules, Row::WizardFoundationMethodPage, true) &&
                             FirstRowsEqual(rules, Row::FoundationBuildCode, foundations) &&
                             IsWizardMethod(rules.Get(Row::FoundationBuildCode));
    return pages;
}

} // namespace cw::model
