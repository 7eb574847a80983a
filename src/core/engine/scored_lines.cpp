#include "engine/scored_lines.h"

#include <algorithm>

namespace cw::engine {

namespace {

using model::CardCode;
using model::PileRef;

// The piles of line k of a square of this side: rows first, then columns.
template <int Side> std::array<PileRef, Side> LinePiles(int line) {
    std::array<PileRef, Side> piles{};
    for (int k = 0; k < Side; ++k) {
        const int slot = line < Side ? line * Side + k : (line - Side) + k * Side;
        piles[static_cast<size_t>(k)] = model::Tableau(slot);
    }
    return piles;
}

// The first cards of the line's piles, while every pile holds one.
template <size_t N>
std::optional<std::array<CardCode, N>> LineCards(const model::Piles& piles,
                                                 const std::array<PileRef, N>& line) {
    std::array<CardCode, N> cards{};
    for (size_t k = 0; k < N; ++k) {
        if (piles.Empty(line[k]))
            return std::nullopt;
        cards[k] = piles.At(line[k], 0);
    }
    return cards;
}

} // namespace

PokerGrid ScorePokerGrid(const model::Piles& piles) {
    PokerGrid grid;
    for (int line = 0; line < 2 * PokerGridSide; ++line) {
        const auto linePiles = LinePiles<PokerGridSide>(line);
        const auto cards = LineCards(piles, linePiles);
        if (!cards)
            continue;
        const PokerScore score = PokerHand(*cards);
        if (score.points == 0)
            continue;
        grid.total += score.points;
        grid.scoringLines.push_back({linePiles, score});
    }
    return grid;
}

std::vector<PokerLine> LinesWithCard(const model::Piles& piles, const PokerGrid& grid, CardCode card) {
    std::vector<PokerLine> lines;
    std::copy_if(grid.scoringLines.begin(), grid.scoringLines.end(), std::back_inserter(lines),
                 [&](const PokerLine& line) {
                     return std::any_of(line.piles.begin(), line.piles.end(),
                                        [&](PileRef pile) { return piles.At(pile, 0) == card; });
                 });
    return lines;
}

CribbageScore CribbageSquare::Totals() const {
    CribbageScore totals;
    for (const CribbageScore& line : lines)
        totals += line;
    return totals;
}

std::optional<CribbageSquare> ScoreCribbageSquare(const model::Piles& piles, CardCode starter) {
    CribbageSquare square;
    for (int line = 0; line < 2 * CribbageSquareSide; ++line) {
        const auto cards = LineCards(piles, LinePiles<CribbageSquareSide>(line));
        if (!cards)
            return std::nullopt;
        square.lines[static_cast<size_t>(line)] =
            CribbageHand(*cards, starter, CribbageKind::Hand, line == 0);
    }
    return square;
}

} // namespace cw::engine
