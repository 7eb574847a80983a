#include "engine/complete_run.h"

#include <algorithm>

#include "engine/pile_sequence.h"
#include "model/rule_rows.h"

namespace cw::engine {

using model::CardCode;
using model::GameContext;
using model::PileGroup;
using model::PileRef;
namespace Row = model::Row;
namespace BuildCode = model::BuildCode;

namespace {

// SuitsInPlay: a run "in one suit" is one as the player sees it; in a one-suit game every card is a
// spade, in a two-suit game the colours stand for the suits.
namespace ShownSuits {
constexpr int AllSpades = 1;
constexpr int HeartsAndSpades = 2;
} // namespace ShownSuits

// How the cards of a finished run lie on one another, as a plain build code.
int LinkCode(int foundationCode, int shownSuits) {
    if (foundationCode == BuildCode::CompleteAlternating)
        return BuildCode::AlternateColours;
    switch (shownSuits) {
    case ShownSuits::AllSpades:
        return BuildCode::AnySuit;
    case ShownSuits::HeartsAndSpades:
        return BuildCode::SameColour;
    default:
        return BuildCode::InSuit;
    }
}

} // namespace

bool IsCompleteRun(const GameContext& game, int foundationCode, std::span<const CardCode> cards) {
    if (!BuildCode::TakesCompleteRuns(foundationCode) ||
        cards.size() != static_cast<size_t>(CompleteRunLength))
        return false;
    const PileSequence link{model::Direction::Down,
                            LinkCode(foundationCode, game.rules.Get(Row::SuitsInPlay))};
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardCode card = cards[i];
        if (!model::IsRealCard(card) || model::IsJoker(card) || game.table.IsFaceDown(card))
            return false;
        if (i == 0 ? model::RankOf(card) != model::Rank::King : !link.Holds(cards[i - 1], card))
            return false;
    }
    return true;
}

bool FoundationsTakeCompleteRuns(const GameContext& game) {
    return FinishedRunLink(game).has_value();
}

std::optional<int> FinishedRunLink(const GameContext& game) {
    for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Foundation); ++slot) {
        const int code = game.rules.Get(Row::FoundationBuildCode, slot);
        if (BuildCode::TakesCompleteRuns(code))
            return LinkCode(code, game.rules.Get(Row::SuitsInPlay));
    }
    return std::nullopt;
}

std::optional<CardCode> CompleteRunOnTop(const GameContext& game, PileRef pile) {
    if (pile.group != PileGroup::Tableau)
        return std::nullopt;
    const auto cards = game.table.piles.Cards(pile);
    if (cards.size() < static_cast<size_t>(CompleteRunLength))
        return std::nullopt;
    const auto run = cards.last(static_cast<size_t>(CompleteRunLength));
    for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Foundation); ++slot) {
        if (IsCompleteRun(game, game.rules.Get(Row::FoundationBuildCode, slot), run))
            return run.front();
    }
    return std::nullopt;
}

std::optional<CardCode> CompleteRunHolding(const GameContext& game, CardCode card) {
    const std::optional<PileRef> pile = game.table.PileOf(card);
    if (!pile)
        return std::nullopt;
    const std::optional<CardCode> king = CompleteRunOnTop(game, *pile);
    if (!king)
        return std::nullopt;
    const auto cards = game.table.piles.Cards(*pile);
    const auto run = cards.last(static_cast<size_t>(CompleteRunLength));
    return std::find(run.begin(), run.end(), card) != run.end() ? king : std::nullopt;
}

} // namespace cw::engine
