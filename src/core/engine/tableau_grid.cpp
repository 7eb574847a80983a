#include "engine/tableau_grid.h"

#include <cstdlib>

namespace cw::engine {

namespace {

struct GridPlace {
    int row;
    int column;
};

std::optional<GridPlace> PlaceOf(const model::GameContext& context, int pile) {
    const int columns = context.rules.Get(model::Row::GridColumns);
    if (columns < 1 || pile < 1 || pile > context.table.shape.tableau)
        return std::nullopt;
    return GridPlace{(pile - 1) / columns, (pile - 1) % columns};
}

} // namespace

bool GridNeighbours(const model::GameContext& context, int pileA, int pileB) {
    const auto a = PlaceOf(context, pileA);
    const auto b = PlaceOf(context, pileB);
    if (!a || !b)
        return false;
    const int rows = std::abs(a->row - b->row);
    const int columns = std::abs(a->column - b->column);
    return rows + columns == 1;
}

bool TouchingInGrid(int pileA, int pileB, int columns) {
    if (columns < 1 || pileA < 1 || pileB < 1 || pileA == pileB)
        return false;
    const int rows = std::abs((pileA - 1) / columns - (pileB - 1) / columns);
    const int across = std::abs((pileA - 1) % columns - (pileB - 1) % columns);
    return rows <= 1 && across <= 1;
}

std::optional<int> GridPileBetween(const model::GameContext& context, int from, int to) {
    const auto a = PlaceOf(context, from);
    const auto b = PlaceOf(context, to);
    if (!a || !b)
        return std::nullopt;
    const bool inRow = a->row == b->row && std::abs(a->column - b->column) == 2;
    const bool inColumn = a->column == b->column && std::abs(a->row - b->row) == 2;
    if (!inRow && !inColumn)
        return std::nullopt;
    return (from + to) / 2;
}

std::optional<model::PileRef> GridJumpedPile(const model::GameContext& context, model::PileRef source,
                                             model::PileRef target) {
    if (source.group != model::PileGroup::Tableau || target.group != model::PileGroup::Tableau)
        return std::nullopt;
    const auto between = GridPileBetween(context, source.slot + 1, target.slot + 1);
    if (!between)
        return std::nullopt;
    return model::Tableau(*between - 1);
}

} // namespace cw::engine
