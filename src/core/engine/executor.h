#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stock.h"
#include "model/card.h"
#include "model/pile_ref.h"

namespace cw::engine {

struct CommandContext;

// The names ExecuteCommand knows besides pile names.
namespace CommandName {
inline constexpr std::string_view FoundationPrefix = "Dest";
inline constexpr std::string_view AutoplayPrefix = "Dest_Autoplay";
inline constexpr std::string_view TableauPrefix = "Fila";
inline constexpr std::string_view ReservePrefix = "Appogg";
inline constexpr std::string_view SecondWaste = "Waste";
inline constexpr std::string_view Waste = "Stock02";
inline constexpr std::string_view StockPrefix = "Mazzo";
inline constexpr std::string_view TurnToWaste = "Mazzo_Vis";
inline constexpr std::string_view TurnToSecondWaste = "Mazzo_Waste";
inline constexpr std::string_view Redeal = "Mazzo_Redeal";
inline constexpr std::string_view FillTableaus = "Fill_Tableaus";
inline constexpr std::string_view PairingPrefix = "Selezionate_";
inline constexpr std::string_view MonteCarlo = "Stock_To_Pile_Monte_Carlo";
} // namespace CommandName

// A command name read: which branch of the executor runs it.
struct ParsedCommand {
    enum class Kind { MoveCard, Deal, Stock, Pairing, MonteCarlo, Unknown };
    Kind kind = Kind::Unknown;
    model::PileRef target{}; // MoveCard
    bool autoplay = false;   // MoveCard to a foundation issued by automatic play
};
ParsedCommand ParseCommand(std::string_view command);

// The command that puts a card on a pile: "Dest03", "Fila12", "Appogg01", "Stock02", "Waste";
// "Dest_Autoplay03" for automatic play. Nothing for the stock.
std::optional<std::string> MoveCommandName(model::PileRef target, bool autoplay = false);

// Carries out one command: records the undo step, moves the cards, redraws, plays the cue, counts
// the move and runs the checks, always in that order. Validation is the caller's: the executor
// trusts that the move is legal. True when the table changed.
bool ExecuteCommand(CommandContext& context, int card, std::string_view command);
// The same for the command that puts `card` on `target` (`MoveCommandName`), without the name.
bool ExecuteMove(CommandContext& context, model::CardCode card, model::PileRef target);

// The executor as the stock press and the Draw drive it.
class ExecutorCommands final : public IStockCommands {
public:
    explicit ExecutorCommands(CommandContext& context) : context_(context) {}
    bool ExecuteCommand(int n, std::string_view command) override;
    void MergeNewestSteps(int n) override;
    void MarkStepEvent(int event) override;

private:
    CommandContext& context_;
};

// One move more on the moves label.
void CountMove(CommandContext& context);

// Turns up the face-down top cards of the tableau, when the player's option and the rules want it.
void TurnUpExposedCards(CommandContext& context);

// The circle test after a tableau move (and after a swap in its sister game): when the bottom cards
// of tableau piles 1 to 13, read from some pile on and round from 13 to 1, run Ace to King, they are
// gathered face down onto the foundation, as one step and one move. True when they were.
bool GatherCircle(CommandContext& context, int foundationSlot);

// Dropping a held card: the piles its image overlaps, ranked, are tried in turn.
struct DropOverlap {
    model::PileRef pile{};
    int area = 0; // pixels of the dragged card over the pile's top card
};
struct DropFlags {
    bool automatic = false;     // issued by automatic play: foundations get "Dest_Autoplay"
    bool keepDragImage = false; // the caller removes the drag image itself
    bool noAnimation = false;
};
// Largest overlap first; on equal areas reserves before foundations before tableau before the
// waste, higher-numbered piles first; at most four.
std::vector<model::PileRef> RankDropCandidates(std::span<const DropOverlap> overlaps);
// Tries the ranked candidates (or the named first one alone) until one accepts the card. False when
// none did: the caller puts the held cards back.
bool DropAt(CommandContext& context, model::CardCode card, std::span<const DropOverlap> overlaps,
            std::optional<model::PileRef> first = std::nullopt, const DropFlags& flags = {});
// Asks move validation about one pile and, when it accepts, executes the move.
bool TryDropOn(CommandContext& context, model::CardCode card, model::PileRef pile,
               const DropFlags& flags = {});

// A move abandoned: the held cards never left their pile, which is drawn again with them.
void ReturnHeld(CommandContext& context, model::CardCode card);

namespace ExecutorText {
inline constexpr std::string_view StockFirst =
    "Building on the tableau is allowed only when the stock is empty.";
} // namespace ExecutorText

} // namespace cw::engine
