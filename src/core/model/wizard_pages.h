#pragma once

namespace cw::model {

class RuleTable;

// Which settings the rules wizard lets the player change for a game kind (its permission rows: 0
// closed, 1 open, other values open when the game kind passes the page's own test).
struct WizardPages {
    bool stock = false;               // cards turned per stock click
    bool redeal = false;              // number of redeals
    bool emptyTableau = false;        // what may fill an empty tableau pile
    bool tableauDirection = false;    // the direction tableau piles build in
    bool tableauMethod = false;       // what may go on a tableau card: suit, colour ...
    bool foundationDirection = false; // the direction foundations build in
    bool foundationMethod = false;    // what may go on a foundation card

    bool AnyOpen() const {
        return stock || redeal || emptyTableau || tableauDirection || tableauMethod || foundationDirection ||
               foundationMethod;
    }
};

WizardPages WizardPagesOf(const RuleTable& rules);

} // namespace cw::model
