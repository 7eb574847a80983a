#pragma once

#include <span>
#include <string_view>

#include "model/card.h"

// Card hands scored the way the poker and cribbage patiences score their lines.
namespace cw::engine {

inline constexpr int PokerHandSize = 5;
inline constexpr int CribbageHandSize = 4;

struct PokerScore {
    int points = 0;
    std::string_view name; // empty for a hand that scores nothing
    friend bool operator==(const PokerScore&, const PokerScore&) = default;
};

// Five cards scored by the American table; a straight turns the corner (Queen, King, Ace, 2, 3)
// only within a flush.
PokerScore PokerHand(std::span<const model::CardCode, PokerHandSize> cards);

enum class CribbageKind { Hand, Crib };

struct CribbageScore {
    int fifteens = 0;
    int pairs = 0;
    int runs = 0;
    int flush = 0;
    int nobs = 0; // with the starter-Jack bonus of a hand
    int Total() const { return fifteens + pairs + runs + flush + nobs; }
    CribbageScore& operator+=(const CribbageScore& other);
    friend bool operator==(const CribbageScore&, const CribbageScore&) = default;
};

// Four cards with the starter. A card code of 0 or below is a missing card: it takes part in
// nothing. The starter-Jack bonus belongs to a hand alone and may be left out where a table scores
// several hands on one starter.
CribbageScore CribbageHand(std::span<const model::CardCode, CribbageHandSize> hand, model::CardCode starter,
                           CribbageKind kind, bool starterJackBonus = true);

} // namespace cw::engine
