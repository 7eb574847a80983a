#pragma once

#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/game_context.h"

namespace cw::engine {

struct CommandContext;

// Pairing and adding games: the player selects cards one press at a time, and a selection whose
// ranks reach the game's total (SpecialRules) leaves the table for the discard pile at once.

// Whether the game kind is played by selecting cards.
bool SelectsCards(const model::RuleTable& rules);

// The game kind (SpecialGameCode, a number of our own) whose pairs of equal rank come from
// anywhere on the table and whose tableau closes up after each removal, refilled from the stock.
inline constexpr int ClosingUpPairsGame = 200;

// The tableau pattern whose piles lie as a pyramid of rows 1, 2, 3, ... cards wide, each card
// covered by the two below it.
inline constexpr int PyramidPattern = 52;

// Whether a press may add the card to the selection now: a face-up card on top of a tableau pile,
// reserve or the waste, free in a pyramid, within the game's limits. Selected cards are not.
bool MaySelect(const model::GameContext& game, model::CardCode card);

// The cards a press would select or deselect now, selected cards first.
std::vector<model::CardCode> SelectPresses(const model::GameContext& game);

// The presses a search needs: no card is ever taken out again, every selection is made in rising
// code order, and only toward a selection the free cards can complete. In games whose selections
// have no limit, every press that adds a card.
std::vector<model::CardCode> SearchSelectPresses(const model::GameContext& game);

// Whether pressing the card now removes it alone with nothing dealt in its place. Such a card can
// never join a larger selection and only blocks what lies under it, so a search may take it at once.
bool LeavesAloneForGood(const model::GameContext& game, model::CardCode card);

enum class SelectOutcome { Refused, Selected, Deselected, Removed };

// A press on a card in a game played by selecting: takes a selected card out of the selection, or
// adds a card that may be selected; removes the selection, as one move, when it is complete.
// Refused: the table is unchanged (the caller beeps).
SelectOutcome SelectCard(CommandContext& context, model::CardCode card);

// The executor's "Selezionate_Dest" (the selection to the discard pile) and "Selezionate_Fila"
// (one stock card onto every empty tableau pile that may be filled).
bool RunPairingCommand(CommandContext& context, int n, std::string_view command);

namespace PairingCommand {
inline constexpr std::string_view Remove = "Selezionate_Dest";
inline constexpr std::string_view Refill = "Selezionate_Fila";
} // namespace PairingCommand

} // namespace cw::engine
