#include "engine/legal_actions.h"

#include <charconv>

#include "engine/auto_play.h"
#include "engine/executor.h"
#include "engine/move_validation.h"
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

// The cards of a pile that might be lifted: every real card of a tableau pile or reserve (runs
// start anywhere), the top card elsewhere.
void CandidateCards(const model::Table& table, PileRef pile, std::vector<CardCode>& cards) {
    const auto codes = table.piles.Cards(pile);
    if (codes.empty() || pile == model::Stock())
        return;
    const bool anyDepth = pile.group == PileGroup::Tableau || pile.group == PileGroup::Reserve;
    for (size_t i = anyDepth ? 0 : codes.size() - 1; i < codes.size(); ++i) {
        if (model::IsRealCard(codes[i]) && !table.IsFaceDown(codes[i]))
            cards.push_back(codes[i]);
    }
}

// The piles that may take a card, each with its quick first look.
struct Targets {
    std::vector<PileRef> piles;
    std::vector<DropPrefilter> looks;

    explicit Targets(const model::GameContext& game) : piles(model::PilesInUse(game.rules, game.table)) {
        looks.reserve(piles.size());
        for (const PileRef pile : piles)
            looks.emplace_back(game, pile);
    }
};

// Lists held while moves are gathered, kept from one pile to the next.
struct Scratch {
    std::vector<CardCode> cards;
    std::vector<Held> lifts;
};

void AddMovesFrom(const model::GameContext& game, PileRef source, const Targets& targets, bool stopAtFirstRefusal,
                  Scratch& scratch, std::vector<PlayAction>& moves) {
    std::vector<CardCode>& cards = scratch.cards;
    cards.clear();
    CandidateCards(game.table, source, cards);
    // The liftable cards are found from the top down, so that the first card that cannot be
    // lifted can end the pile; the moves are listed bottom card first all the same.
    std::vector<Held>& lifts = scratch.lifts;
    lifts.clear();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (const auto held = CanPickUp(game, *card))
            lifts.push_back(*held);
        else if (stopAtFirstRefusal)
            break;
    }
    for (auto held = lifts.rbegin(); held != lifts.rend(); ++held) {
        for (size_t i = 0; i < targets.piles.size(); ++i) {
            const PileRef target = targets.piles[i];
            if (target != source && IsTarget(target) && targets.looks[i].MayTake(held->card) &&
                CanDropOn(game, *held, target))
                moves.push_back({PlayAction::Kind::Move, held->card, target, source});
        }
    }
}

} // namespace

std::string PlayAction::Command() const {
    switch (kind) {
    case Kind::StockClick:
        return std::string(ActionName::StockClick);
    case Kind::TurnUp:
        return std::string(ActionName::TurnUp);
    case Kind::Move:
        break;
    }
    return MoveCommandName(*target).value_or(std::string());
}

std::vector<PlayAction> LegalMoves(const model::GameContext& game) {
    const Targets targets(game);
    std::vector<PlayAction> moves;
    const bool stop = LiftingStopsAtFirstRefusal(game.rules);
    Scratch scratch;
    for (const PileRef source : targets.piles)
        AddMovesFrom(game, source, targets, stop, scratch, moves);
    return moves;
}

std::vector<PlayAction> LegalMovesFrom(const model::GameContext& game, PileRef source) {
    std::vector<PlayAction> moves;
    Scratch scratch;
    AddMovesFrom(game, source, Targets(game), LiftingStopsAtFirstRefusal(game.rules), scratch, moves);
    return moves;
}

std::vector<CardCode> CardsPlayableFromWasteTop(const model::GameContext& game, std::span<const CardCode> cards) {
    const Targets targets(game);
    std::vector<CardCode> playable;
    for (const CardCode card : cards) {
        const Held held{card, 1, model::Waste()};
        for (size_t i = 0; i < targets.piles.size(); ++i) {
            if (IsTarget(targets.piles[i]) && targets.looks[i].MayTake(card) &&
                CanDropOn(game, held, targets.piles[i])) {
                playable.push_back(card);
                break;
            }
        }
    }
    return playable;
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

std::vector<PlayAction> LegalActions(CommandContext& context) {
    std::vector<PlayAction> actions = LegalMoves(context.game);
    const std::vector<PlayAction> turnUps = TurnUpActions(context.game);
    actions.insert(actions.end(), turnUps.begin(), turnUps.end());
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
        return ExecuteCommand(context, action.card, action.Command());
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
    const ParsedCommand parsed = ParseCommand(command);
    if (parsed.kind != ParsedCommand::Kind::MoveCard || parsed.autoplay || !model::IsRealCard(card))
        return std::nullopt;
    return PlayAction{PlayAction::Kind::Move, static_cast<CardCode>(card), parsed.target, source};
}

} // namespace cw::engine
