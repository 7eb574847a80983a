#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/hand_scoring.h"
#include "model/piles.h"

// The tables of the scoring patiences read as lines of hands: the poker grid's five rows and five
// columns, the cribbage square's four rows and four columns around a starter.
namespace cw::engine {

inline constexpr int PokerGridSide = 5;
inline constexpr int CribbageSquareSide = 4;

struct PokerLine {
    std::array<model::PileRef, PokerGridSide> piles{};
    PokerScore score;
};

struct PokerGrid {
    int total = 0;
    std::vector<PokerLine> scoringLines; // complete lines with points, rows first then columns
};

// Tableau piles 1-25 as rows of five; a line counts once each of its piles holds a card, and then
// by each pile's first card.
PokerGrid ScorePokerGrid(const model::Piles& piles);

// The scoring lines that hold this card: the hands it has just made.
std::vector<PokerLine> LinesWithCard(const model::Piles& piles, const PokerGrid& grid, model::CardCode card);

struct CribbageSquare {
    std::array<CribbageScore, 2 * CribbageSquareSide> lines{}; // rows top to bottom, then columns
    CribbageScore Totals() const;
    int Total() const { return Totals().Total(); }
};

// Tableau piles 1-16 as rows of four, each a hand with the starter; the starter-Jack bonus counts
// once, with the first row. Nothing while a place of the square is empty.
std::optional<CribbageSquare> ScoreCribbageSquare(const model::Piles& piles, model::CardCode starter);

} // namespace cw::engine
