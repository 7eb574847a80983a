#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/game_context.h"

namespace cw::solver {

// The keys of the positions seen: open addressing in one array, as a node-based set spends most of
// a search on allocation and cache misses.
class PositionKeySet {
public:
    // False when the key was there already.
    bool Insert(std::size_t key);

private:
    static bool Place(std::vector<std::size_t>& slots, std::size_t key);
    void Grow();

    std::vector<std::size_t> slots_;
    size_t count_ = 0;
};

// Positions that differ only in the order of interchangeable piles (free cells, columns, empty
// foundations filled in another order) lead to the same games; the search counts them once.
// Likewise, when the stock turns one card at a time through unlimited passes and nothing else
// tells the turns apart, clicks only rotate one ring of cards (the waste from the bottom, then the
// stock from the top): every point of the ring is reached by clicking alone.
class SearchKey {
public:
    explicit SearchKey(const model::GameContext& game);

    std::size_t operator()(const model::GameContext& game);

private:
    bool stockRotates_;
    // The discard pile of a game played by selecting cards: no rule reads the order of its cards.
    bool discardsAsSet_;
    std::array<bool, 4> interchangeable_{};
    std::vector<std::uint64_t> pileHashes_;
};

} // namespace cw::solver
