#include "ui/layout_pattern_registry.h"

#include <algorithm>

namespace cw::ui {
namespace {

using model::StockSlot::SecondWaste;
using model::StockSlot::Stock;
using model::StockSlot::Waste;

// 051: a 4 x 4 grid of tableau piles, the stock to its left and a discard pile to its right.
void FourByFourBetweenStockAndDiscard(const LayoutMeasures& m, PileAnchors& a) {
    constexpr int Columns = 4;
    constexpr int Piles = 16;
    constexpr int GridGap = 10;
    constexpr int SideClearance = 10;
    constexpr int NarrowerSideGaps[] = {35, 15};
    constexpr int CrampedStart = 15;
    const int w = m.w;
    const int h = m.h;

    constexpr int WideSideGap = 70;
    int sideGap = WideSideGap;
    int x1 = (m.usableWidth - Columns * (w + GridGap)) / 2;
    for (int narrower : NarrowerSideGaps)
        if (x1 - w - sideGap - SideClearance < 0)
            sideGap = narrower;
    if (x1 - w - sideGap - SideClearance < 0)
        x1 = w + CrampedStart + m.leftMargin;
    const int y1 = std::max(m.top + (m.availableHeight - Columns * h - (Columns - 1) * GridGap) / 2, m.row1);

    for (int i = 0; i < std::min(m.rules.tableauCount, Piles); ++i)
        a.tableau[static_cast<size_t>(i)] = {x1 + (i % Columns) * (w + GridGap),
                                             y1 + (i / Columns) * (h + GridGap)};
    const int stockY = y1 + (h + GridGap) + (h + GridGap) / 2;
    a.stockGroup[Stock] = {x1 - w - sideGap, stockY};
    a.stockGroup[Waste].x = AbsentMarker::NoPlace;
    a.stockGroup[SecondWaste] = {x1 + (Columns - 1) * (w + GridGap) + w + sideGap, stockY};
    for (int f = 0; f < Columns; ++f)
        a.foundations[static_cast<size_t>(f)].x = AbsentMarker::NoPlace;
}

// 061: two rows of four tableau piles beside a ring of twelve foundations.
void TwoRowsBesideRingOfTwelve(const LayoutMeasures& m, PileAnchors& a) {
    constexpr int RowPiles = 4;
    constexpr int TallWindow = 500;
    constexpr int RingClearance = 10;
    constexpr int MinRowTop = 15;
    constexpr int Gap = 5;
    constexpr int LowGap = 2;
    constexpr int ShoulderDrop = 31; // how much lower the ring's shoulders sit
    const bool tall = m.geometry.windowHeight >= TallWindow;
    const int gap = tall ? Gap : LowGap;
    const int drop = tall ? ShoulderDrop : 0;
    const int w = m.w;
    const int h = m.h;

    const int rowY = std::max((2 * m.top + m.availableHeight - 5 * h - 4 * gap) / 2, m.top + MinRowTop);
    const int x1 = std::max((m.usableWidth - 10 * w - 9 * gap) / 2, m.wideGap);
    for (int i = 0; i < RowPiles; ++i)
        a.tableau[static_cast<size_t>(i)] = {x1 + i * (w + gap), rowY};

    auto& f = a.foundations;
    const int step = w + gap;
    f[0] = {a.tableau[3].x + 4 * w - RingClearance, rowY};
    f[1] = {f[0].x + step, f[0].y + drop};
    f[2] = {f[1].x + step, f[1].y + h / 2};
    f[3] = {f[2].x + w / 2, f[2].y + h + gap};
    f[4] = {f[3].x, f[3].y + h + gap};
    f[5] = {f[1].x, f[4].y + h / 2 + RingClearance};
    f[6] = {f[5].x - step, f[5].y + drop};
    f[7] = {f[6].x - step, f[5].y};
    f[8] = {f[7].x - step, f[4].y};
    f[9] = {f[8].x - w / 2, f[3].y};
    f[10] = {f[8].x, f[2].y};
    f[11] = {f[7].x, f[1].y};
    for (int i = 0; i < RowPiles; ++i)
        a.tableau[static_cast<size_t>(RowPiles + i)] = {a.tableau[static_cast<size_t>(i)].x, f[4].y};
}

// 052: a pyramid of seven rows, each card half covered by the two cards below it; the stock and
// the waste below it to the left, the discard pile to the right.
void PyramidBetweenStockAndDiscard(const LayoutMeasures& m, PileAnchors& a) {
    constexpr int Rows = 7;
    constexpr int Gap = 8;
    const int w = m.w;
    const int h = m.h;
    const int step = w + Gap;
    const int width = Rows * step - Gap;
    const int x1 = std::max((m.usableWidth - width) / 2, m.leftMargin + 2 * step);
    const int y1 = m.row1;

    int pile = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int place = 0; place <= row && pile < m.rules.tableauCount; ++place, ++pile)
            a.tableau[static_cast<size_t>(pile)] = {x1 + (Rows - 1 - row) * step / 2 + place * step,
                                                    y1 + row * h / 2};
    }
    a.stockGroup[Stock] = {x1 - 2 * step, y1};
    a.stockGroup[Waste] = {x1 - 2 * step, y1 + h + Gap};
    a.stockGroup[SecondWaste] = {x1 + width + step, y1};
}

constexpr SpecialLayout BuiltIn[] = {
    {51, FourByFourBetweenStockAndDiscard},
    {52, PyramidBetweenStockAndDiscard},
    {61, TwoRowsBesideRingOfTwelve},
};

} // namespace

SpecialLayouts::SpecialLayouts(std::span<const SpecialLayout> layouts) {
    for (const SpecialLayout& layout : layouts)
        if (layout.pattern >= TableauPattern::FirstSpecial && layout.pattern <= TableauPattern::LastSpecial)
            byPattern_[static_cast<size_t>(layout.pattern)] = layout.place;
}

SpecialPlacement SpecialLayouts::Find(int pattern) const {
    if (pattern < TableauPattern::FirstSpecial || pattern > TableauPattern::LastSpecial)
        return nullptr;
    return byPattern_[static_cast<size_t>(pattern)];
}

const SpecialLayouts& BuiltInSpecialLayouts() {
    static const SpecialLayouts layouts(BuiltIn);
    return layouts;
}

} // namespace cw::ui
