#include "engine/pairing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#include "engine/command_context.h"
#include "engine/executor.h"
#include "engine/tableau_grid.h"
#include "engine/undo_log.h"

namespace cw::engine {

namespace {

using model::CardCode;
using model::GameContext;
using model::PileGroup;
using model::PileRef;
namespace Row = model::Row;

// Game kinds with selection rules of their own.
// Two cards at most, each the top card of a tableau pile or reserve.
constexpr int TopPairGame = 7;
// Two spot cards adding up to the total, or a Jack, a Queen and a King.
constexpr int SpotsOrCourtsGame = 17;
constexpr int CourtSetSize = 3;
// Two cards of the same rank on touching piles of a grid of five columns.
constexpr int NeighbourPairsGame = 8;
constexpr int GridColumns = 5;
// Two cards of the same rank anywhere; in the last, the tableau closes up after each removal.
constexpr int EqualPairsGames[] = {14, 16, ClosingUpPairsGame};
constexpr int PairSize = 2;
// Games whose removals are not followed by the refill from the stock.
constexpr int NoRefillGames[] = {8, 47, 84, 95, ClosingUpPairsGame};

bool IsEqualPairsGame(int game) {
    return std::find(std::begin(EqualPairsGames), std::end(EqualPairsGames), game) !=
           std::end(EqualPairsGames);
}

constexpr int EmptyNever = 0; // TableauEmptyRule: the pile is never filled again

bool IsCourt(CardCode card) {
    return model::RankOf(card) >= model::Rank::Jack;
}

int RankSum(std::span<const CardCode> cards) {
    return std::accumulate(cards.begin(), cards.end(), 0,
                           [](int sum, CardCode card) { return sum + model::RankOf(card); });
}

// The row of a pyramid the pile lies in (rows from 0, pile 0 alone in row 0), and its place in it.
std::pair<int, int> PyramidPlace(int slot) {
    int row = 0;
    while ((row + 1) * (row + 2) / 2 <= slot)
        ++row;
    return {row, slot - row * (row + 1) / 2};
}

// Whether a card of the pyramid's tableau pile is still covered by one of the two piles below it.
bool CoveredInPyramid(const GameContext& game, int slot) {
    if (game.rules.Get(Row::TableauLayoutPattern) != PyramidPattern)
        return false;
    const auto [row, place] = PyramidPlace(slot);
    const int below = (row + 1) * (row + 2) / 2 + place;
    const model::Piles& piles = game.table.piles;
    const auto holds = [&](int pile) {
        return pile < game.table.shape.tableau && !piles.Empty(model::Tableau(pile));
    };
    return holds(below) || holds(below + 1);
}

// Whether the card lies where a press may select it: face up, on top of its pile, uncovered.
bool LiesFree(const GameContext& game, CardCode card) {
    const model::Table& table = game.table;
    const auto pile = table.PileOf(card);
    if (!pile || !model::IsRealCard(card) || table.IsFaceDown(card) || table.piles.Top(*pile) != card)
        return false;
    const bool topPairs = game.rules.Get(Row::SpecialGameCode) == TopPairGame;
    switch (pile->group) {
    case PileGroup::Tableau:
        return !CoveredInPyramid(game, pile->slot);
    case PileGroup::Reserve:
        return true;
    case PileGroup::Stock:
        return *pile == model::Waste() && !topPairs;
    case PileGroup::Foundation:
        break;
    }
    return false;
}

// Whether the selection may grow to these cards.
bool WithinLimits(const GameContext& game, std::span<const CardCode> cards) {
    const int most = game.rules.Get(Row::GroupSizeLimit);
    if (most > 0 && static_cast<int>(cards.size()) > most)
        return false;
    const int special = game.rules.Get(Row::SpecialGameCode);
    if (special == NeighbourPairsGame || IsEqualPairsGame(special)) {
        if (cards.size() < PairSize)
            return true;
        if (cards.size() > PairSize || model::RankOf(cards[0]) != model::RankOf(cards[1]))
            return false;
        if (special != NeighbourPairsGame)
            return true;
        const auto first = game.table.PileOf(cards[0]), second = game.table.PileOf(cards[1]);
        return first && second && first->group == PileGroup::Tableau && second->group == PileGroup::Tableau &&
               TouchingInGrid(first->slot + 1, second->slot + 1, GridColumns);
    }
    switch (special) {
    case TopPairGame:
        return cards.size() <= 2;
    case SpotsOrCourtsGame: {
        const bool courts = IsCourt(cards.front());
        if (std::any_of(cards.begin(), cards.end(), [&](CardCode c) { return IsCourt(c) != courts; }))
            return false;
        if (!courts)
            return cards.size() <= 2;
        // One Jack, one Queen and one King.
        for (size_t i = 0; i < cards.size(); ++i) {
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (model::RankOf(cards[i]) == model::RankOf(cards[j]))
                    return false;
            }
        }
        return true;
    }
    default:
        return true;
    }
}

bool Complete(const GameContext& game, std::span<const CardCode> cards) {
    const int total = game.rules.Get(Row::SpecialRules);
    const int special = game.rules.Get(Row::SpecialGameCode);
    if (special == SpotsOrCourtsGame && IsCourt(cards.front()))
        return cards.size() == CourtSetSize;
    // The limits let only a matching pair grow to two cards.
    if (special == NeighbourPairsGame || IsEqualPairsGame(special))
        return cards.size() == PairSize;
    return RankSum(cards) == total;
}

bool IsSelected(const GameContext& game, CardCode card) {
    const auto& selection = game.table.selection;
    return std::find(selection.begin(), selection.end(), card) != selection.end();
}

void RedrawCardPile(CommandContext& context, CardCode card) {
    if (const auto pile = context.game.table.PileOf(card))
        RedrawPile(context.host, *pile);
}

// The selection leaves the table, and emptied piles are filled from the stock where the rules say.
void CompleteSelection(CommandContext& context) {
    ExecuteCommand(context, 0, PairingCommand::Remove);
    if (context.SpecialGameCode() == ClosingUpPairsGame) {
        // The closing up belongs to the removal: one step, one move.
        if (ExecuteCommand(context, 0, CommandName::MonteCarlo) && context.PlaysForReal()) {
            MergeNewestSteps(context.game, 1);
            --context.game.counters.moveCount;
        }
        return;
    }
    if (std::find(std::begin(NoRefillGames), std::end(NoRefillGames), context.SpecialGameCode()) ==
        std::end(NoRefillGames))
        ExecuteCommand(context, 0, PairingCommand::Refill);
}

bool RemoveSelected(CommandContext& context) {
    GameContext& game = context.game;
    if (!context.PlaysForReal() || game.table.selection.empty())
        return false;
    PlayCue(context.host, game.status, "Pairing", model::Status::SoundPairing);
    RecordStep(game);
    const std::vector<CardCode> selection = std::move(game.table.selection);
    game.table.selection.clear();
    for (const CardCode card : selection) {
        const auto source = game.table.PileOf(card);
        game.table.TakeCard(card, model::FindMode::Remove);
        game.table.AppendCard(model::SecondWaste(), card, true);
        if (source)
            RedrawPile(context.host, *source);
    }
    RedrawPile(context.host, model::SecondWaste());
    Redraw(context.host, RedrawKind::CardCounter);
    game.counters.winFlag = context.hooks.winRules.IsWon(game);
    return true;
}

bool RefillFromStock(CommandContext& context) {
    GameContext& game = context.game;
    if (!context.PlaysForReal())
        return false;
    model::Table& table = game.table;
    bool dealt = false;
    for (int slot = 0; slot < table.shape.tableau && !table.piles.Empty(model::Stock()); ++slot) {
        const PileRef pile = model::Tableau(slot);
        if (!table.piles.Empty(pile) || game.rules.Get(Row::TableauEmptyRule, slot) == EmptyNever)
            continue;
        const CardCode card = table.piles.Top(model::Stock());
        table.TakeCard(card, model::FindMode::Remove);
        table.AppendCard(pile, card, true);
        RedrawPile(context.host, pile);
        dealt = true;
    }
    if (!dealt)
        return false;
    if (table.piles.Empty(model::Stock()))
        Redraw(context.host, RedrawKind::EmptyStock);
    else
        RedrawPile(context.host, model::Stock());
    Redraw(context.host, RedrawKind::CardCounter);
    // The refill belongs to the removal's move, which the executor has counted already.
    --game.counters.moveCount;
    game.counters.winFlag = context.hooks.winRules.IsWon(game);
    return true;
}

} // namespace

bool SelectsCards(const model::RuleTable& rules) {
    return rules.Get(Row::SpecialRules) != 0;
}

bool MaySelect(const GameContext& game, CardCode card) {
    if (!SelectsCards(game.rules) || IsSelected(game, card) || !LiesFree(game, card))
        return false;
    std::vector<CardCode> grown = game.table.selection;
    grown.push_back(card);
    return WithinLimits(game, grown);
}

namespace {

// The most cards a selection of the game may hold; nothing when there is no limit.
std::optional<int> MostCards(const GameContext& game) {
    const int special = game.rules.Get(Row::SpecialGameCode);
    if (special == TopPairGame || special == NeighbourPairsGame || IsEqualPairsGame(special))
        return PairSize;
    const int most = game.rules.Get(Row::GroupSizeLimit);
    return most > 0 ? std::optional<int>(most) : std::nullopt;
}

std::vector<CardCode> AddablePresses(const GameContext& game) {
    std::vector<CardCode> presses;
    for (const PileRef pile : game.table.ActivePiles()) {
        const CardCode top = game.table.piles.Top(pile);
        if (MaySelect(game, top))
            presses.push_back(top);
    }
    return presses;
}

// Whether the cards, chosen in rising code order, can grow into a complete selection by free cards
// of higher codes.
bool Completable(const GameContext& game, std::vector<CardCode>& cards, std::span<const CardCode> free,
                 int most) {
    if (Complete(game, cards))
        return true;
    if (static_cast<int>(cards.size()) >= most)
        return false;
    for (const CardCode card : free) {
        if (card <= cards.back())
            continue;
        cards.push_back(card);
        const bool completes = WithinLimits(game, cards) && Completable(game, cards, free, most);
        cards.pop_back();
        if (completes)
            return true;
    }
    return false;
}

} // namespace

std::vector<CardCode> SearchSelectPresses(const GameContext& game) {
    const std::vector<CardCode> addable = AddablePresses(game);
    const std::optional<int> most = MostCards(game);
    if (!most)
        return addable;
    // Every selection is made in rising code order: no smaller part of a complete selection is
    // complete itself, so each removal stays reachable.
    std::vector<CardCode> presses;
    std::vector<CardCode> grown = game.table.selection;
    for (const CardCode card : addable) {
        if (!grown.empty() && card < grown.back())
            continue;
        grown.push_back(card);
        if (Completable(game, grown, addable, *most))
            presses.push_back(card);
        grown.pop_back();
    }
    return presses;
}

std::vector<CardCode> SelectPresses(const GameContext& game) {
    std::vector<CardCode> presses = game.table.selection;
    const std::vector<CardCode> addable = AddablePresses(game);
    presses.insert(presses.end(), addable.begin(), addable.end());
    return presses;
}

bool LeavesAloneForGood(const GameContext& game, CardCode card) {
    if (!game.table.selection.empty() || !MaySelect(game, card) ||
        !Complete(game, std::span<const CardCode>(&card, 1)))
        return false;
    const PileRef pile = *game.table.PileOf(card);
    const bool refilled = pile.group == PileGroup::Tableau && game.table.piles.Size(pile) == 1 &&
                          game.rules.Get(Row::TableauEmptyRule, pile.slot) != EmptyNever &&
                          !game.table.piles.Empty(model::Stock());
    return !refilled;
}

SelectOutcome SelectCard(CommandContext& context, CardCode card) {
    GameContext& game = context.game;
    auto& selection = game.table.selection;
    if (const auto selected = std::find(selection.begin(), selection.end(), card);
        selected != selection.end()) {
        selection.erase(selected);
        RedrawCardPile(context, card);
        return SelectOutcome::Deselected;
    }
    if (!MaySelect(game, card))
        return SelectOutcome::Refused;
    selection.push_back(card);
    RedrawCardPile(context, card);
    if (!Complete(game, selection))
        return SelectOutcome::Selected;
    CompleteSelection(context);
    return SelectOutcome::Removed;
}

bool RunPairingCommand(CommandContext& context, int, std::string_view command) {
    if (command == PairingCommand::Remove)
        return RemoveSelected(context);
    if (command == PairingCommand::Refill)
        return RefillFromStock(context);
    return false;
}

} // namespace cw::engine
