#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/command_context.h"
#include "engine/move_validation.h"
#include "model/card.h"
#include "model/pile_ref.h"

namespace cw::engine {

// One thing the player can do: put a card (with the cards above it) on a pile, click the stock,
// press a face-down top card of a tableau pile or reserve to turn it up, or press a card to select
// or deselect it in a game played by selecting cards.
struct PlayAction {
    enum class Kind { Move, StockClick, TurnUp, Select };
    Kind kind = Kind::StockClick;
    model::CardCode card = model::Card::Placeholder; // 0 for the stock click
    std::optional<model::PileRef> target;            // moves only
    std::optional<model::PileRef> source;            // where the card lies

    bool IsStockClick() const { return kind == Kind::StockClick; }
    bool IsMove() const { return kind == Kind::Move; }
    // The executor's command name ("Fila03", "Dest01"), "Mazzo" for the stock click, "FaceUp" for
    // turning a card up, "Select" for a press that selects or deselects.
    std::string Command() const;
    friend bool operator==(const PlayAction&, const PlayAction&) = default;
};

namespace ActionName {
inline constexpr std::string_view StockClick = "Mazzo";
inline constexpr std::string_view TurnUp = "FaceUp";
inline constexpr std::string_view Select = "Select";
} // namespace ActionName

// Finds the card moves of one position (none in games played by selecting cards), with a first
// look at every pile that may take a card made once for all the cards. Answers for the table as it
// was when made.
class MoveFinder {
public:
    explicit MoveFinder(const model::GameContext& game);

    // Every card that may be picked up, onto every pile in use that accepts it, sources and
    // targets in the flat pile order.
    std::vector<PlayAction> All() const;
    // The moves of the cards of one pile.
    std::vector<PlayAction> From(model::PileRef source) const;
    // The moves each of `cards` would have from the top of the waste, judged where it lies: for a
    // stock that turns every card to the top of the waste in time, and whose rules look at nothing
    // else about it.
    std::vector<PlayAction> FromWasteTop(std::span<const model::CardCode> cards) const;

private:
    // Room for the moves of most positions at once, so that the list seldom grows.
    static constexpr size_t ExpectedMoves = 32;
    // `lifts`: room for the cards of the pile that may be lifted, reused from pile to pile.
    void AddMovesFrom(model::PileRef source, std::vector<Held>& lifts, std::vector<PlayAction>& moves) const;
    void AddDrops(const Held& held, std::vector<PlayAction>& moves) const;

    const model::GameContext& game_;
    std::vector<model::PileRef> piles_;
    std::vector<DropPrefilter> looks_; // one for each of `piles_`
    // For each of `piles_`, the plain cards its first look lets through held alone and held with
    // others (`DropPrefilter::PlainCards`); none for piles that take no card.
    std::vector<std::uint64_t> singles_, runs_;
    bool stopAtFirstRefusal_;
};

// The card moves the rules allow now (`MoveFinder::All`).
std::vector<PlayAction> LegalMoves(const model::GameContext& game);

// The legal moves of the cards of one pile.
std::vector<PlayAction> LegalMovesFrom(const model::GameContext& game, model::PileRef source);

// Whether a click on the stock would change the table now (tried and taken back).
bool StockClickChangesTable(CommandContext& context);

// Face-down top cards of tableau piles and reserves that a press turns up.
std::vector<PlayAction> TurnUpActions(const model::GameContext& game);

// The presses that select or deselect a card now, in a game played by selecting cards.
std::vector<PlayAction> SelectActions(const model::GameContext& game);
// The same as a search needs them (SearchSelectPresses).
std::vector<PlayAction> SearchSelectActions(const model::GameContext& game);

// The legal moves, the turn-ups, the selecting presses, then the stock click when it does
// something.
std::vector<PlayAction> LegalActions(CommandContext& context);

// Carries an action out through the executor, as the pointer does, followed by what follows every
// action of the player (AfterPlayerAction). True when the table changed.
bool Perform(CommandContext& context, const PlayAction& action);

// Reads "<card> <command>" as LegalActions writes it; nothing when it names no pile or card.
std::optional<PlayAction> ParseAction(const model::GameContext& game, std::string_view line);

} // namespace cw::engine
