#include "engine/legal_actions.h"

#include <charconv>

#include "engine/auto_play.h"
#include "engine/executor.h"
#include "engine/move_validation.h"
#include "engine/pairing.h"
#include "engine/pickup.h"
#include "engine/position_state.h"
#include "engine/stock.h"
#include "engine/undo_log.h"
#include "model/piles_in_use.h"

namespace cw::engine {

namespace {

using model::CardCode;
using model::PileGroup;
using model::PileRef;

bool IsTarget(PileRef pile) {
    return pile.group != PileGroup::Stock;
}

} // namespace

void MoveFinder::AddMovesFrom(PileRef source, std::vector<Held>& lifts,
                              std::vector<PlayAction>& moves) const {
    const auto codes = game_.table.piles.Cards(source);
    if (codes.empty() || source == model::Stock())
        return;
    // Runs start anywhere in a tableau pile or reserve; elsewhere only the top card is lifted.
    const bool anyDepth = source.group == PileGroup::Tableau || source.group == PileGroup::Reserve;
    const size_t first = anyDepth ? 0 : codes.size() - 1;
    // The cards are judged from the top down, so that the first card that cannot be lifted can end
    // the pile and each card's run needs only its link to the card above judged; the moves are
    // listed bottom card first all the same.
    lifts.clear();
    bool aboveLifts = false;
    for (size_t i = codes.size(); i-- > first;) {
        const CardCode card = codes[i];
        const bool candidate = model::IsRealCard(card) && !game_.table.IsFaceDown(card);
        const auto held = candidate ? CanPickUp(game_, card, aboveLifts) : std::nullopt;
        if (held)
            lifts.push_back(*held);
        else if (candidate && stopAtFirstRefusal_)
            break;
        aboveLifts = held.has_value();
    }
    for (auto held = lifts.rbegin(); held != lifts.rend(); ++held)
        AddDrops(*held, moves);
}

void MoveFinder::AddDrops(const Held& held, std::vector<PlayAction>& moves) const {
    const auto tryDrop = [&](size_t i) {
        const PileRef target = piles_[i];
        if (target != held.source && CanDropOn(game_, held, target))
            moves.push_back({PlayAction::Kind::Move, held.card, target, held.source});
    };
    const std::optional<unsigned> bit = DropPrefilter::PlainCardBit(held.card);
    if (!bit) {
        for (size_t i = 0; i < piles_.size(); ++i) {
            if (IsTarget(piles_[i]) && looks_[i].MayTake(held))
                tryDrop(i);
        }
        return;
    }
    // The first looks, asked of the card's bit in one word for each pile.
    const std::vector<std::uint64_t>& passes = held.IsSingle() ? singles_ : runs_;
    for (size_t i = 0; i < piles_.size(); ++i) {
        if ((passes[i] >> *bit & 1u) != 0)
            tryDrop(i);
    }
}

MoveFinder::MoveFinder(const model::GameContext& game)
    : game_(game),
      // Where cards are selected, a press never lifts a card.
      piles_(SelectsCards(game.rules) ? std::vector<PileRef>{} : model::PilesInUse(game.rules, game.table)),
      stopAtFirstRefusal_(LiftingStopsAtFirstRefusal(game.rules)) {
    looks_.reserve(piles_.size());
    singles_.reserve(piles_.size());
    runs_.reserve(piles_.size());
    for (const PileRef pile : piles_) {
        const DropPrefilter& look = looks_.emplace_back(game, pile);
        singles_.push_back(IsTarget(pile) ? look.PlainCards(true) : 0);
        runs_.push_back(IsTarget(pile) ? look.PlainCards(false) : 0);
    }
}

std::vector<PlayAction> MoveFinder::All() const {
    std::vector<PlayAction> moves;
    moves.reserve(ExpectedMoves);
    std::vector<Held> lifts; // kept from one pile to the next
    for (const PileRef source : piles_)
        AddMovesFrom(source, lifts, moves);
    return moves;
}

std::vector<PlayAction> MoveFinder::From(PileRef source) const {
    std::vector<PlayAction> moves;
    std::vector<Held> lifts;
    AddMovesFrom(source, lifts, moves);
    return moves;
}

std::vector<PlayAction> MoveFinder::FromWasteTop(std::span<const CardCode> cards) const {
    std::vector<PlayAction> moves;
    moves.reserve(ExpectedMoves);
    for (const CardCode card : cards)
        AddDrops(Held{card, 1, model::Waste()}, moves);
    return moves;
}

std::string PlayAction::Command() const {
    switch (kind) {
    case Kind::StockClick:
        return std::string(ActionName::StockClick);
    case Kind::TurnUp:
        return std::string(ActionName::TurnUp);
    case Kind::Select:
        return std::string(ActionName::Select);
    case Kind::Move:
        break;
    }
    return MoveCommandName(*target).value_or(std::string());
}

std::vector<PlayAction> LegalMoves(const model::GameContext& game) {
    return MoveFinder(game).All();
}

std::vector<PlayAction> LegalMovesFrom(const model::GameContext& game, PileRef source) {
    return MoveFinder(game).From(source);
}

bool StockClickChangesTable(CommandContext& context) {
    const PositionState before = CapturePosition(context.game);
    const bool changed = Perform(context, PlayAction{}) && !(context.game.table == before.table);
    RestorePosition(context.game, before);
    return changed;
}

std::vector<PlayAction> TurnUpActions(const model::GameContext& game) {
    std::vector<PlayAction> actions;
    for (const model::PileGroup group : {PileGroup::Tableau, PileGroup::Reserve}) {
        for (int slot = 0; slot < game.table.ActiveCount(group); ++slot) {
            const PileRef pile{group, slot};
            const CardCode top = game.table.piles.Top(pile);
            if (model::IsRealCard(top) && game.table.IsFaceDown(top))
                actions.push_back({PlayAction::Kind::TurnUp, top, std::nullopt, pile});
        }
    }
    return actions;
}

namespace {

std::vector<PlayAction> SelectActionsOf(const model::GameContext& game, std::span<const CardCode> cards) {
    std::vector<PlayAction> actions;
    for (const CardCode card : cards)
        actions.push_back({PlayAction::Kind::Select, card, std::nullopt, game.table.PileOf(card)});
    return actions;
}

} // namespace

std::vector<PlayAction> SelectActions(const model::GameContext& game) {
    if (!SelectsCards(game.rules))
        return {};
    return SelectActionsOf(game, SelectPresses(game));
}

std::vector<PlayAction> SearchSelectActions(const model::GameContext& game) {
    if (!SelectsCards(game.rules))
        return {};
    return SelectActionsOf(game, SearchSelectPresses(game));
}

std::vector<PlayAction> LegalActions(CommandContext& context) {
    std::vector<PlayAction> actions = LegalMoves(context.game);
    const std::vector<PlayAction> turnUps = TurnUpActions(context.game);
    actions.insert(actions.end(), turnUps.begin(), turnUps.end());
    const std::vector<PlayAction> selects = SelectActions(context.game);
    actions.insert(actions.end(), selects.begin(), selects.end());
    if (StockClickChangesTable(context))
        actions.push_back(PlayAction{});
    return actions;
}

namespace {

bool CarryOut(CommandContext& context, const PlayAction& action) {
    if (action.kind == PlayAction::Kind::TurnUp) {
        RecordStep(context.game);
        context.game.table.SetFace(action.card, true);
        return true;
    }
    if (action.IsMove())
        return ExecuteMove(context, action.card, *action.target);
    if (action.kind == PlayAction::Kind::Select)
        return SelectCard(context, action.card) != SelectOutcome::Refused;
    ExecutorCommands commands(context);
    const StockPressResult press = StockPress(context.game, commands);
    if (press.redealOnRelease)
        return ExecuteCommand(context, 0, StockReleaseCommand(context.game));
    return press.changed;
}

} // namespace

bool Perform(CommandContext& context, const PlayAction& action) {
    if (!CarryOut(context, action))
        return false;
    // The game's own filling belongs to the move, whoever makes it.
    AfterPlayerAction(context);
    return true;
}

std::optional<PlayAction> ParseAction(const model::GameContext& game, std::string_view line) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view number = line.substr(0, space);
    const std::string_view command = line.substr(space + 1);
    int card = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), card);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    if (command == ActionName::StockClick)
        return card == 0 ? std::optional(PlayAction{}) : std::nullopt;
    const auto source = game.table.PileOf(static_cast<CardCode>(card));
    if (command == ActionName::TurnUp)
        return PlayAction{PlayAction::Kind::TurnUp, static_cast<CardCode>(card), std::nullopt, source};
    if (command == ActionName::Select)
        return PlayAction{PlayAction::Kind::Select, static_cast<CardCode>(card), std::nullopt, source};
    const ParsedCommand parsed = ParseCommand(command);
    if (parsed.kind != ParsedCommand::Kind::MoveCard || parsed.autoplay || !model::IsRealCard(card))
        return std::nullopt;
    return PlayAction{PlayAction::Kind::Move, static_cast<CardCode>(card), parsed.target, source};
}

} // namespace cw::engine
