#include "engine/build_code_queries.h"

namespace cw::engine::branch {

namespace {

bool InPlay(const BranchQuery& query, PileGroup group, int n) {
    return n >= 1 && n <= query.context.table.ActiveCount(group);
}

} // namespace

bool AnyEmpty(const BranchQuery& query, PileGroup group, int first, int last) {
    for (int n = first; n <= last; ++n) {
        if (InPlay(query, group, n) && Empty(query, {group, n - 1}))
            return true;
    }
    return false;
}

bool AllEmpty(const BranchQuery& query, PileGroup group, int first, int last) {
    for (int n = first; n <= last; ++n) {
        if (InPlay(query, group, n) && !Empty(query, {group, n - 1}))
            return false;
    }
    return true;
}

bool FoundationFull(const BranchQuery& query, int foundation) {
    return foundation >= 1 && foundation <= model::Slots::Foundation &&
           Size(query, model::Foundation(foundation - 1)) >= model::Card::RanksPerSuit;
}

int FullFoundations(const BranchQuery& query) {
    int full = 0;
    for (int f = 1; f <= query.context.table.shape.foundations; ++f)
        full += FoundationFull(query, f) ? 1 : 0;
    return full;
}

} // namespace cw::engine::branch
