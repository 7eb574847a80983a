#include "model/piles_in_use.h"

namespace cw::model {

namespace {
bool DealsFromStock(const RuleTable& rules) {
    if (rules.Get(Row::StockDealCount) > 0 || rules.Get(Row::StockClickMode) == 1)
        return true;
    for (int pile = 0; pile < Slots::Tableau; ++pile) {
        if (rules.Get(Row::StockDealsToTableau, pile) > 0)
            return true;
    }
    for (int pile = 0; pile < Slots::Reserve; ++pile) {
        if (rules.Get(Row::StockDealsToReserves, pile) > 0)
            return true;
    }
    return false;
}

bool UsesStockGroupPile(const RuleTable& rules, const Table& table, int slot) {
    if (!table.piles.Empty({PileGroup::Stock, slot}))
        return true;
    switch (slot) {
    case StockSlot::Stock:
        return DealsFromStock(rules);
    case StockSlot::Waste:
        return rules.Get(Row::StockClickMode) == 1 || rules.Get(Row::WasteDealCount) > 0;
    default:
        return rules.Get(Row::SecondWasteCount) > 0;
    }
}
} // namespace

std::vector<PileRef> PilesInUse(const RuleTable& rules, const Table& table) {
    std::vector<PileRef> piles;
    piles.reserve(Slots::Total);
    for (int slot = 0; slot < Slots::Stock; ++slot) {
        if (UsesStockGroupPile(rules, table, slot))
            piles.push_back({PileGroup::Stock, slot});
    }
    const TableShape shape = rules.Shape();
    for (int slot = 0; slot < shape.foundations; ++slot)
        piles.push_back(Foundation(slot));
    for (int slot = 0; slot < shape.tableau; ++slot)
        piles.push_back(Tableau(slot));
    for (int slot = 0; slot < shape.reserves; ++slot)
        piles.push_back(Reserve(slot));
    return piles;
}

} // namespace cw::model
