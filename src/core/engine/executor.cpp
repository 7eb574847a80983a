#include "engine/executor.h"

#include <algorithm>
#include <charconv>

#include "engine/command_context.h"
#include "engine/move_validation.h"
#include "engine/stock.h"
#include "engine/undo_log.h"
#include "engine/win_loss.h"

namespace cw::engine {

using model::CardCode;
using model::GameContext;
using model::PileGroup;
using model::PileRef;
using model::MainGameSlot::DealRunning;
using model::MainGameSlot::GameStarted;
using model::MainGameSlot::MoveFollowUp;
namespace Row = model::Row;

namespace {

constexpr int OpeningCounterLimit = 2;
constexpr int GatheringFan = 12; // TableauFan whose piles keep placeholders where cards left
constexpr int CardStaysGame = 97;
constexpr int TwoRankGame = 12;
constexpr int TutorLoggedGame = 23;
constexpr int StockFirstBuildCode = 129;
constexpr int ReserveFaceUpDeal = 5;
constexpr std::string_view EddyCue = "Eddy";
constexpr std::string_view ReorderCue = "Reorder";
constexpr std::string_view FaceUpCue = "Face_up";
constexpr int JokerFoundationCodes[] = {72, 75};
// Games that test for a win again at the end of every command, and those that do after a move to
// a reserve.
constexpr int LateWinCheckGames[] = {31, 34, 35, 79, 101};
constexpr int ReserveWinCheckGames[] = {52, 62};
// The game whose tableau hook runs before the hooks of the target's build code, and after deals.
constexpr int FourOfAKindGame = 29;
// The game that judges its drops itself.
constexpr int OwnDropGame = 19;

bool Contains(std::span<const int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Keeps count of nested commands; the outermost one ends a won game.
class DepthGuard {
public:
    explicit DepthGuard(CommandContext& context) : context_(context) { ++context_.commandDepth; }
    ~DepthGuard() { --context_.commandDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool Outermost() const { return context_.commandDepth == 1; }

private:
    CommandContext& context_;
};

// What a branch of the executor did.
struct Outcome {
    bool moved = false;
    bool tableauCardMoved = false;
};

std::optional<int> PileNumber(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || digits.size() > 2 || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

void UpdateWinFlag(CommandContext& context) {
    context.game.counters.winFlag = context.hooks.winRules.IsWon(context.game);
}

std::optional<PileRef> Where(const GameContext& game, CardCode card) {
    return game.table.PileOf(card);
}

bool IsTableau(const std::optional<PileRef>& pile) {
    return pile && pile->group == PileGroup::Tableau;
}

void RedrawPiles(IHost& host, PileRef target, const std::optional<PileRef>& source) {
    RedrawPile(host, target);
    if (source && *source != target)
        RedrawPile(host, *source);
}

bool OpeningRuleForbids(const CommandContext& context, CardCode card, const ParsedCommand& parsed) {
    if (context.Rule(Row::TableauToFoundationFirst) != 1 || context.game.counters.openingCounter != 0)
        return false;
    const bool tableauToFoundation = parsed.kind == ParsedCommand::Kind::MoveCard &&
                                     parsed.target.group == PileGroup::Foundation &&
                                     IsTableau(Where(context.game, card));
    return !tableauToFoundation;
}

void PlayMoveCue(CommandContext& context, const ParsedCommand& parsed) {
    const model::StatusRecord& status = context.game.status;
    IHost& host = context.host;
    switch (parsed.target.group) {
    case PileGroup::Foundation:
        if (parsed.autoplay)
            PlayCue(host, status, "Autoplay", model::Status::SoundAutoplay);
        else
            PlayCue(host, status, "Foundation", model::Status::SoundFoundation);
        break;
    case PileGroup::Stock:
        if (parsed.target == model::SecondWaste()) {
            if (context.SpecialGameCode() == TwoRankGame)
                PlayCue(host, status, EddyCue, model::Status::SoundFoundation);
        } else {
            PlayCue(host, status, "Tableau", model::Status::SoundTableau);
        }
        break;
    case PileGroup::Reserve:
    case PileGroup::Tableau:
        PlayCue(host, status, "Tableau", model::Status::SoundTableau);
        break;
    }
}

void SortFoundation(CommandContext& context, PileRef foundation) {
    model::Piles& piles = context.game.table.piles;
    const auto cards = piles.Cards(foundation);
    std::vector<CardCode> sorted(cards.begin(), cards.end());
    std::sort(sorted.begin(), sorted.end());
    piles.Assign(foundation, sorted);
    Redraw(context.host, RedrawKind::Table);
    if (sorted.size() > 1)
        PlayCue(context.host, context.game.status, ReorderCue);
}

void AfterFoundationMove(CommandContext& context, PileRef foundation) {
    if (context.Rule(Row::FoundationSorted) == 1)
        SortFoundation(context, foundation);
    const bool jokerFoundations =
        Contains(JokerFoundationCodes, context.game.rules.Get(Row::FoundationBuildCode, 0));
    const bool gatheringLayout = context.Rule(Row::TableauFan) == GatheringFan;
    if ((jokerFoundations || gatheringLayout) && context.hooks.foundationFollowUp)
        context.hooks.foundationFollowUp(context, foundation);
}

void RunTableauHooks(CommandContext& context, const TableauMove& move) {
    const int special = context.SpecialGameCode();
    const auto runSpecial = [&] {
        if (const auto hook = context.hooks.tableauBySpecialCode.find(special);
            hook != context.hooks.tableauBySpecialCode.end())
            hook->second(context, move);
    };
    const bool early = special == FourOfAKindGame;
    if (early)
        runSpecial();
    const int buildCode = context.game.rules.Get(Row::TableauBuildCode, move.target.slot);
    if (const auto hook = context.hooks.tableauByBuildCode.find(buildCode);
        hook != context.hooks.tableauByBuildCode.end())
        hook->second(context, move);
    if (!early)
        runSpecial();
}

// The ending common to every move onto a tableau pile.
void EndTableauMove(CommandContext& context, const TableauMove& move) {
    RedrawPiles(context.host, move.target, move.source);
    PlayCue(context.host, context.game.status, "Tableau", model::Status::SoundTableau);
    RunTableauHooks(context, move);
}

// Takes the card off its pile for a move to the target; the pile it came from.
std::optional<PileRef> LiftCard(CommandContext& context, CardCode card, PileRef target) {
    model::Table& table = context.game.table;
    const std::optional<PileRef> source = Where(context.game, card);
    if (target.group == PileGroup::Foundation) {
        if (context.SpecialGameCode() == CardStaysGame)
            return model::Tableau(0);
        if (context.Rule(Row::TableauFan) == GatheringFan && IsTableau(source)) {
            table.FindInPile(*source, card, model::FindMode::LeavePlaceholder);
            return source;
        }
    }
    table.TakeCard(card, model::FindMode::Remove);
    return source;
}

Outcome MoveOneCard(CommandContext& context, CardCode card, const ParsedCommand& parsed) {
    GameContext& game = context.game;
    RecordStep(game);
    const std::optional<PileRef> source = LiftCard(context, card, parsed.target);
    game.table.AppendCard(parsed.target, card, true);
    RedrawPiles(context.host, parsed.target, source);
    Redraw(context.host, RedrawKind::CardCounter);
    const Outcome outcome{true, IsTableau(source)};

    if (parsed.target.group == PileGroup::Tableau) {
        EndTableauMove(context, {card, parsed.target, source});
        return outcome;
    }
    UpdateWinFlag(context);
    PlayMoveCue(context, parsed);
    if (parsed.target.group == PileGroup::Foundation)
        AfterFoundationMove(context, parsed.target);
    return outcome;
}

Outcome MoveRun(CommandContext& context, CardCode card, PileRef target) {
    GameContext& game = context.game;
    RecordStep(game);
    const std::optional<PileRef> source = Where(game, card);
    for (CardCode moved : game.table.TakeRun(card, true))
        game.table.AppendCard(target, moved, true);
    RedrawPiles(context.host, target, source);
    Redraw(context.host, RedrawKind::CardCounter);
    EndTableauMove(context, {card, target, source});
    return {true, true};
}

// A complete run leaves the tableau in one step. The foundation holds it from the Ace up, as every
// foundation holds its cards, and so shows the King.
Outcome MoveRunHome(CommandContext& context, CardCode card, const ParsedCommand& parsed) {
    GameContext& game = context.game;
    RecordStep(game);
    const std::optional<PileRef> source = Where(game, card);
    const std::vector<CardCode> run = game.table.TakeRun(card, true);
    for (auto moved = run.rbegin(); moved != run.rend(); ++moved)
        game.table.AppendCard(parsed.target, *moved, true);
    RedrawPiles(context.host, parsed.target, source);
    Redraw(context.host, RedrawKind::CardCounter);
    UpdateWinFlag(context);
    PlayMoveCue(context, parsed);
    AfterFoundationMove(context, parsed.target);
    return {true, true};
}

Outcome MoveCard(CommandContext& context, CardCode card, const ParsedCommand& parsed) {
    // A card moved onto its own pile (the Draw) goes alone to the top.
    const std::optional<PileRef> source = Where(context.game, card);
    const bool ownPile = source == parsed.target;
    const bool run = !ownPile && context.game.table.TakeRun(card, false).size() > 1;
    if (run && parsed.target.group == PileGroup::Tableau)
        return MoveRun(context, card, parsed.target);
    if (run && IsTableau(source) && parsed.target.group == PileGroup::Foundation &&
        model::BuildCode::TakesCompleteRuns(
            context.game.rules.Get(Row::FoundationBuildCode, parsed.target.slot)))
        return MoveRunHome(context, card, parsed);
    return MoveOneCard(context, card, parsed);
}

void ShowFlights(CommandContext& context, const std::vector<CardFlight>& flights) {
    for (const CardFlight& flight : flights)
        RedrawPiles(context.host, flight.to, flight.from);
    if (!flights.empty())
        Redraw(context.host, RedrawKind::CardCounter);
}

void PlayStockCue(CommandContext& context, const std::optional<SoundCue>& cue) {
    if (cue)
        PlayCue(context.host, context.game.status, cue->name, cue->soundSwitch);
}

// A recorded change that turned out to change nothing: forget its step and say why.
void Refused(CommandContext& context, bool recorded, const std::string& message) {
    if (recorded)
        DropNewestSteps(context.game, 1);
    if (!message.empty()) {
        Inform(context.host, message);
        Redraw(context.host, RedrawKind::Table);
    }
}

void TurnReservesFaceUp(CommandContext& context) {
    model::Table& table = context.game.table;
    for (int slot = 0; slot < table.shape.reserves; ++slot) {
        for (CardCode code : table.piles.Cards(model::Reserve(slot)))
            table.SetFace(code, true);
    }
    context.host.Wait(std::chrono::seconds(1));
    for (int slot = 0; slot < table.shape.reserves; ++slot)
        RedrawPile(context.host, model::Reserve(slot));
}

Outcome DealRow(CommandContext& context, int n, const DealCommand& deal) {
    GameContext& game = context.game;
    if (game.table.piles.Empty(model::Stock()))
        return {};
    if (context.PlayState() != model::PlayState::Normal && n == 1 && context.hooks.tutorStockUsed)
        context.hooks.tutorStockUsed(context);
    if (!context.PlaysForReal())
        return {true, false};

    game.mainGame.SetSlot(DealRunning, 1);
    const bool recorded = deal.kind != DealCommand::Kind::FillTableaus;
    if (recorded)
        RecordStep(game);
    StockOutcome outcome = DealFromStock(game, deal);
    if (!outcome.changed) {
        game.mainGame.SetSlot(DealRunning, 0);
        Refused(context, recorded, outcome.message);
        return {};
    }
    PlayStockCue(context, outcome.sound.value_or(StockCue::Shuffle));
    ShowFlights(context, outcome.flights);
    if (game.table.piles.Empty(model::Stock()))
        Redraw(context.host, RedrawKind::EmptyStock);
    else
        RedrawPile(context.host, model::Stock());
    context.host.StopSound();

    // The four-of-a-kind game looks at every pile the deal gave a card to.
    if (context.SpecialGameCode() == FourOfAKindGame &&
        context.hooks.tableauBySpecialCode.contains(FourOfAKindGame)) {
        for (const CardFlight& flight : outcome.flights)
            context.hooks.tableauBySpecialCode[FourOfAKindGame](context,
                                                                {flight.card, flight.to, flight.from});
    }
    if (game.rules.Get(Row::StockDealsToReserves) == ReserveFaceUpDeal &&
        game.table.piles.Empty(model::Stock()))
        TurnReservesFaceUp(context);
    game.mainGame.SetSlot(DealRunning, 0);
    UpdateWinFlag(context);
    return {true, false};
}

Outcome RunStockCommand(CommandContext& context, std::string_view command) {
    GameContext& game = context.game;
    if (context.PlayState() != model::PlayState::Normal && context.hooks.tutorStockUsed)
        context.hooks.tutorStockUsed(context);
    if (!context.PlaysForReal())
        return {};
    RecordStep(game);
    StockOutcome outcome = command == CommandName::Redeal ? Redeal(game)
                           : command == CommandName::TurnToSecondWaste
                               ? TurnOrRedeal(game, model::SecondWaste())
                               : TurnOrRedeal(game, model::Waste());
    if (!outcome.changed) {
        Refused(context, true, outcome.message);
        return {};
    }
    if (outcome.newPass)
        MarkStepEvent(game, model::PassesEvent(outcome.passesBegun));
    if (outcome.runningCounterRaised)
        MarkStepEvent(game, model::UndoEvent::RunningCounterRaised);
    if (outcome.gameFlagSet)
        MarkStepEvent(game, model::UndoEvent::GameFlagSet);
    ShowFlights(context, outcome.flights);
    PlayStockCue(context, outcome.sound);
    if (game.mainGame.Slot(GameStarted) < 1 && context.PlayState() == model::PlayState::Normal)
        game.mainGame.SetSlot(GameStarted, 1);
    UpdateWinFlag(context);
    return {true, false};
}

Outcome RunHook(CommandContext& context, const CommandHooks::Command& hook, int n, std::string_view command) {
    if (!hook)
        return {};
    const bool moved = hook(context, n, command);
    return {moved, moved};
}

Outcome Dispatch(CommandContext& context, int n, std::string_view command, const ParsedCommand& parsed) {
    switch (parsed.kind) {
    case ParsedCommand::Kind::MoveCard:
        return MoveCard(context, static_cast<CardCode>(n), parsed);
    case ParsedCommand::Kind::Deal:
        return DealRow(context, n, *ParseDealCommand(command));
    case ParsedCommand::Kind::Stock:
        return RunStockCommand(context, command);
    case ParsedCommand::Kind::Pairing:
        return RunHook(context, context.hooks.pairingCommand, n, command);
    case ParsedCommand::Kind::MonteCarlo:
        return RunHook(context, context.hooks.monteCarloCommand, n, command);
    case ParsedCommand::Kind::Unknown:
        break;
    }
    return {};
}

void RunCardHook(CommandContext& context, const std::map<int, CommandHooks::CardHook>& hooks, int n) {
    if (const auto hook = hooks.find(context.SpecialGameCode()); hook != hooks.end())
        hook->second(context, static_cast<CardCode>(n));
}

// The tail of every command, in its fixed order.
void RunTail(CommandContext& context, int n, std::string_view command, const ParsedCommand& parsed,
             const Outcome& outcome, bool stockHadCards) {
    GameContext& game = context.game;
    const model::Piles& piles = game.table.piles;
    if (stockHadCards && piles.Empty(model::Stock()) && piles.Size(model::Waste()) <= 1)
        Redraw(context.host, RedrawKind::EmptyStock);

    if (outcome.moved) {
        if (command != CommandName::Redeal && context.PlaysForReal())
            CountMove(context);
        game.mainGame.SetSlot(MoveFollowUp, 0);
        const auto& afterMove = context.hooks.afterMoveBySpecialCode;
        if (afterMove.contains(context.SpecialGameCode()))
            RunCardHook(context, afterMove, n);
        else if (context.hooks.computeScore)
            context.hooks.computeScore(context); // the score rule is the only loss test
    }
    if (outcome.tableauCardMoved && !context.autoPlayOn)
        TurnUpExposedCards(context);
    if (outcome.moved && context.PlaysForReal())
        ClearRedo(game);

    int& opening = game.counters.openingCounter;
    opening = std::min(opening + 1, OpeningCounterLimit);
    if (context.Rule(Row::AutoFillTableau) == 1 && opening == 1) {
        opening = OpeningCounterLimit;
        ExecuteCommand(context, 0, CommandName::FillTableaus);
    }

    RunCardHook(context, context.hooks.lateBySpecialCode, n);
    if (outcome.moved && context.PlayState() != model::PlayState::Normal) {
        if (context.hooks.tutorMoveMade)
            context.hooks.tutorMoveMade(context);
        if (game.mainGame.Slot(GameStarted) == -1)
            game.mainGame.SetSlot(GameStarted, 0);
    }
    const int special = context.SpecialGameCode();
    const bool toReserve =
        parsed.kind == ParsedCommand::Kind::MoveCard && parsed.target.group == PileGroup::Reserve;
    if (Contains(LateWinCheckGames, special) || (toReserve && Contains(ReserveWinCheckGames, special)))
        UpdateWinFlag(context);
}

} // namespace

ParsedCommand ParseCommand(std::string_view command) {
    using Kind = ParsedCommand::Kind;
    if (command == CommandName::SecondWaste)
        return {Kind::MoveCard, model::SecondWaste(), false};
    if (command == CommandName::Waste)
        return {Kind::MoveCard, model::Waste(), false};
    if (command.starts_with(CommandName::AutoplayPrefix)) {
        const auto number = PileNumber(command.substr(CommandName::AutoplayPrefix.size()));
        const PileRef target = model::Foundation(number.value_or(0) - 1);
        return number && target.IsValid() ? ParsedCommand{Kind::MoveCard, target, true} : ParsedCommand{};
    }
    if (command.starts_with(CommandName::StockPrefix))
        return {Kind::Stock};
    if (command.starts_with(CommandName::PairingPrefix))
        return {Kind::Pairing};
    if (command == CommandName::MonteCarlo)
        return {Kind::MonteCarlo};
    if (ParseDealCommand(command))
        return {Kind::Deal};
    if (const auto pile = model::ParsePileName(command); pile && pile->group != PileGroup::Stock)
        return {Kind::MoveCard, *pile, false};
    return {};
}

namespace {

bool HasMoveCommandName(PileRef target) {
    return target == model::Waste() || target == model::SecondWaste() ||
           (target.group != PileGroup::Stock && target.IsValid());
}

} // namespace

std::optional<std::string> MoveCommandName(PileRef target, bool autoplay) {
    if (!HasMoveCommandName(target))
        return std::nullopt;
    if (target == model::Waste())
        return std::string(CommandName::Waste);
    if (target == model::SecondWaste())
        return std::string(CommandName::SecondWaste);
    const std::string name = model::PileNameTwoDigits(target);
    if (autoplay && target.group == PileGroup::Foundation)
        return std::string(CommandName::AutoplayPrefix) + name.substr(CommandName::FoundationPrefix.size());
    return name;
}

namespace {

bool Execute(CommandContext& context, int n, std::string_view command, const ParsedCommand& parsed) {
    const DepthGuard depth(context);
    const auto card = static_cast<CardCode>(n);
    // The opening rule binds the commands of the player and the helpers, not the executor's own.
    if (depth.Outermost() && OpeningRuleForbids(context, card, parsed))
        return false;
    const model::Piles& piles = context.game.table.piles;
    const bool stockHadCards = !piles.Empty(model::Stock()) || piles.Size(model::Waste()) > 1;

    const Outcome outcome = Dispatch(context, n, command, parsed);
    // A selection outlives no other change of the table: its cards might no longer be free.
    std::vector<CardCode>& selection = context.game.table.selection;
    if (outcome.moved && parsed.kind != ParsedCommand::Kind::Pairing && !selection.empty()) {
        selection.clear();
        Redraw(context.host, RedrawKind::Table);
    }
    RunTail(context, n, command, parsed, outcome, stockHadCards);

    if (depth.Outermost() && context.game.counters.winFlag && context.flags.inProgress &&
        context.PlayState() != model::PlayState::HintDisplay)
        CheckWin(context);
    return outcome.moved;
}

} // namespace

bool ExecuteCommand(CommandContext& context, int n, std::string_view command) {
    return Execute(context, n, command, ParseCommand(command));
}

bool ExecuteMove(CommandContext& context, CardCode card, PileRef target) {
    // A move's command name is read only for the pile it names; a pile with no name is an unknown
    // command, as its empty name would be.
    const bool named = HasMoveCommandName(target);
    return Execute(context, card, {},
                   named ? ParsedCommand{ParsedCommand::Kind::MoveCard, target, false} : ParsedCommand{});
}

void CountMove(CommandContext& context) {
    ++context.game.counters.moveCount;
    Redraw(context.host, RedrawKind::Moves);
}

void TurnUpExposedCards(CommandContext& context) {
    GameContext& game = context.game;
    if (!game.table.AnyFaceDown() || game.status.IsExactlyNo(model::Status::AutomaticFaceUp) ||
        context.Rule(Row::AutoFaceUp) == 0)
        return;
    for (int slot = 0; slot < game.table.shape.tableau; ++slot) {
        const PileRef pile = model::Tableau(slot);
        const CardCode top = game.table.piles.Top(pile);
        if (top < 1 || !game.table.IsFaceDown(top))
            continue;
        game.table.SetFace(top, true);
        PlayCue(context.host, game.status, FaceUpCue, model::Status::SoundFaceUp);
        RedrawPile(context.host, pile);
    }
}

std::vector<PileRef> RankDropCandidates(std::span<const DropOverlap> overlaps) {
    constexpr size_t MostCandidates = 4;
    // The rank of a pile kind on equal overlap: reserves, foundations, tableau, the waste.
    const auto kindRank = [](PileGroup group) {
        switch (group) {
        case PileGroup::Reserve:
            return 3;
        case PileGroup::Foundation:
            return 2;
        case PileGroup::Tableau:
            return 1;
        case PileGroup::Stock:
            break;
        }
        return 0;
    };
    std::vector<DropOverlap> ranked(overlaps.begin(), overlaps.end());
    std::sort(ranked.begin(), ranked.end(), [&](const DropOverlap& a, const DropOverlap& b) {
        return std::tuple(a.area, kindRank(a.pile.group), a.pile.slot) >
               std::tuple(b.area, kindRank(b.pile.group), b.pile.slot);
    });
    std::vector<PileRef> candidates;
    for (const DropOverlap& overlap : ranked) {
        if (overlap.area > 0 && candidates.size() < MostCandidates)
            candidates.push_back(overlap.pile);
    }
    return candidates;
}

bool TryDropOn(CommandContext& context, CardCode card, PileRef pile, const DropFlags& flags) {
    const auto command = MoveCommandName(pile, flags.automatic);
    if (!command || !CanDropOn(context.game, HeldFromTable(context.game.table, card), pile))
        return false;
    const int state = context.PlayState();
    if ((state == model::PlayState::HintDisplay || state == model::PlayState::Demonstration) &&
        context.hooks.tutorMoveHook) {
        if (!context.hooks.tutorMoveHook(context, card, pile))
            return false;
        if (state == model::PlayState::HintDisplay)
            return true; // the hint is shown, the move is not made
    }
    const bool moved = ExecuteCommand(context, card, *command);
    if (moved && pile.group == PileGroup::Tableau && context.SpecialGameCode() == TutorLoggedGame)
        MarkStepEvent(context.game, model::UndoEvent::Kept);
    return moved;
}

bool DropAt(CommandContext& context, CardCode card, std::span<const DropOverlap> overlaps,
            std::optional<PileRef> first, const DropFlags& flags) {
    GameContext& game = context.game;
    std::vector<PileRef> candidates = first ? std::vector<PileRef>{*first} : RankDropCandidates(overlaps);

    if (context.Rule(Row::TableauToFoundationFirst) == 1 && game.counters.openingCounter == 0) {
        const bool fromTableau = IsTableau(Where(game, card));
        std::erase_if(candidates,
                      [&](PileRef pile) { return !fromTableau || pile.group != PileGroup::Foundation; });
    }
    bool tableauSkipped = false;
    if (game.rules.Get(Row::TableauBuildCode, 0) == StockFirstBuildCode &&
        !game.table.piles.Empty(model::Stock())) {
        tableauSkipped =
            std::erase_if(candidates, [](PileRef pile) { return pile.group == PileGroup::Tableau; }) > 0;
    }

    bool moved = false;
    if (context.SpecialGameCode() == OwnDropGame && context.hooks.ownDrop) {
        moved = context.hooks.ownDrop(context, card, candidates);
    } else {
        for (PileRef pile : candidates) {
            if ((moved = TryDropOn(context, card, pile, flags)))
                break;
        }
    }

    const int state = context.PlayState();
    if (!moved && tableauSkipped && state != model::PlayState::HintDisplay &&
        state != model::PlayState::Demonstration)
        Inform(context.host, ExecutorText::StockFirst);
    // A hint taken over by the tutor moved nothing.
    if (moved && state == model::PlayState::Normal && game.mainGame.Slot(GameStarted) < 1)
        game.mainGame.SetSlot(GameStarted, 1);
    return moved;
}

void ReturnHeld(CommandContext& context, CardCode card) {
    if (const auto pile = Where(context.game, card))
        RedrawPile(context.host, *pile);
}

void SetScore(GameContext& game, int score) {
    game.counters.score = score;
    game.status.Write(model::Status::Score, std::to_string(score));
}

} // namespace cw::engine

namespace cw::engine {

bool ExecutorCommands::ExecuteCommand(int n, std::string_view command) {
    return engine::ExecuteCommand(context_, n, command);
}
void ExecutorCommands::MergeNewestSteps(int n) {
    engine::MergeNewestSteps(context_.game, n);
}
void ExecutorCommands::MarkStepEvent(int event) {
    engine::MarkStepEvent(context_.game, event);
}

} // namespace cw::engine
