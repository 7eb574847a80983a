#pragma once

#include "solver/search_rules.h"

namespace cw::solver {

// How far a position looks from a win: cards still to go to the foundations, face-down cards,
// cards lying on a lower card (which must leave first) and cards out of sequence count against
// it, empty piles for it. Lower is better.
class Estimate {
public:
    explicit Estimate(const SearchRules& rules) : rules_(rules) {}

    int Distance(const model::GameContext& game) const;

private:
    // What holds for every pile of one position.
    struct Facts {
        int emptyTableau;   // what an empty tableau pile is worth
        bool buryingCounts; // whether a low card buried in the stock group stays buried
        bool anyFaceDown;
    };
    int PileDistance(const model::GameContext& game, model::PileRef pile, const Facts& facts) const;

    static constexpr int PerCard = 10, FaceDown = 30, OnLowerCard = 15, OutOfSequence = 2,
                         UnturnedStockCard = 12;
    static constexpr int EmptyTableau = 25, EmptyOther = 25;

    const SearchRules& rules_;
};

} // namespace cw::solver
