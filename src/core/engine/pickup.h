#pragma once

#include <optional>

#include "engine/move_validation.h"

// What the player may lift from the table.
namespace cw::engine {

// The card and the cards above it when they may be lifted together from where the card lies; nothing
// when the card may not be picked up (a face-down card, a buried card the rules keep in place, a
// foundation card FoundationMove keeps, any stock card).
// `cardAboveLifts`: the card lying on this one may be picked up itself, which a caller going down a
// pile knows; its run is then not judged again.
std::optional<Held> CanPickUp(const GameContext& context, CardCode card, bool cardAboveLifts = false);

// Whether, in a tableau pile or reserve, a card that cannot be lifted means that no card below it
// can: true while lifting depends only on the run above a card following its rule and not being too
// long (not for whole-pile or King-run lifts, placeholders, layout groups or exposed ends).
bool LiftingStopsAtFirstRefusal(const model::RuleTable& rules);

// May the top card of foundation n (number from 1) be moved away.
bool FoundationMoveAllowed(const GameContext& context, int foundation);

// Grid games: a card may be lifted only when every pile below its own in the same grid column is
// empty. Piles outside the grid are free.
bool FreeInGrid(const GameContext& context, int pile);

// FoundationMove values.
namespace FoundationMoveRule {
inline constexpr int Always = 1;
inline constexpr int WhileMoreThanOne = 2;
inline constexpr int JokerOnly = 3;
} // namespace FoundationMoveRule

// ReserveDrawMode values that change which reserve card is free.
namespace ReserveDraw {
inline constexpr int AnyCard = -11;
inline constexpr int GroupsOfFive = -14;
inline constexpr int ExposedEnd = -15;
} // namespace ReserveDraw

} // namespace cw::engine
