#include "engine/joker_foundations.h"

#include <optional>
#include <span>

namespace cw::engine {

using model::CardCode;

namespace {

constexpr int StartReadFromPlay = -2;
constexpr int FoundationsKeptApart = 4;

int Above(int rank, int step) {
    return (rank - 1 + step) % model::Card::RanksPerSuit + 1;
}

// On a joker covering cards: the card it follows fixes the suit, and the card continues one or two
// ranks above it (the joker then standing for the rank between).
bool FitsAfterJoker(std::span<const CardCode> cards, CardCode card, std::optional<int> start) {
    const CardCode below = cards[cards.size() - 2];
    if (model::IsJoker(below) || model::SuitOf(below) != model::SuitOf(card))
        return false;
    const int rank = model::RankOf(card);
    const int belowRank = model::RankOf(below);
    if (belowRank == model::Rank::King)
        return rank == 2 || (rank == model::Rank::Ace && start != model::Rank::Ace);
    return rank == belowRank + 1 || rank == belowRank + 2;
}

// On a real card: the next rank of its suit; failing that, the rank the pile's topmost joker stands
// for, which the real card takes over.
bool FitsOnCard(std::span<const CardCode> cards, CardCode card, std::optional<int> start) {
    const CardCode top = cards.back();
    const int rank = model::RankOf(card);
    if (model::SuitOf(top) == model::SuitOf(card)) {
        if (model::RankOf(top) == model::Rank::King ? rank == model::Rank::Ace && start != model::Rank::Ace
                                                    : rank == model::RankOf(top) + 1)
            return true;
    }
    for (size_t i = cards.size(); i-- > 0;) {
        if (!model::IsJoker(cards[i]))
            continue;
        if (i == 0)
            return start && rank == *start;
        return rank == Above(model::RankOf(cards[i - 1]), 1);
    }
    return false;
}

bool FitsWithoutSuitTest(const GameContext& context, const Held& held, const Placement& placement,
                         bool jokerOpens) {
    const auto cards = context.table.piles.Cards(placement.Target());
    const std::optional<int> start = JokerFoundationStartRank(context, placement.pile);
    const CardCode card = held.card;
    if (model::IsJoker(card))
        return !cards.empty() || jokerOpens;
    if (cards.empty())
        return !start || model::RankOf(card) == *start;
    if (!model::IsJoker(cards.back()))
        return FitsOnCard(cards, card, start);
    if (cards.size() == 1)
        return !start || model::RankOf(card) == *start || model::RankOf(card) == Above(*start, 1);
    return FitsAfterJoker(cards, card, start);
}

} // namespace

std::optional<int> JokerFoundationStartRank(const GameContext& context, int foundation) {
    const int own = context.rules.Get(model::Row::FoundationStartRank, foundation - 1);
    if (own != StartReadFromPlay)
        return own >= model::Rank::Ace && own <= model::Rank::King ? std::optional<int>(own) : std::nullopt;
    for (int f = 1; f <= context.table.shape.foundations; ++f) {
        const auto cards = context.table.piles.Cards(model::Foundation(f - 1));
        if (cards.empty())
            continue;
        if (!model::IsJoker(cards[0]))
            return model::RankOf(cards[0]);
        if (cards.size() > 1 && !model::IsJoker(cards[1]))
            return Above(model::RankOf(cards[1]), -1 + model::Card::RanksPerSuit);
    }
    return std::nullopt;
}

bool JokerFoundationAccepts(const GameContext& context, const Held& held, const Placement& placement,
                            bool jokerOpens) {
    if (!placement.foundation || !FitsWithoutSuitTest(context, held, placement, jokerOpens))
        return false;
    return context.table.shape.foundations != FoundationsKeptApart ||
           SuitsDistinct(context, 1, placement.pile, held.card);
}

} // namespace cw::engine
