#include "engine/hand_scoring.h"

#include <algorithm>
#include <array>
#include <vector>

namespace cw::engine {

namespace {

using model::CardCode;
namespace Rank = model::Rank;

constexpr int RoyalFlushPoints = 100;
constexpr int StraightFlushPoints = 75;
constexpr int FourOfAKindPoints = 50;
constexpr int FullHousePoints = 25;
constexpr int FlushPoints = 20;
constexpr int StraightPoints = 15;
constexpr int ThreeOfAKindPoints = 10;
constexpr int TwoPairPoints = 5;
constexpr int OnePairPoints = 2;

using Ranks = std::array<int, PokerHandSize>;

constexpr Ranks Royal = {Rank::Ace, 10, Rank::Jack, Rank::Queen, Rank::King};
// The straights that turn the corner at the King, sorted with the Ace low.
constexpr std::array<Ranks, 3> CornerStraights = {{
    {Rank::Ace, 2, 3, Rank::Queen, Rank::King},
    {Rank::Ace, 2, 3, 4, Rank::King},
    {Rank::Ace, 2, Rank::Jack, Rank::Queen, Rank::King},
}};

bool Consecutive(const Ranks& ranks) {
    for (size_t k = 1; k < ranks.size(); ++k)
        if (ranks[k] != ranks[k - 1] + 1)
            return false;
    return true;
}

bool TurnsTheCorner(const Ranks& ranks) {
    return std::find(CornerStraights.begin(), CornerStraights.end(), ranks) != CornerStraights.end();
}

// How many cards share each rank that occurs, largest group first.
std::vector<int> RankGroups(const Ranks& ranks) {
    std::vector<int> groups;
    for (size_t k = 0; k < ranks.size();) {
        size_t end = k;
        while (end < ranks.size() && ranks[end] == ranks[k])
            ++end;
        groups.push_back(static_cast<int>(end - k));
        k = end;
    }
    std::sort(groups.rbegin(), groups.rend());
    return groups;
}

PokerScore SuitedHand(const Ranks& ranks) {
    if (ranks == Royal)
        return {RoyalFlushPoints, "Royal Flush"};
    if (Consecutive(ranks) || TurnsTheCorner(ranks))
        return {StraightFlushPoints, "Straight Flush"};
    return {FlushPoints, "Flush"};
}

PokerScore MixedHand(const Ranks& ranks) {
    if (ranks == Royal || Consecutive(ranks))
        return {StraightPoints, "Straight"};
    const std::vector<int> groups = RankGroups(ranks);
    if (groups[0] == 4)
        return {FourOfAKindPoints, "Four of a Kind"};
    if (groups[0] == 3)
        return groups[1] == 2 ? PokerScore{FullHousePoints, "Full House"}
                              : PokerScore{ThreeOfAKindPoints, "Three of a Kind"};
    if (groups[0] == 2)
        return groups[1] == 2 ? PokerScore{TwoPairPoints, "Two Pair"} : PokerScore{OnePairPoints, "One Pair"};
    return {};
}

constexpr int FifteenTotal = 15;
constexpr int FifteenPoints = 2;
constexpr int PairPoints = 2;
constexpr int ShortestRun = 3;
constexpr int NobsPoints = 1;
constexpr int StarterJackPoints = 2;
constexpr int CourtValue = 10;

// A missing card or a joker takes part in no combination.
bool IsPlayingCard(CardCode card) {
    return model::IsRealCard(card) && !model::IsJoker(card);
}

int FifteenValue(CardCode card) {
    return std::min(model::RankOf(card), CourtValue);
}

int Fifteens(const std::vector<CardCode>& cards) {
    int points = 0;
    const unsigned subsets = 1U << cards.size();
    for (unsigned subset = 1; subset < subsets; ++subset) {
        int sum = 0;
        for (size_t k = 0; k < cards.size(); ++k)
            if (subset & (1U << k))
                sum += FifteenValue(cards[k]);
        if (sum == FifteenTotal)
            points += FifteenPoints; // a single card never reaches 15
    }
    return points;
}

int Pairs(const std::vector<CardCode>& cards) {
    int points = 0;
    for (size_t a = 0; a < cards.size(); ++a)
        for (size_t b = a + 1; b < cards.size(); ++b)
            if (model::RankOf(cards[a]) == model::RankOf(cards[b]))
                points += PairPoints;
    return points;
}

// The longest run of consecutive ranks scores its length once for every way of picking one card
// of each of its ranks; shorter runs inside it score nothing.
int Runs(const std::vector<CardCode>& cards) {
    std::array<int, Rank::King + 2> counts{};
    for (CardCode card : cards)
        ++counts[static_cast<size_t>(model::RankOf(card))];
    int points = 0;
    for (int low = Rank::Ace; low <= Rank::King;) {
        int high = low;
        int ways = 1;
        while (counts[static_cast<size_t>(high)] > 0)
            ways *= counts[static_cast<size_t>(high++)];
        const int length = high - low;
        if (length >= ShortestRun)
            points += length * ways;
        low = std::max(high, low + 1);
    }
    return points;
}

int Flush(std::span<const CardCode, CribbageHandSize> hand, CardCode starter, CribbageKind kind) {
    const bool handSuited = std::all_of(hand.begin(), hand.end(), [&](CardCode card) {
        return IsPlayingCard(card) && model::SuitOf(card) == model::SuitOf(hand[0]);
    });
    if (!handSuited)
        return 0;
    const bool starterToo = IsPlayingCard(starter) && model::SuitOf(starter) == model::SuitOf(hand[0]);
    if (starterToo)
        return CribbageHandSize + 1;
    return kind == CribbageKind::Hand ? CribbageHandSize : 0;
}

int Nobs(std::span<const CardCode, CribbageHandSize> hand, CardCode starter, bool starterJackBonus) {
    if (!IsPlayingCard(starter))
        return 0;
    const bool jackOfStarterSuit = std::any_of(hand.begin(), hand.end(), [&](CardCode card) {
        return IsPlayingCard(card) && model::RankOf(card) == Rank::Jack &&
               model::SuitOf(card) == model::SuitOf(starter);
    });
    int points = jackOfStarterSuit ? NobsPoints : 0;
    if (starterJackBonus && model::RankOf(starter) == Rank::Jack)
        points += StarterJackPoints;
    return points;
}

} // namespace

PokerScore PokerHand(std::span<const CardCode, PokerHandSize> cards) {
    Ranks ranks{};
    std::transform(cards.begin(), cards.end(), ranks.begin(),
                   [](CardCode card) { return model::RankOf(card); });
    std::sort(ranks.begin(), ranks.end());
    const bool suited = std::all_of(cards.begin(), cards.end(), [&](CardCode card) {
        return model::SuitOf(card) == model::SuitOf(cards[0]);
    });
    return suited ? SuitedHand(ranks) : MixedHand(ranks);
}

CribbageScore& CribbageScore::operator+=(const CribbageScore& other) {
    fifteens += other.fifteens;
    pairs += other.pairs;
    runs += other.runs;
    flush += other.flush;
    nobs += other.nobs;
    return *this;
}

CribbageScore CribbageHand(std::span<const CardCode, CribbageHandSize> hand, CardCode starter,
                           CribbageKind kind, bool starterJackBonus) {
    std::vector<CardCode> cards;
    for (CardCode card : hand)
        if (IsPlayingCard(card))
            cards.push_back(card);
    if (IsPlayingCard(starter))
        cards.push_back(starter);
    CribbageScore score;
    score.fifteens = Fifteens(cards);
    score.pairs = Pairs(cards);
    score.runs = Runs(cards);
    score.flush = Flush(hand, starter, kind);
    score.nobs = Nobs(hand, starter, starterJackBonus && kind == CribbageKind::Hand);
    return score;
}

} // namespace cw::engine
