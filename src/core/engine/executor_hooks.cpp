#include <algorithm>
#include <array>
#include <vector>

#include "engine/command_context.h"
#include "engine/executor.h"
#include "engine/jump_board.h"
#include "engine/monte_carlo.h"
#include "engine/pairing.h"
#include "engine/scoring_hooks.h"
#include "engine/tableau_grid.h"
#include "engine/undo_log.h"

// Behaviour after tableau moves of particular game kinds that the executor carries out itself.
namespace cw::engine {

using model::CardCode;
using model::GameContext;
using model::PileRef;
namespace Row = model::Row;

namespace {

constexpr auto DiscardPause = std::chrono::milliseconds(100);
constexpr int SetOfFour = 4;
constexpr int CircleLength = 13;
constexpr int CircleFoundation = 0;

const model::Piles& PilesOf(const CommandContext& context) {
    return context.game.table.piles;
}

void UpdateWinFlag(CommandContext& context) {
    context.game.counters.winFlag = context.hooks.winRules.IsWon(context.game);
}

void ScoreAndWinFlag(CommandContext& context) {
    if (context.hooks.computeScore)
        context.hooks.computeScore(context);
    UpdateWinFlag(context);
}

// Runs follow-up commands as part of the move in progress: their undo steps fold into the move's
// step, and their moves are kept or taken back.
enum class FollowUpMoves { Keep, TakeBack, CountOne };
void AsPartOfMove(CommandContext& context, FollowUpMoves moves, auto&& commands) {
    GameContext& game = context.game;
    const size_t stepsBefore = game.history.undo.size();
    const int movesBefore = game.counters.moveCount;
    commands();
    DropNewestSteps(
        game, static_cast<int>(game.history.undo.size() - std::min(stepsBefore, game.history.undo.size())));
    if (moves == FollowUpMoves::Keep)
        return;
    game.counters.moveCount = movesBefore;
    if (moves == FollowUpMoves::CountOne)
        CountMove(context);
    Redraw(context.host, RedrawKind::Moves);
}

// The top cards of a pile, top first.
std::vector<CardCode> TopCards(const CommandContext& context, PileRef pile, int count) {
    const auto cards = PilesOf(context).Cards(pile);
    std::vector<CardCode> top(cards.end() - std::min<std::ptrdiff_t>(count, std::ssize(cards)), cards.end());
    std::reverse(top.begin(), top.end());
    return top;
}

void DiscardCards(CommandContext& context, const std::vector<CardCode>& cards) {
    for (CardCode card : cards)
        ExecuteCommand(context, card, CommandName::SecondWaste);
}

bool TopFourOfOneRank(const CommandContext& context, PileRef pile) {
    const auto top = TopCards(context, pile, SetOfFour);
    return top.size() == SetOfFour && std::all_of(top.begin(), top.end(), [&](CardCode card) {
               return model::IsRealCard(card) && model::RankOf(card) == model::RankOf(top.front());
           });
}

// 29: four cards of one rank on top of the pile go to the discard, as one move.
void DiscardTopFour(CommandContext& context, const TableauMove& move) {
    if (!TopFourOfOneRank(context, move.target))
        return;
    const auto cards = TopCards(context, move.target, SetOfFour);
    AsPartOfMove(context, FollowUpMoves::CountOne, [&] { DiscardCards(context, cards); });
}

// 69: the first pile of exactly four cards of one rank is discarded, each card a move.
void DiscardFirstFourPile(CommandContext& context, const TableauMove&) {
    const model::Piles& piles = PilesOf(context);
    for (int slot = 0; slot < context.game.table.shape.tableau; ++slot) {
        const PileRef pile = model::Tableau(slot);
        if (piles.Size(pile) != SetOfFour || !TopFourOfOneRank(context, pile))
            continue;
        context.host.Wait(DiscardPause);
        const auto cards = TopCards(context, pile, SetOfFour);
        AsPartOfMove(context, FollowUpMoves::Keep, [&] { DiscardCards(context, cards); });
        break;
    }
    UpdateWinFlag(context);
}

// 99: a pile of two cards loses its bottom card to the discard.
void DiscardBottomOfTwo(CommandContext& context, const TableauMove& move) {
    context.host.Wait(DiscardPause);
    if (PilesOf(context).Size(move.target) == 2) {
        const CardCode bottom = PilesOf(context).At(move.target, 0);
        AsPartOfMove(context, FollowUpMoves::TakeBack, [&] { DiscardCards(context, {bottom}); });
    }
    UpdateWinFlag(context);
}

// 40 and 100: the card goes under the pile.
void CardUnderPile(CommandContext& context, const TableauMove& move) {
    model::Table& table = context.game.table;
    const int size = table.piles.Size(move.target);
    if (size > 1) {
        const CardCode top = table.piles.At(move.target, size - 1);
        table.piles.Erase(move.target, size - 1);
        table.piles.Insert(move.target, 0, top);
        table.SetFace(top, true);
        RedrawPile(context.host, move.target);
    }
    ScoreAndWinFlag(context);
}

// 42: the piles' labels change with their counts.
void RelabelPiles(CommandContext& context, const TableauMove&) {
    Redraw(context.host, RedrawKind::Table);
    ScoreAndWinFlag(context);
}

// 49 and 63: two cards whose bottom card does not belong there trade places with the source.
void TradePlaces(CommandContext& context, const TableauMove& move) {
    model::Piles& piles = context.game.table.piles;
    if (!move.source || piles.Size(move.target) != 2)
        return;
    const CardCode bottom = piles.At(move.target, 0);
    if (model::RankOf(bottom) == context.game.rules.Get(Row::TableauEmptyRule, move.target.slot))
        return;
    context.host.Wait(DiscardPause);
    const CardCode moved = piles.At(move.target, 1);
    piles.Assign(*move.source, std::vector<CardCode>{bottom});
    piles.Assign(move.target, std::vector<CardCode>{moved});
    RedrawPile(context.host, *move.source);
    RedrawPile(context.host, move.target);
    ScoreAndWinFlag(context);
}

// 90: a card of the other colour does not stay covered: it goes back to where the moved card was.
void ReturnCoveredCard(CommandContext& context, const TableauMove& move) {
    model::Piles& piles = context.game.table.piles;
    const int size = piles.Size(move.target);
    if (!move.source || size < 2)
        return;
    const CardCode covered = piles.At(move.target, size - 2);
    if (model::IsRed(covered) == model::IsRed(piles.At(move.target, size - 1)))
        return;
    piles.Erase(move.target, size - 2);
    piles.Append(*move.source, covered);
    RedrawPile(context.host, *move.source);
    RedrawPile(context.host, move.target);
}

// 71 and 187: the card jumped over leaves the board.
void RemoveJumpedCard(CommandContext& context, const TableauMove& move) {
    if (!context.hooks.jumpedPile)
        return;
    const auto jumped = context.hooks.jumpedPile(context.game, move);
    if (!jumped || PilesOf(context).Empty(*jumped))
        return;
    const CardCode card = PilesOf(context).Top(*jumped);
    AsPartOfMove(context, FollowUpMoves::Keep, [&] { DiscardCards(context, {card}); });
    ScoreAndWinFlag(context);
}

// The pile a jump passed over, found by the test of the target's build code that accepted it.
std::optional<PileRef> JumpedPile(const GameContext& game, const TableauMove& move) {
    constexpr int GridJump = 71;
    constexpr int BoardJump = 187;
    if (!move.source || move.target.group != model::PileGroup::Tableau)
        return std::nullopt;
    switch (game.rules.Get(Row::TableauBuildCode, move.target.slot)) {
    case GridJump:
        return GridJumpedPile(game, *move.source, move.target);
    case BoardJump:
        return JumpedPileOfMove(game, move);
    default:
        return std::nullopt;
    }
}

void Register(std::map<int, CommandHooks::TableauHook>& hooks, std::initializer_list<int> codes,
              const CommandHooks::TableauHook& hook) {
    for (int code : codes)
        hooks[code] = hook;
}

// Where the bottom cards of piles 1-13 run Ace to King round the circle: the pile of the Ace.
std::optional<int> CircleStart(const CommandContext& context) {
    const model::Piles& piles = PilesOf(context);
    std::array<int, CircleLength> ranks{};
    for (int slot = 0; slot < CircleLength; ++slot) {
        const PileRef pile = model::Tableau(slot);
        ranks[static_cast<size_t>(slot)] = piles.Empty(pile) ? 0 : model::RankOf(piles.At(pile, 0));
    }
    for (int start = 0; start < CircleLength; ++start) {
        bool runs = true;
        for (int k = 0; k < CircleLength && runs; ++k)
            runs = ranks[static_cast<size_t>((start + k) % CircleLength)] == k + 1;
        if (runs)
            return start;
    }
    return std::nullopt;
}

} // namespace

bool GatherCircle(CommandContext& context, int foundationSlot) {
    const auto start = CircleStart(context);
    if (!start)
        return false;
    std::vector<CardCode> cards;
    for (int k = 0; k < CircleLength; ++k)
        cards.push_back(PilesOf(context).At(model::Tableau((*start + k) % CircleLength), 0));
    const std::string command = *MoveCommandName(model::Foundation(foundationSlot));
    AsPartOfMove(context, FollowUpMoves::CountOne, [&] {
        for (CardCode card : cards) {
            ExecuteCommand(context, card, command);
            context.game.table.SetFace(card, false);
        }
    });
    RedrawPile(context.host, model::Foundation(foundationSlot));
    ScoreAndWinFlag(context);
    return true;
}

CommandHooks BuiltInCommandHooks() {
    CommandHooks hooks;
    auto& bySpecial = hooks.tableauBySpecialCode;
    bySpecial[29] = DiscardTopFour;
    Register(bySpecial, {40, 100}, CardUnderPile);
    bySpecial[42] = RelabelPiles;
    Register(bySpecial, {43, 44, 82}, [](CommandContext& c, const TableauMove&) { ScoreAndWinFlag(c); });
    bySpecial[69] = DiscardFirstFourPile;
    Register(bySpecial, {72, 73}, [](CommandContext& c, const TableauMove&) { UpdateWinFlag(c); });
    bySpecial[99] = DiscardBottomOfTwo;
    Register(bySpecial, {49, 63}, TradePlaces);
    bySpecial[90] = ReturnCoveredCard;
    bySpecial[92] = [](CommandContext& c, const TableauMove&) { GatherCircle(c, CircleFoundation); };
    Register(hooks.tableauByBuildCode, {71, 187}, RemoveJumpedCard);
    hooks.jumpedPile = JumpedPile;
    hooks.pairingCommand = RunPairingCommand;
    hooks.monteCarloCommand = MonteCarloConsolidate;
    AddHandScoringHooks(hooks);
    return hooks;
}

} // namespace cw::engine
