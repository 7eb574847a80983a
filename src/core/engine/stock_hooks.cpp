#include "engine/stock_hooks.h"

#include "engine/gathering_redeal.h"
#include "engine/own_redeals.h"

#include <algorithm>
#include <span>

namespace cw::engine {

namespace {

template <typename Function> struct HookEntry {
    int value;
    Function function;
};

template <typename Function> Function FindHook(std::span<const HookEntry<Function>> table, int value) {
    const auto entry =
        std::find_if(table.begin(), table.end(), [value](const auto& e) { return e.value == value; });
    return entry == table.end() ? nullptr : entry->function;
}

// The tables: one entry per rule value whose behaviour is written.
constexpr HookEntry<SpecialRedealProcedure> SpecialRedealTable[] = {
    {1, GatherMixDealBack},  {2, GatherMixDealBack},  {3, GatherMixDealBack},      {4, GatherMixDealBack},
    {5, GatherMixDealBack},  {6, GatherMixDealBack},  {7, BottomCardsToTop},       {8, GatherMixDealBack},
    {9, GatherMixDealBack},  {10, GatherMixDealBack}, {11, GatherMixDealBack},     {12, GatherMixDealBack},
    {13, SowNextPile},       {14, GatherMixDealBack}, {15, GatherMixDealBack},     {16, GatherMixDealBack},
    {17, GatherMixDealBack}, {19, SweepTopCards},     {20, WasteBottomToReserves}, {21, GatherMixDealBack},
    {22, GatherMixDealBack},
};
constexpr std::span<const HookEntry<SpecialRedealProcedure>> SpecialRedeals{SpecialRedealTable};
// Monte Carlo: a press on the stock closes up the tableau and refills it.
std::optional<StockPressResult> PressClosesUpTableau(GameContext&, IStockCommands& commands) {
    constexpr std::string_view CloseUpCommand = "Stock_To_Pile_Monte_Carlo";
    StockPressResult result;
    result.changed = commands.ExecuteCommand(0, CloseUpCommand);
    return result;
}

constexpr HookEntry<StockPressHook> StockPressTable[] = {{8, PressClosesUpTableau}};
constexpr std::span<const HookEntry<StockPressHook>> StockPressHooks{StockPressTable};
constexpr std::span<const HookEntry<StockTurnTest>> StockTurnTests{};
constexpr std::span<const HookEntry<AfterStockDealHook>> AfterStockDeals{};

} // namespace

SpecialRedealProcedure FindSpecialRedeal(int redealMode) {
    return FindHook(SpecialRedeals, redealMode);
}
StockPressHook FindStockPressHook(int specialGameCode) {
    return FindHook(StockPressHooks, specialGameCode);
}
StockTurnTest FindStockTurnTest(int specialGameCode) {
    return FindHook(StockTurnTests, specialGameCode);
}
AfterStockDealHook FindAfterStockDeal(int specialGameCode) {
    return FindHook(AfterStockDeals, specialGameCode);
}

} // namespace cw::engine
