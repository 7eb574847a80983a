/*
 * Runs the stock of a card game: turning cards from it, dealing rows from it onto tableau and
 * reserve piles, redealing the waste back into it, and turning a click on it into named commands.
 * Per-pile deal values, click mode, redeal mode, deal count and turn count from the rule table,
 * plus a special game code, choose which path runs. StockPress handles a click: it checks game
 * refusals and a per-game hook, then either runs commands through IStockCommands or sets
 * redealOnRelease so the caller redeals on release. The pass number and running counter in
 * context.counters are read and written across these paths, and a click that runs several commands
 * is folded into one undo step. DealCommandName and ParseDealCommand convert between deal commands
 * and their text names.
 */
#include "engine/stock.h"

#include <algorithm>
#include <charconv>

#include "engine/stock_hooks.h"
#include "engine/validation_reader.h"
#include "model/undo_history.h"

namespace cw::engine {

using model::PileGroup;
namespace Row = model::Row;

namespace {

// Per-pile deal values of StockDealsToTableau and StockDealsToReserves.
namespace DealValue {
// Values are read per pile from the rule rows. DealInto deals to a pile only when its value lies
// from 1 to Highest, so 0 leaves the pile out of a deal.
constexpr int Row = 1;
constexpr int RowWhenNoGaps = 2;
// A click deals two reserve rows as one undo step, or one row to every tableau pile when the stock
// holds exactly LastReserveStockSize cards.
constexpr int ReserveTwoRowsOrLast = 3;
// Clicks alternate between reserve 1 and reserve 2, chosen by the parity of the running counter.
constexpr int ReservesInTurn = 4;
constexpr int ReservesFaceDown = 5; // reserves: face down, and the reserve mode of the last pass
// Only the tableau value 6 turns tableau cards down, and only 5 turns reserve cards down, so a
// reserve with value 6 is still dealt face up.
constexpr int TableauFaceDown = 6;
// A tableau pile with this value is passed over while it is empty and dealt to once it holds
// cards.
constexpr int SkipEmptyPile = 7;
constexpr int SelectedPiles = 8;
// Pile 1 having this value makes a click top up every tableau pile to TopUpSize cards.
constexpr int TopUpToThree = 9;
// Pile 1 having this value makes TurnStock deal a tableau row before it turns cards.
constexpr int TurnAlsoDealsRow = 12;
// Pile 1 having this value makes clicks deal rows until enough RunningCounterRaised events are
// logged, and then turn cards instead.
constexpr int ThreeRowsThenTurn = 15;
constexpr int Highest = 16;
} // namespace DealValue

namespace StockClickModeValue {
constexpr int OntoFoundation = 2; // the stock turns onto foundation 1
} // namespace StockClickModeValue

// PressTopUpToThree deals to each tableau pile until it holds this many cards.
constexpr int TopUpSize = 3;
// PressRowsThenTurn deals rows while the log holds 0, 1 or 2 such events, so three rows are dealt
// before a click turns.
constexpr int RowsBeforeTurning = 2; // events 002 the undo log may hold while rows are still dealt
// PressReservesInTurn makes at most this many deals to the chosen reserve per click.
constexpr int ReserveDealsPerClick = 3;
// The stock size is compared for equality, so the tableau deal happens only when the count is
// exactly this.
constexpr int LastReserveStockSize = 8;
// With WhileWasteEmptyOrLatePass, turning onto a non-empty waste is allowed from pass 3 on.
constexpr int LatePass = 2; // WasteTurnRule 2 turns freely after this pass
// TryDraw takes a buried tableau card only while the pass number is exactly this.
constexpr int DrawPass = 3;
constexpr int SelectedPilesSecondRow = 9; // the tableau deal value of pile 9 also selects mode 8
// ThreeStepReserveLimit caps the last reserve dealt at 4 minus the pass, so passes 1, 2 and 3 deal
// to 3, 2 and 1 reserves.
constexpr int ThreeStepReservesFirstPass = 3;
// With this TableauFan value, every card dealt to the tableau is preceded by a placeholder
// appended to tableau pile 1.
constexpr int SerpentineFan = 8;
// In this special game, each turn that moves cards raises the running counter.
constexpr int GameCountingTurns = 28;
// In this special game, a click is refused unless every tableau pile but the last holds cards.
constexpr int GameNeedsTableauButLast = 49;
// In this special game, a click is refused while any tableau pile is empty and cards are left in
// the stock or waste, and StockDealWaitsForFullTableau reports true.
constexpr int GameNeedsFullTableau = 51;
// Special game codes for which KeepFoundationOneConsistent acts after a plain redeal.
constexpr int FoundationOneKeepers[] = {4, 67, 83, 87};

// The texts below are returned to the caller in a result's message and are never acted on here.
constexpr std::string_view FillGapsMessage = "Fill in any gaps in the tableau before dealing.";
constexpr std::string_view FillFoundationsMessage =
    "You must fill any space(s) on the foundations before dealing new cards to the reserve.";
constexpr std::string_view FillTableauMessage = "You must fill any space on the tableau before dealing.";
constexpr std::string_view DrawAfterLastRedealMessage = "The Draw is allowed after the last Redeal.";
constexpr std::string_view OneDrawMessage = "Only one Draw is permitted.";

// Command names passed to IStockCommands::ExecuteCommand. The two numbered forms end in a pile
// number that NumberAfter reads back.
constexpr std::string_view TurnCommand = "Mazzo_Vis";
constexpr std::string_view RedealCommand = "Mazzo_Redeal";
constexpr std::string_view TableausCommand = "Add_Tableaus";
constexpr std::string_view TableausLastCommand = "Add_Tableaus_Last";
constexpr std::string_view TableauCommand = "Add_Tableau_";
constexpr std::string_view FillCommand = "Fill_Tableaus";
constexpr std::string_view ReservesCommand = "Add_Reserves";
constexpr std::string_view ReserveCommand = "Add_Reserve_";

// Undo steps are folded and counters are raised only in normal or demonstration play; any other
// play state leaves both untouched.
bool PlaysForReal(const GameContext& context) {
    const int state = context.mainGame.Slot(model::MainGameSlot::PlayState);
    return state == model::PlayState::Normal || state == model::PlayState::Demonstration;
}

// The code that selects per-game hooks, refusals and turn tests.
int SpecialGame(const GameContext& context) {
    return context.rules.Get(Row::SpecialGameCode);
}

bool StockEmpty(const GameContext& context) {
    return context.table.piles.Empty(model::Stock());
}

// Rule columns count from 0 while piles here count from 1, so pile 1 reads column 0.
int TableauDealValue(const GameContext& context, int pile) {
    return context.rules.Get(Row::StockDealsToTableau, pile - 1);
}
int ReserveDealValue(const GameContext& context, int reserve) {
    return context.rules.Get(Row::StockDealsToReserves, reserve - 1);
}
// The tableau deal value of pile 1 or of the last pile is the one asked for.
bool FirstOrLastTableauValue(const GameContext& context, int value) {
    // The last > 0 test keeps a table with no tableau piles from reading column -1.
    const int last = context.table.shape.tableau;
    return TableauDealValue(context, 1) == value || (last > 0 && TableauDealValue(context, last) == value);
}

// The range is 1-based and inclusive. An empty range such as 1..0 returns true, so a single-pile
// tableau never blocks the check of all piles but the last.
bool EveryTableauPileHolds(const GameContext& context, int first, int last) {
    for (int p = first; p <= last; ++p) {
        if (context.table.piles.Empty(model::Tableau(p - 1)))
            return false;
    }
    return true;
}

// Moves the top card of one pile onto another with the face given, and notes the flight.
void MoveTop(GameContext& context, PileRef from, PileRef to, bool faceUp, StockOutcome& outcome) {
    // Callers make sure the source pile holds a card; each DealInto and TurnStock loop tests for
    // an empty stock before every move.
    model::Piles& piles = context.table.piles;
    const CardCode card = piles.Top(from);
    piles.Erase(from, piles.Size(from) - 1);
    context.table.AppendCard(to, card, faceUp);
    outcome.flights.push_back({card, from, to});
    outcome.changed = true;
}

// Flags are ORed and flights are appended after the existing ones. The sound is replaced only when
// the merged outcome has one, so the later outcome's sound wins.
void Merge(StockOutcome& into, StockOutcome&& from) {
    into.changed = into.changed || from.changed;
    into.flights.insert(into.flights.end(), from.flights.begin(), from.flights.end());
    if (from.sound)
        into.sound = from.sound;
    into.newPass = into.newPass || from.newPass;
    into.runningCounterRaised = into.runningCounterRaised || from.runningCounterRaised;
    into.gameFlagSet = into.gameFlagSet || from.gameFlagSet;
}

// ----- dealing -----

struct DealRange {
    PileGroup group;
    int first;
    int last;
};

// A single-pile command caps last at the table's pile count, so a pile beyond it gives an empty
// range. For example, tableau 12 with 10 piles gives 12..10 and nothing is dealt.
DealRange RangeOf(const GameContext& context, const DealCommand& command) {
    switch (command.kind) {
    case DealCommand::Kind::Tableaus:
    case DealCommand::Kind::TableausLast:
    case DealCommand::Kind::FillTableaus:
        return {PileGroup::Tableau, 1, context.table.shape.tableau};
    case DealCommand::Kind::Tableau:
        return {PileGroup::Tableau, command.pile, std::min(command.pile, context.table.shape.tableau)};
    case DealCommand::Kind::Reserves:
        return {PileGroup::Reserve, 1, context.table.shape.reserves};
    case DealCommand::Kind::Reserve:
        return {PileGroup::Reserve, command.pile, std::min(command.pile, context.table.shape.reserves)};
    }
    // Unreachable for a valid kind; this gives an empty range.
    return {PileGroup::Tableau, 1, 0};
}

// TableausLast deals face up to every pile whatever the rules say. FillTableaus gives value 0, and
// so no card, to any pile that already holds cards.
int DealValueOf(const GameContext& context, const DealCommand& command, int pile) {
    switch (command.kind) {
    case DealCommand::Kind::TableausLast:
        return DealValue::Row;
    case DealCommand::Kind::FillTableaus:
        return context.table.piles.Empty(model::Tableau(pile - 1)) ? DealValue::Row : 0;
    case DealCommand::Kind::Tableaus:
    case DealCommand::Kind::Tableau:
        return TableauDealValue(context, pile);
    case DealCommand::Kind::Reserves:
    case DealCommand::Kind::Reserve:
        return ReserveDealValue(context, pile);
    }
    return 0;
}

// The reserve deals of RedealMode 18 shrink by one reserve each pass, and wait for a full tableau.
struct ReserveDealLimit {
    int last;
    bool refused;
};

// Example: on pass 2 a full reserve deal stops at reserve 2. The deal is refused when any of the
// first three reserves still holds cards while some tableau pile is empty.
ReserveDealLimit ThreeStepReserveLimit(const GameContext& context, int last) {
    const int pass = context.counters.passNumber;
    last = std::min(last, ThreeStepReservesFirstPass + 1 - pass);
    const bool reservesHold = !context.table.piles.Empty(model::Reserve(0)) ||
                              !context.table.piles.Empty(model::Reserve(1)) ||
                              !context.table.piles.Empty(model::Reserve(2));
    const bool gaps = !EveryTableauPileHolds(context, 1, context.table.shape.tableau);
    return {last, reservesHold && gaps};
}

// In face-down reserve mode with a limited deal count, reserve deals stop once the pass number
// reaches the count; for example, with a count of 3 they stop on pass 3.
bool ReserveDealsStopped(const GameContext& context) {
    const int dealCount = context.rules.Get(Row::DealCount);
    return ReserveDealValue(context, 1) == DealValue::ReservesFaceDown &&
           dealCount != DealCountValue::Unlimited && context.counters.passNumber >= dealCount;
}

bool DealsFaceDown(PileGroup group, int value) {
    return value == (group == PileGroup::Tableau ? DealValue::TableauFaceDown : DealValue::ReservesFaceDown);
}

// Each non-empty reserve is passed with its full size, so all of its cards are set face up.
void TurnReservesFaceUp(GameContext& context, StockOutcome& outcome) {
    for (int r = 1; r <= context.table.shape.reserves; ++r) {
        const PileRef pile = model::Reserve(r - 1);
        if (context.table.piles.Empty(pile))
            continue;
        context.table.SetFaceOfPile(pile, context.table.piles.Size(pile), true);
        outcome.changed = true;
    }
}

// The checks run in order: empty stock, stopped reserve deals, then the three-step limit. That
// limit narrows only a full Reserves deal, but its refusal also stops a single Reserve deal. The
// loop stops as soon as the stock runs out, so later piles in the range get nothing.
void DealInto(GameContext& context, const DealCommand& command, StockOutcome& outcome) {
    if (StockEmpty(context))
        return;
    DealRange range = RangeOf(context, command);
    const bool toReserves = range.group == PileGroup::Reserve;
    if (toReserves && ReserveDealsStopped(context))
        return;
    if (toReserves && context.rules.Get(Row::RedealMode) == RedealModeValue::ThreeStepReserveDeal) {
        const ReserveDealLimit limit = ThreeStepReserveLimit(context, range.last);
        if (limit.refused) {
            outcome.message = FillGapsMessage;
            return;
        }
        if (command.kind == DealCommand::Kind::Reserves)
            range.last = limit.last;
    }
    const bool serpentine = !toReserves && context.rules.Get(Row::TableauFan) == SerpentineFan;
    std::vector<PileRef> dealt;
    // std::max keeps a pile number below 1 from being dealt to; for a single-pile command it also
    // leaves the range empty.
    for (int p = std::max(range.first, 1); p <= range.last && !StockEmpty(context); ++p) {
        const PileRef pile{range.group, p - 1};
        const int value = DealValueOf(context, command, p);
        if (value < 1 || value > DealValue::Highest)
            continue;
        if (!toReserves && value == DealValue::SkipEmptyPile && context.table.piles.Empty(pile))
            continue;
        if (serpentine)
            context.table.AppendCard(model::Tableau(0), model::Card::Placeholder);
        MoveTop(context, model::Stock(), pile, !DealsFaceDown(range.group, value), outcome);
        dealt.push_back(pile);
    }
    if (dealt.empty())
        return;
    outcome.sound = StockCue::Shuffle;
    // The per-game hook runs only after every card of the deal is placed, once for each dealt pile
    // in dealing order.
    if (const AfterStockDealHook hook = FindAfterStockDeal(SpecialGame(context))) {
        for (PileRef pile : dealt)
            hook(context, pile, outcome);
    }
    // In face-down reserve mode, dealing the last stock card turns every reserve face up.
    if (toReserves && ReserveDealValue(context, 1) == DealValue::ReservesFaceDown && StockEmpty(context))
        TurnReservesFaceUp(context, outcome);
}

// ----- redeals -----

bool RedealAnimationOn(const GameContext& context) {
    // Only an explicit "no" turns animation off, so an unset status counts as on.
    return !context.status.IsExactlyNo(model::Status::RedealAnimation);
}

// Games that keep the dealt base card on foundation 1 drop it there when it comes back to the stock.
void KeepFoundationOneConsistent(GameContext& context) {
    const int game = SpecialGame(context);
    // Only the first two cards of foundation 1 are compared with the stock's bottom card, and at
    // most one match is erased, the first position taking precedence.
    if (std::find(std::begin(FoundationOneKeepers), std::end(FoundationOneKeepers), game) ==
        std::end(FoundationOneKeepers))
        return;
    model::Piles& piles = context.table.piles;
    const PileRef foundation = model::Foundation(0);
    if (piles.Empty(model::Stock()) || piles.Empty(foundation))
        return;
    const CardCode first = piles.At(model::Stock(), 0);
    if (piles.At(foundation, 0) == first)
        piles.Erase(foundation, 0);
    else if (piles.Size(foundation) > 1 && piles.At(foundation, 1) == first)
        piles.Erase(foundation, 1);
}

// Needs an empty stock, at least two waste cards and a pass left. Example: a waste of A, B, C from
// bottom to top becomes a stock of C, B, A, so A is on top again and is turned first, as it was
// before.
StockOutcome PlainRedeal(GameContext& context) {
    StockOutcome outcome;
    if (!CanPlainRedeal(context))
        return outcome;
    ++context.counters.passNumber;
    outcome.newPass = true;
    outcome.sound = RedealAnimationOn(context) ? StockCue::Redeal : StockCue::RedealWithoutAnimation;
    // A rule value of 1 sends cards back face down; any other value leaves them face up.
    const bool faceUp = context.rules.Get(Row::StockFaceDown) != 1;
    // The waste turned over onto the stock in one piece, as card by card from its top would lay it.
    model::Piles& piles = context.table.piles;
    const auto waste = piles.Cards(model::Waste());
    std::vector<CardCode> stock(piles.Cards(model::Stock()).begin(), piles.Cards(model::Stock()).end());
    stock.insert(stock.end(), waste.rbegin(), waste.rend());
    outcome.flights.reserve(outcome.flights.size() + waste.size());
    for (auto card = waste.rbegin(); card != waste.rend(); ++card) {
        outcome.flights.push_back({*card, model::Waste(), model::Stock()});
        // Placeholders keep their face; only real cards are set.
        if (*card != model::Card::Placeholder)
            context.table.SetFace(*card, faceUp);
    }
    outcome.changed = outcome.changed || !waste.empty();
    piles.Clear(model::Waste());
    piles.Assign(model::Stock(), stock);
    KeepFoundationOneConsistent(context);
    return outcome;
}

// Needs a pass left, and an empty stock unless the mode redeals even with a stock.
StockOutcome SpecialRedeal(GameContext& context, int mode) {
    StockOutcome outcome;
    if (!PassesRemain(context) || (!StockEmpty(context) && mode != RedealModeValue::SpecialEvenWithStock))
        return outcome;
    const SpecialRedealProcedure procedure = FindSpecialRedeal(mode);
    if (!procedure)
        return outcome;
    const int pass = context.counters.passNumber;
    // The pass is raised before the procedure runs, so the procedure sees the new pass number.
    ++context.counters.passNumber;
    outcome.newPass = true;
    procedure(context, outcome);
    // A procedure that changes nothing undoes the pass raise, so a refused redeal uses up no pass.
    if (!outcome.changed) {
        context.counters.passNumber = pass;
        outcome.newPass = false;
    }
    // This is 0 when nothing changed, and can exceed 1 if the procedure itself advances the pass
    // number.
    outcome.passesBegun = context.counters.passNumber - pass;
    return outcome;
}

// ----- the stock press -----

bool WasteRuleAllowsTurn(const GameContext& context) {
    const bool wasteEmpty = context.table.piles.Empty(model::Waste());
    switch (context.rules.Get(Row::WasteTurnRule)) {
    case WasteTurn::WhileWasteEmpty:
        return wasteEmpty;
    case WasteTurn::WhileWasteEmptyOrLatePass:
        return wasteEmpty || context.counters.passNumber > LatePass;
    // Any other rule value allows turning at any time.
    default:
        return true;
    }
}

// Card 0 is passed because stock commands act on no particular card.
StockPressResult Run(IStockCommands& commands, std::string_view command) {
    StockPressResult result;
    result.changed = commands.ExecuteCommand(0, command);
    return result;
}

StockPressResult Message(std::string_view text) {
    StockPressResult result;
    result.message = text;
    return result;
}

// An empty stock runs no command here; redealOnRelease tells the caller to redeal when the button
// is released. A turn refused by the waste rule returns an unchanged result.
StockPressResult PressTurn(GameContext& context, IStockCommands& commands) {
    if (StockEmpty(context)) {
        StockPressResult result;
        result.redealOnRelease = true;
        return result;
    }
    return WasteRuleAllowsTurn(context) ? Run(commands, TurnCommand) : StockPressResult{};
}

// StockClickMode 2: the stock's top card goes onto foundation 1, as one ordinary move; once the stock
// is out, a press does nothing.
StockPressResult PressOntoFoundation(GameContext& context, IStockCommands& commands) {
    StockPressResult result;
    if (StockEmpty(context))
        return result;
    const CardCode top = context.table.piles.Top(model::Stock());
    // The card is sent with the two-digit name of foundation 1, as an ordinary card move.
    result.changed = commands.ExecuteCommand(top, model::PileNameTwoDigits(model::Foundation(0)));
    return result;
}

// Several commands of one click become one undo step.
void FoldSteps(GameContext& context, IStockCommands& commands, int steps) {
    if (steps > 1 && PlaysForReal(context))
        commands.MergeNewestSteps(steps - 1);
}

// Piles are filled in order. Example: sizes 1, 3, 0 receive 2, 0 and 3 deals, giving 5 steps
// folded into one. The whole click stops when the stock cannot be refilled or a deal leaves the
// pile's size unchanged, which keeps the while loop from spinning.
StockPressResult PressTopUpToThree(GameContext& context, IStockCommands& commands) {
    int steps = 0;
    bool stopped = false;
    for (int p = 1; p <= context.table.shape.tableau && !stopped; ++p) {
        const PileRef pile = model::Tableau(p - 1);
        while (context.table.piles.Size(pile) < TopUpSize) {
            if (StockEmpty(context)) {
                // The redeal may be refused; then the click ends here.
                if (!PassesRemain(context) || !commands.ExecuteCommand(0, TurnCommand) ||
                    StockEmpty(context)) {
                    stopped = true;
                    break;
                }
                ++steps;
            }
            const int before = context.table.piles.Size(pile);
            if (!commands.ExecuteCommand(0, DealCommandName({DealCommand::Kind::Tableau, p})) ||
                context.table.piles.Size(pile) == before) {
                stopped = true;
                break;
            }
            ++steps;
        }
    }
    // When no pile needed cards and no command ran, the click falls back to an ordinary turn.
    if (steps == 0)
        return Run(commands, TurnCommand);
    FoldSteps(context, commands, steps);
    StockPressResult result;
    result.changed = true;
    return result;
}

StockPressResult PressRowsThenTurn(GameContext& context, IStockCommands& commands) {
    // The count comes from the undo log, so undoing a row deal lowers it and a row can be dealt
    // again.
    if (context.history.CountUndoEvents(model::UndoEvent::RunningCounterRaised) > RowsBeforeTurning)
        return Run(commands, TurnCommand);
    StockPressResult result = Run(commands, TableausCommand);
    // The raised-counter event is marked on the step just made, and only in real play.
    if (result.changed && PlaysForReal(context)) {
        ++context.counters.runningCounter;
        commands.MarkStepEvent(model::UndoEvent::RunningCounterRaised);
    }
    return result;
}

// Runs the commands in order; the ones that changed the table become one undo step.
StockPressResult RunAsOneStep(GameContext& context, IStockCommands& commands,
                              std::initializer_list<std::string_view> names) {
    int steps = 0;
    for (std::string_view name : names)
        steps += commands.ExecuteCommand(0, name) ? 1 : 0;
    FoldSteps(context, commands, steps);
    StockPressResult result;
    result.changed = steps > 0;
    return result;
}

StockPressResult PressReservesInTurn(GameContext& context, IStockCommands& commands) {
    const int counter = context.counters.runningCounter + 1;
    // Example: a running counter of 0 gives 1 and reserve 1; the next click gives 2 and reserve 2.
    // Outside real play the counter is not stored, so the same reserve is chosen again.
    const int reserve = counter % 2 == 1 ? 1 : 2;
    const std::string name = DealCommandName({DealCommand::Kind::Reserve, reserve});
    int steps = 0;
    for (int i = 0; i < ReserveDealsPerClick && !StockEmpty(context); ++i) {
        const int before = context.table.piles.Size(model::Stock());
        if (!commands.ExecuteCommand(0, name))
            break;
        ++steps;
        // A command that succeeds but leaves the stock size unchanged ends the click early.
        if (context.table.piles.Size(model::Stock()) == before)
            break;
    }
    if (steps > 0 && PlaysForReal(context)) {
        FoldSteps(context, commands, steps);
        context.counters.runningCounter = counter;
        commands.MarkStepEvent(model::UndoEvent::RunningCounterRaised);
    }
    StockPressResult result;
    result.changed = steps > 0;
    return result;
}

StockPressResult PressSelectedPiles(GameContext& context, IStockCommands& commands) {
    StockPressResult result;
    // The shuffle cue is set before any deal and stays set even when no pile is dealt to.
    result.sound = StockCue::Shuffle;
    int steps = 0;
    for (int p = 1; p <= context.table.shape.tableau && !StockEmpty(context); ++p) {
        if (TableauDealValue(context, p) == DealValue::SelectedPiles)
            steps += commands.ExecuteCommand(0, DealCommandName({DealCommand::Kind::Tableau, p})) ? 1 : 0;
    }
    FoldSteps(context, commands, steps);
    result.changed = steps > 0;
    return result;
}

// The game-specific refusals that come before every stock action.
std::optional<StockPressResult> GameRefusesPress(const GameContext& context) {
    const int game = SpecialGame(context);
    const int piles = context.table.shape.tableau;
    // With a single tableau pile the range 1..0 is empty, so this check never refuses.
    if (game == GameNeedsTableauButLast && !EveryTableauPileHolds(context, 1, piles - 1))
        return Message(FillFoundationsMessage);
    const bool stockOrWaste = !StockEmpty(context) || !context.table.piles.Empty(model::Waste());
    if (game == GameNeedsFullTableau && stockOrWaste && !EveryTableauPileHolds(context, 1, piles))
        return Message(FillTableauMessage);
    return std::nullopt;
}

// The order of checks sets precedence: tableau row values, then reserve values, then selected
// piles. A layout matching none of them returns an unchanged result.
StockPressResult PressByDealValues(GameContext& context, IStockCommands& commands) {
    if (FirstOrLastTableauValue(context, DealValue::Row)) {
        if (ReserveDealValue(context, 1) == DealValue::ReservesFaceDown)
            return RunAsOneStep(context, commands, {TableausCommand, ReservesCommand});
        return Run(commands, TableausCommand);
    }
    if (FirstOrLastTableauValue(context, DealValue::RowWhenNoGaps)) {
        if (!EveryTableauPileHolds(context, 1, context.table.shape.tableau))
            return Message(FillGapsMessage);
        return Run(commands, TableausCommand);
    }
    const int reserveMode = ReserveDealValue(context, 1);
    const int reserves = context.table.shape.reserves;
    if (reserveMode == DealValue::Row ||
        (reserves > 0 && ReserveDealValue(context, reserves) == DealValue::Row))
        return Run(commands, ReservesCommand);
    if (reserveMode == DealValue::ReserveTwoRowsOrLast) {
        if (context.table.piles.Size(model::Stock()) == LastReserveStockSize)
            return Run(commands, TableausLastCommand);
        return RunAsOneStep(context, commands, {ReservesCommand, ReservesCommand});
    }
    if (reserveMode == DealValue::ReservesInTurn)
        return PressReservesInTurn(context, commands);
    if (TableauDealValue(context, 1) == DealValue::SelectedPiles ||
        TableauDealValue(context, SelectedPilesSecondRow) == DealValue::SelectedPiles)
        return PressSelectedPiles(context, commands);
    return {};
}

// Pads one-digit numbers with a leading zero: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int number) {
    std::string text = std::to_string(number);
    return text.size() < 2 ? "0" + text : text;
}

// Example: "Add_Tableau_07" gives 7, while "Add_Tableau_7x", "Add_Tableau_00", the bare prefix,
// and a number too big for int all give no value.
std::optional<int> NumberAfter(std::string_view command, std::string_view prefix) {
    if (!command.starts_with(prefix) || command.size() == prefix.size())
        return std::nullopt;
    const std::string_view digits = command.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1)
        return std::nullopt;
    return number;
}

} // namespace

// ===== public =====

int PassNumber(const GameContext& context) {
    return context.counters.passNumber;
}
void SetPassNumber(GameContext& context, int pass) {
    context.counters.passNumber = pass;
}

// Example: with a deal count of 3, passes 1 and 2 allow a redeal and pass 3 does not.
bool PassesRemain(const GameContext& context) {
    const int dealCount = context.rules.Get(Row::DealCount);
    return dealCount == DealCountValue::Unlimited || context.counters.passNumber < dealCount;
}

bool CanPlainRedeal(const GameContext& context) {
    return StockEmpty(context) && context.table.piles.Size(model::Waste()) >= 2 && PassesRemain(context);
}

// A per-game test can refuse with a message before anything moves. A row dealt first for value 12
// can empty the stock, and then no card is turned. Up to TurnCount cards go face up onto the
// target, each noted as a flight.
StockOutcome TurnStock(GameContext& context, PileRef target) {
    StockOutcome outcome;
    if (StockEmpty(context))
        return outcome;
    if (const StockTurnTest test = FindStockTurnTest(SpecialGame(context))) {
        if (auto refusal = test(context)) {
            outcome.message = std::move(*refusal);
            return outcome;
        }
    }
    if (TableauDealValue(context, 1) == DealValue::TurnAlsoDealsRow)
        DealInto(context, {DealCommand::Kind::Tableaus, 0}, outcome);
    StockOutcome turned;
    const int count = context.rules.Get(Row::TurnCount);
    for (int i = 0; i < count && !StockEmpty(context); ++i)
        MoveTop(context, model::Stock(), target, true, turned);
    // The cue and the counter change only when at least one card was turned.
    if (turned.changed) {
        turned.sound = StockCue::Stock;
        if (SpecialGame(context) == GameCountingTurns) {
            ++context.counters.runningCounter;
            turned.runningCounterRaised = true;
        }
    }
    Merge(outcome, std::move(turned));
    return outcome;
}

StockOutcome TurnOrRedeal(GameContext& context, PileRef target) {
    if (!StockEmpty(context))
        return TurnStock(context, target);
    // An empty stock redeals only when the target is the waste; any other target gets an empty
    // outcome.
    return target == model::Waste() ? Redeal(context) : StockOutcome{};
}

StockOutcome Redeal(GameContext& context) {
    const int mode = context.rules.Get(Row::RedealMode);
    // A mode of 0 or below means the plain redeal; any positive mode goes to a procedure looked up
    // by mode.
    return mode <= 0 ? PlainRedeal(context) : SpecialRedeal(context, mode);
}

// Exact names are matched first. Numbered forms are bounded by the slot limits, not by the current
// table; RangeOf clips them to the table's shape later.
std::optional<DealCommand> ParseDealCommand(std::string_view command) {
    using Kind = DealCommand::Kind;
    if (command == TableausCommand)
        return DealCommand{Kind::Tableaus, 0};
    if (command == TableausLastCommand)
        return DealCommand{Kind::TableausLast, 0};
    if (command == FillCommand)
        return DealCommand{Kind::FillTableaus, 0};
    if (command == ReservesCommand)
        return DealCommand{Kind::Reserves, 0};
    if (const auto pile = NumberAfter(command, TableauCommand); pile && *pile <= model::Slots::Tableau)
        return DealCommand{Kind::Tableau, *pile};
    if (const auto reserve = NumberAfter(command, ReserveCommand);
        reserve && *reserve <= model::Slots::Reserve)
        return DealCommand{Kind::Reserve, *reserve};
    return std::nullopt;
}

// Tableau numbers are padded to two digits and reserve numbers are not; NumberAfter parses both
// back.
std::string DealCommandName(const DealCommand& command) {
    switch (command.kind) {
    case DealCommand::Kind::Tableaus:
        return std::string(TableausCommand);
    case DealCommand::Kind::TableausLast:
        return std::string(TableausLastCommand);
    case DealCommand::Kind::Tableau:
        return std::string(TableauCommand) + TwoDigits(command.pile);
    case DealCommand::Kind::FillTableaus:
        return std::string(FillCommand);
    case DealCommand::Kind::Reserves:
        return std::string(ReservesCommand);
    case DealCommand::Kind::Reserve:
        return std::string(ReserveCommand) + std::to_string(command.pile);
    }
    return {};
}

// A deal that is refused or finds an empty stock returns an outcome with nothing changed, which
// may carry a message.
StockOutcome DealFromStock(GameContext& context, const DealCommand& command) {
    StockOutcome outcome;
    DealInto(context, command, outcome);
    return outcome;
}

// Game refusals come first, then the per-game hook. A hook returning no result lets the ordinary
// click handling go on.
StockPressResult StockPress(GameContext& context, IStockCommands& commands) {
    if (auto refusal = GameRefusesPress(context))
        return *refusal;
    if (const StockPressHook hook = FindStockPressHook(SpecialGame(context))) {
        if (auto result = hook(context, commands))
            return *result;
    }
    if (context.rules.Get(Row::StockClickMode) == StockClickModeValue::OntoFoundation)
        return PressOntoFoundation(context, commands);
    // Click mode 1 turns cards, except where pile 1's deal value selects a top-up or row-then-turn
    // scheme.
    if (context.rules.Get(Row::StockClickMode) == 1) {
        switch (TableauDealValue(context, 1)) {
        case DealValue::TopUpToThree:
            return PressTopUpToThree(context, commands);
        case DealValue::ThreeRowsThenTurn:
            return PressRowsThenTurn(context, commands);
        default:
            return PressTurn(context, commands);
        }
    }
    const int redealMode = context.rules.Get(Row::RedealMode);
    // A special redeal mode, or any positive mode with the stock out, leaves the redeal to the
    // button's release.
    if (redealMode == RedealModeValue::SpecialEvenWithStock || (redealMode > 0 && StockEmpty(context))) {
        StockPressResult result;
        result.redealOnRelease = true;
        return result;
    }
    return PressByDealValues(context, commands);
}

// The full-tableau rule of deal value 2 applies only outside turning click mode 1.
bool StockDealWaitsForFullTableau(const GameContext& context) {
    if (SpecialGame(context) == GameNeedsFullTableau)
        return true;
    return context.rules.Get(Row::StockClickMode) != 1 &&
           FirstOrLastTableauValue(context, DealValue::RowWhenNoGaps);
}

// True only for the plainest setup: click mode 1, one card per turn, deal count -1, the listed
// rules all 0, no special game, and no pile dealt to from the stock in any slot.
bool StockTurnsAsOneRing(const model::RuleTable& rules) {
    const auto noPileDealtTo = [&](int block, int piles) {
        for (int pile = 0; pile < piles; ++pile) {
            if (rules.Get(block, pile) != 0)
                return false;
        }
        return true;
    };
    return rules.Get(Row::StockClickMode) == 1 && rules.Get(Row::TurnCount) == 1 &&
           rules.Get(Row::DealCount) == -1 && rules.Get(Row::RedealMode) == 0 &&
           rules.Get(Row::WasteTurnRule) == 0 && rules.Get(Row::StockFirstRule) == 0 &&
           rules.Get(Row::SpecialGameCode) == 0 &&
           noPileDealtTo(Row::StockDealsToTableau, model::Slots::Tableau) &&
           noPileDealtTo(Row::StockDealsToReserves, model::Slots::Reserve);
}

std::string_view StockReleaseCommand(const GameContext& context) {
    // Click mode 1 releases with the turn command; any other mode releases with the redeal
    // command.
    return context.rules.Get(Row::StockClickMode) == 1 ? TurnCommand : RedealCommand;
}

// A spot is given only while that pile is empty. Deal-on-click takes precedence and names the
// stock; otherwise click mode 1 names the waste.
std::optional<PileRef> StockButtonSpot(const GameContext& context) {
    std::optional<PileRef> spot;
    if (context.rules.Get(Row::StockDealsOnClick) == 1)
        spot = model::Stock();
    else if (context.rules.Get(Row::StockClickMode) == 1)
        spot = model::Waste();
    if (spot && !context.table.piles.Empty(*spot))
        return std::nullopt;
    return spot;
}

// Checks run in order: a card not on the tableau gets nothing, a top card is picked up as usual,
// and a buried card is drawn only in normal play, on DrawPass, and when no draw was made before.
// The flag is set and its event marked only after the move succeeds.
DrawResult TryDraw(GameContext& context, IStockCommands& commands, CardCode card) {
    const auto pile = context.table.PileOf(card);
    if (!pile || pile->group != PileGroup::Tableau)
        return {};
    if (context.table.piles.Top(*pile) == card)
        return {DrawResult::Kind::PickUp, {}};
    if (context.mainGame.Slot(model::MainGameSlot::PlayState) != model::PlayState::Normal)
        return {};
    if (context.counters.passNumber != DrawPass)
        return {DrawResult::Kind::Refused, std::string(DrawAfterLastRedealMessage)};
    // State word 1 holding 1 records that the single draw has been used.
    if (context.mainGame.Slot(model::MainGameSlot::StateWord1) == 1)
        return {DrawResult::Kind::Refused, std::string(OneDrawMessage)};
    if (!commands.ExecuteCommand(card, model::PileNameTwoDigits(*pile)))
        return {};
    context.mainGame.SetSlot(model::MainGameSlot::StateWord1, 1);
    commands.MarkStepEvent(model::UndoEvent::GameFlagSet);
    return {DrawResult::Kind::Drawn, {}};
}

std::string StockText(const GameContext& context) {
    if (StockEmpty(context))
        return PassesRemain(context) ? "Click to redeal" : "";
    if (context.rules.Get(Row::StockClickMode) == 1) {
        const int count = context.rules.Get(Row::TurnCount);
        if (count < 1)
            return "";
        // Example: a turn count of 3 gives "Click to turn up 3 cards at a time to the waste".
        const std::string cards =
            count == 1 ? std::string(" one ") + "card" : " " + std::to_string(count) + " cards";
        return "Click to turn up" + cards + " at a time to the waste";
    }
    if (TableauDealValue(context, 1) > 0)
        return "Click to deal a new row of cards to the tableau";
    if (ReserveDealValue(context, 1) > 0)
        return "Click to deal a new row of cards to the reserve";
    return "";
}

std::string RedealShortText(const GameContext& context) {
    const int dealCount = context.rules.Get(Row::DealCount);
    if (dealCount == DealCountValue::Unlimited)
        return "Unlimited";
    if (dealCount == DealCountValue::NoRedeal)
        return "none";
    // Shows redeals used out of redeals allowed; for example, pass 2 with a deal count of 3 gives
    // "1/2".
    return std::to_string(context.counters.passNumber - 1) + "/" + std::to_string(dealCount - 1);
}

std::string RedealText(const GameContext& context) {
    const int dealCount = context.rules.Get(Row::DealCount);
    if (dealCount == DealCountValue::Unlimited)
        return "Unlimited redeals";
    if (dealCount == DealCountValue::NoRedeal)
        return "No redeal";
    return RedealShortText(context) + " redeals";
}

} // namespace cw::engine
