#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cw::model {

// A card code: 1-52 the first deck (hearts, diamonds, clubs, spades, Ace to King), 52 more per
// further deck copy, 209-212 jokers, 0 an empty slot kept inside a pile, below 0 no card.
using CardCode = std::int16_t;

namespace Card {
inline constexpr CardCode Placeholder = 0;
inline constexpr CardCode NoCard = -1;
inline constexpr CardCode FirstJoker = 209;
inline constexpr CardCode LastJoker = 212;
inline constexpr CardCode Highest = 212;
inline constexpr int CardsPerDeck = 52;
inline constexpr int RanksPerSuit = 13;
} // namespace Card

namespace Rank {
inline constexpr int Ace = 1;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
inline constexpr int Joker = 100;
inline constexpr int Any = -1;
} // namespace Rank

namespace Suit {
inline constexpr int Hearts = 0;
inline constexpr int Diamonds = 1;
inline constexpr int Clubs = 2;
inline constexpr int Spades = 3;
inline constexpr int Joker = -1;
} // namespace Suit

constexpr bool IsJoker(int code) {
    return code >= Card::FirstJoker && code <= Card::LastJoker;
}
constexpr bool IsRealCard(int code) {
    return code >= 1 && code <= Card::Highest;
}

// The card's position 1-52 within its deck copy.
constexpr int OffsetInDeck(int code) {
    return (code - 1) % Card::CardsPerDeck + 1;
}

namespace detail {
constexpr int RankByArithmetic(int code) {
    if (code <= 0)
        return code;
    if (IsJoker(code))
        return Rank::Joker;
    return (OffsetInDeck(code) - 1) % Card::RanksPerSuit + 1;
}

constexpr int SuitByArithmetic(int code) {
    if (code <= 0)
        return 0;
    if (IsJoker(code))
        return Suit::Joker;
    return (OffsetInDeck(code) - 1) / Card::RanksPerSuit;
}

// The rank and suit of every card code, looked up rather than divided out: the solver and the
// judgement ask for them millions of times a second.
struct CardFacts {
    std::array<std::int8_t, Card::Highest + 1> rank{};
    std::array<std::int8_t, Card::Highest + 1> suit{};
};

constexpr CardFacts MakeCardFacts() {
    CardFacts facts;
    for (int code = 0; code <= Card::Highest; ++code) {
        facts.rank[static_cast<size_t>(code)] = static_cast<std::int8_t>(RankByArithmetic(code));
        facts.suit[static_cast<size_t>(code)] = static_cast<std::int8_t>(SuitByArithmetic(code));
    }
    return facts;
}

inline constexpr CardFacts Facts = MakeCardFacts();
} // namespace detail

constexpr int RankOf(int code) {
    return code >= 0 && code <= Card::Highest ? detail::Facts.rank[static_cast<size_t>(code)]
                                              : detail::RankByArithmetic(code);
}

constexpr int SuitOf(int code) {
    return code >= 0 && code <= Card::Highest ? detail::Facts.suit[static_cast<size_t>(code)]
                                              : detail::SuitByArithmetic(code);
}

constexpr bool IsRed(int code) {
    if (code <= 0)
        return true;
    if (IsJoker(code))
        return false;
    return SuitOf(code) <= Suit::Diamonds;
}

constexpr bool IsCourt(int code) {
    const int rank = RankOf(code);
    return rank >= Rank::Jack && rank <= Rank::King;
}

constexpr int NextRank(int rank) {
    return rank >= Rank::King ? Rank::Ace : rank + 1;
}
constexpr int PrevRank(int rank) {
    return rank <= Rank::Ace ? Rank::King : rank - 1;
}

// The first-deck code of the card of this suit (0-3) and rank (1-13).
constexpr CardCode CodeOf(int suit, int rank) {
    return static_cast<CardCode>(suit * Card::RanksPerSuit + rank);
}

// Which deck copy (1-4) a card belongs to; 0 for jokers and non-cards.
constexpr int DeckCopyOf(int code) {
    return IsRealCard(code) && !IsJoker(code) ? (code - 1) / Card::CardsPerDeck + 1 : 0;
}

// "A", "2".."10", "J", "Q", "K"; empty for anything else.
std::string RankWord(int rank);

// A number written in a fixed width: zero-filled, a minus sign in front, asterisks when too wide.
std::string FixedWidthNumber(long long value, int width);

// Three-digit form used inside pile strings ("001", "-01").
inline std::string CodeText(int code) {
    return FixedWidthNumber(code, 3);
}

// The card's 20-character record: image name (15), suit digit, code (3), face flag.
std::string CardRecord(int code, bool faceUp);

// Image name such as "CUORI_A", "PICCH_10", "JOKER".
std::string ImageName(int code);

// A short readable name for people and tools: "AH", "10S", "KD", "Jk".
std::string ShortName(int code);

} // namespace cw::model
