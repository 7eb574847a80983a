#include <array>

#include "engine/build_code_families.h"
#include "engine/build_code_queries.h"

// Piles that take their ranks in a fixed order: zigzags closing in on the middle rank, and rows
// whose columns step by their own amount.
namespace cw::engine {

namespace {

using namespace branch;

// The zigzags of tableau piles, by the rank their empty rule starts them with.
constexpr std::array<int, 13> ZigzagFromAce = {1, 13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7};
constexpr std::array<int, 13> ZigzagFromKing = {13, 1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7};
// A foundation's zigzag after its base card.
constexpr std::array<int, 12> FoundationZigzag = {1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12};

constexpr int PilesPerSide = 4;

// An empty pile starts with a suit none of the bottom cards of its side of four piles shows.
bool SuitNewOnItsSide(const BranchQuery& query) {
    const int first = query.placement.pile <= PilesPerSide ? 1 : PilesPerSide + 1;
    for (int p = first; p < first + PilesPerSide; ++p) {
        const PileRef pile = model::Tableau(p - 1);
        if (!Empty(query, pile) && SameSuit(Bottom(query, pile), query.held.card))
            return false;
    }
    return true;
}

BranchVerdict TableauZigzag(const BranchQuery& query) {
    const Placement& placement = query.placement;
    const int start = placement.startRule;
    if (start != model::Rank::Ace && start != model::Rank::King)
        return BranchVerdict::Refuse();
    const auto& order = start == model::Rank::Ace ? ZigzagFromAce : ZigzagFromKing;
    if (placement.TargetEmpty())
        return BranchVerdict::Decide(Rank(query.held.card) == start && SuitNewOnItsSide(query));
    const auto held = static_cast<size_t>(TargetSize(query));
    return BranchVerdict::Decide(held < order.size() && SameSuit(placement.top, query.held.card) &&
                                 Rank(query.held.card) == order[held]);
}

BranchVerdict FoundationZigzagAfterBase(const BranchQuery& query) {
    const Placement& placement = query.placement;
    if (placement.TargetEmpty())
        return BranchVerdict::Decide(Rank(query.held.card) == placement.baseRank);
    const auto afterBase = static_cast<size_t>(TargetSize(query) - 1);
    return BranchVerdict::Decide(afterBase < FoundationZigzag.size() &&
                                 SameSuit(placement.top, query.held.card) &&
                                 Rank(query.held.card) == FoundationZigzag[afterBase]);
}

// Rows of six: column 1 steps by one, columns 2-3 by two, columns 4-6 by three.
BranchVerdict RowsOfSixBySteps(const BranchQuery& query) {
    constexpr int RowOfSix = 6;
    constexpr std::array<int, RowOfSix> StepOfColumn = {1, 2, 2, 3, 3, 3};
    const Placement& placement = query.placement;
    if (placement.TargetEmpty() || SameColour(placement.top, query.held.card))
        return BranchVerdict::Refuse();
    const int step = StepOfColumn[static_cast<size_t>((placement.pile - 1) % RowOfSix)];
    return BranchVerdict::Decide(Rank(query.held.card) == RankAfter(Rank(placement.top), step));
}

constexpr BranchEntry Entries[] = {
    {155, TableauZigzag},
    {162, FoundationZigzagAfterBase},
    {188, RowsOfSixBySteps},
};

} // namespace

std::span<const BranchEntry> SequenceBranches() {
    return Entries;
}

} // namespace cw::engine
