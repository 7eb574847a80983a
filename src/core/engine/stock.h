#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/game_context.h"
#include "model/pile_ref.h"
#include "model/status_record.h"

// The stock: turning cards to the waste, dealing rows from it, redeals and the pass count.
//
// The actions below change the position and report what they changed; they neither draw nor play
// sounds. The executor records the undo step before calling one (and drops it when nothing
// changed), then draws the flights, plays the cue and counts the move.
namespace cw::engine {

using model::CardCode;
using model::GameContext;
using model::PileRef;

// A sound the caller plays when sounds are on and the cue's own switch is "Y".
struct SoundCue {
    std::string_view name;
    model::StatusField soundSwitch;
    friend bool operator==(const SoundCue& a, const SoundCue& b) { return a.name == b.name; }
};

namespace StockCue {
inline constexpr SoundCue Stock{"Stock", model::Status::SoundStock};
inline constexpr SoundCue Redeal{"Redeal", model::Status::SoundRedeal};
inline constexpr SoundCue RedealWithoutAnimation{"Red_no_a", model::Status::SoundRedealWithoutAnimation};
inline constexpr SoundCue Shuffle{"Shuffle", model::Status::SoundShuffle};
} // namespace StockCue

// One card that went from one pile to another, in the order the cards went.
struct CardFlight {
    CardCode card = model::Card::Placeholder;
    PileRef from;
    PileRef to;
    friend bool operator==(const CardFlight&, const CardFlight&) = default;
};

// What a stock action did.
struct StockOutcome {
    bool changed = false;
    std::vector<CardFlight> flights;
    std::optional<SoundCue> sound;
    // An information text for the player when the action was refused; the table is then unchanged.
    std::string message;
    // Undo-log events the step carries: a new pass began (003), the running counter rose (002), the
    // game flag was set (004).
    bool newPass = false;
    int passesBegun = 0; // with newPass: how many (a sowing may pass over empty piles)
    bool runningCounterRaised = false;
    bool gameFlagSet = false;
};

// Passes through the stock so far (1 in the first pass).
int PassNumber(const GameContext& context);
void SetPassNumber(GameContext& context, int pass);
// Another pass may begin: the pass number is below DealCount, or DealCount is -1.
bool PassesRemain(const GameContext& context);
// A plain redeal may run now: the stock is empty, the waste holds at least two cards, passes remain.
bool CanPlainRedeal(const GameContext& context);

// Turns TurnCount cards from the stock to the waste (or to the second waste), face up. Nothing when
// the stock is empty.
StockOutcome TurnStock(GameContext& context, PileRef target = model::Waste());
// The command "Mazzo_Vis" (or "Mazzo_Waste" with the second waste): turns cards, or redeals when the
// stock is empty.
StockOutcome TurnOrRedeal(GameContext& context, PileRef target = model::Waste());
// The command "Mazzo_Redeal": the plain redeal (RedealMode 0 or less) or the game's special redeal.
// Runs only while passes remain. The caller has checked that the stock button was pressed.
StockOutcome Redeal(GameContext& context);

// The dealing commands: one card from the stock to each pile of a range whose deal value allows it.
struct DealCommand {
    enum class Kind { Tableaus, TableausLast, Tableau, FillTableaus, Reserves, Reserve };
    Kind kind = Kind::Tableaus;
    int pile = 0; // the named pile of "Add_Tableau_" + nn and "Add_Reserve_" + n, from 1
};
// "Add_Tableaus", "Add_Tableaus_Last", "Add_Tableau_" + nn, "Fill_Tableaus", "Add_Reserves",
// "Add_Reserve_" + n; nothing for any other name.
std::optional<DealCommand> ParseDealCommand(std::string_view command);
std::string DealCommandName(const DealCommand& command);
// Deals while the stock lasts; nothing (unchanged) when the stock is empty.
StockOutcome DealFromStock(GameContext& context, const DealCommand& command);

// What the stock press needs from the executor: every change runs as a command, so that it is
// recorded, drawn and counted like any other move.
class IStockCommands {
public:
    virtual ~IStockCommands() = default;
    // ExecuteCommand(n, name); true when the table changed.
    virtual bool ExecuteCommand(int n, std::string_view command) = 0;
    // Folds the n+1 newest steps into one undo step (several deals of one click).
    virtual void MergeNewestSteps(int n) = 0;
    // Marks the newest undo step with an event of the undo log (002, 004).
    virtual void MarkStepEvent(int event) = 0;
};

// What a press on the stock did.
struct StockPressResult {
    bool changed = false;
    // An information text for the player; nothing changed.
    std::string message;
    // The press only presses the stock button: at the release over the spot, run
    // StockReleaseCommand (a redeal).
    bool redealOnRelease = false;
    std::optional<SoundCue> sound;
};

// A click on the stock (or the Space key): runs the stock action the rules choose.
StockPressResult StockPress(GameContext& context, IStockCommands& commands);
// The command the release of a pressed stock button runs: "Mazzo_Redeal" for special redeals,
// "Mazzo_Vis" otherwise.
std::string_view StockReleaseCommand(const GameContext& context);

// Whether a press on the stock deals only while every tableau pile holds a card.
bool StockDealWaitsForFullTableau(const GameContext& context);
// Whether presses on the stock only turn one card at a time to the waste, through unlimited
// passes, with nothing else telling the turns apart: then the stock and waste are one ring of
// cards, every card of it within reach by pressing alone.
bool StockTurnsAsOneRing(const model::RuleTable& rules);
// Where the pressed-button image goes: the stock spot in games whose stock deals on click, the waste
// spot in turning games; nothing in other games.
std::optional<PileRef> StockButtonSpot(const GameContext& context);

// The once-per-game Draw (GroupSizeLimit -17): the player pressed a card of a tableau pile.
struct DrawResult {
    enum class Kind { PickUp, Refused, Drawn, Nothing };
    Kind kind = Kind::Nothing;
    std::string message;
};
DrawResult TryDraw(GameContext& context, IStockCommands& commands, CardCode card);

// Status-bar texts of the stock.
std::string StockText(const GameContext& context);
std::string RedealText(const GameContext& context);      // "1/2 redeals", "No redeal", ...
std::string RedealShortText(const GameContext& context); // "1/2", "none", "Unlimited"

// Rule values of the stock.
namespace DealCountValue {
inline constexpr int Unlimited = -1;
inline constexpr int NoRedeal = 0;
} // namespace DealCountValue

namespace WasteTurn {
inline constexpr int Always = 0;
inline constexpr int WhileWasteEmpty = 1;
inline constexpr int WhileWasteEmptyOrLatePass = 2;
} // namespace WasteTurn

namespace RedealModeValue {
inline constexpr int SpecialEvenWithStock = 6;
inline constexpr int ThreeStepReserveDeal = 18;
} // namespace RedealModeValue

} // namespace cw::engine
