#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_fixture.h"
#include "ui/layout_measures.h"
#include "ui/layout_pattern_registry.h"
#include "ui/pile_layout.h"

namespace cw::ui {
namespace {

using model::Foundation;
using model::Reserve;
namespace Row = model::Row;
using model::SecondWaste;
using model::Stock;
using model::Tableau;
using model::Waste;
using testing::LaidOutTable;
using testing::RulesWith;
using testing::Screen800x600;
using testing::Steps;

constexpr int NoPlace = AbsentMarker::NoPlace;

// At 800 x 600 with card size B: Row 1 = 48, Row 2 = 154, Row 3 = 260 when the stock row digit is
// not 1; the usable width is 798.
struct TableauCase {
    std::string name;
    model::RuleTable rules;
    TableGeometry geometry;
    std::vector<int> xs;
    int y;
};

model::RuleTable TableauRules(int pattern, int count, std::initializer_list<std::pair<int, int>> more = {}) {
    model::RuleTable rules = RulesWith({{Row::TableauLayoutPattern, pattern},
                                        {Row::TableauLayoutRow, 1},
                                        {Row::TableauCount, count},
                                        {Row::TableauFan, 1}});
    testing::SetRows(rules, more);
    return rules;
}

TEST(PileLayout, TableauPatternsPlaceEveryPile) {
    const std::pair<int, int> stockColumn[] = {{Row::FoundationCount, 4}, {Row::StockPileCount, 1}};
    const TableauCase cases[] = {
        {"001 seven piles evenly", TableauRules(1, 7), Screen800x600(), Steps(90, 91, 7), 48},
        {"001 ten piles keep the computed gap", TableauRules(1, 10), Screen800x600(), Steps(8, 79, 10), 48},
        {"001 thirteen piles on a low screen: gap 2 from margin 2", TableauRules(1, 13), Screen800x600(),
         Steps(2, 73, 13), 48},
        {"014 too wide a row squeezes its gaps and starts at the margin", TableauRules(14, 10),
         StandardGeometry(700, 600), Steps(5, 75, 10), 48},
        {"014 with the stock above the first columns: its room comes from the other gaps, not past the edge",
         TableauRules(14, 10, {{Row::StockLayoutPattern, 4}, {Row::StockPileCount, 2}}),
         Screen800x600(),
         {20, 106, 192, 268, 344, 420, 496, 572, 648, 724},
         48},
        {"015 ten piles on a 640 screen start at 15 with gaps of 3", TableauRules(15, 10),
         StandardGeometry(640, 480), Steps(15, 74, 10), 38 + 15},
        {"002 centred with gaps of 10", TableauRules(2, 4), Screen800x600(), Steps(242, 81, 4), 48},
        {"002 on a narrow table: gaps of 5", TableauRules(2, 4), StandardGeometry(640, 600),
         Steps(169, 76, 4), 48},
        {"003 right of the stock column",
         TableauRules(3, 7, {stockColumn[0], stockColumn[1], {Row::StockLayoutPattern, 3}}), Screen800x600(),
         Steps(152, 87, 7), 48},
        {"003 a gap above 20 becomes 15",
         TableauRules(3, 3, {stockColumn[0], stockColumn[1], {Row::StockLayoutPattern, 3}}), Screen800x600(),
         Steps(328, 86, 3), 48},
        {"011 right of two columns",
         TableauRules(11, 7, {{Row::FoundationCount, 4}, {Row::StockPileCount, 2}}), Screen800x600(),
         Steps(224, 81, 7), 48},
        {"012 one stock gap further",
         TableauRules(12, 7, {stockColumn[0], stockColumn[1], {Row::StockLayoutPattern, 16}}),
         Screen800x600(), Steps(167, 87, 7), 48},
        {"021 gaps of 4", TableauRules(21, 7, {{Row::FoundationCount, 4}, {Row::StockPileCount, 2}}),
         Screen800x600(), Steps(230, 75, 7), 48},
        {"013 left aligned", TableauRules(13, 5), Screen800x600(), Steps(48, 75, 5), 48},
        {"010 one row in the three-row band", TableauRules(10, 5, {{Row::TableauRows, 1}}), Screen800x600(),
         Steps(15, 131, 5), 130},
        {"row digit 0 counts as row 1", TableauRules(1, 7, {{Row::TableauLayoutRow, 0}}), Screen800x600(),
         Steps(90, 91, 7), 48},
        {"row digit 5 is the bottom row", TableauRules(1, 7, {{Row::TableauLayoutRow, 5}}), Screen800x600(),
         Steps(90, 91, 7), 600 - 48 - 22 - 96 - 5},
        {"row digit 6 is the middle row", TableauRules(1, 7, {{Row::TableauLayoutRow, 6}}), Screen800x600(),
         Steps(90, 91, 7), 154 + 53},
        {"a row value is read by its first digit", TableauRules(1, 7, {{Row::TableauLayoutRow, 27}}),
         Screen800x600(), Steps(90, 91, 7), 154},
    };
    for (const TableauCase& c : cases) {
        SCOPED_TRACE(c.name);
        LaidOutTable t(c.rules);
        t.LayOut(c.geometry);
        EXPECT_EQ(t.TableauX(), c.xs);
        for (int i = 0; i < c.rules.Shape().tableau; ++i)
            EXPECT_EQ(t.At(Tableau(i)).y, c.y) << "pile " << i + 1;
        EXPECT_FALSE(t.At(Tableau(c.rules.Shape().tableau)).OnTable());
    }
}

TEST(PileLayout, StockRoomAboveTheColumnsStaysOnTheTable) {
    // Twelve M piles with the stock above the first two and shadows on: the gaps are already down to
    // 4, so the row starts left of its margin of 5 + 9 + 15 and ends on the right edge.
    LaidOutTable t(TableauRules(14, 12, {{Row::StockLayoutPattern, 4}, {Row::StockPileCount, 2}}),
                   CardSize::M);
    t.LayOut(StandardGeometry(800, 600, true));
    std::vector<int> xs = {24, 98};
    for (int x : Steps(172, 63, 10))
        xs.push_back(x);
    EXPECT_EQ(t.TableauX(), xs);
    EXPECT_EQ(xs.back() + 59, 798);
}

TEST(PileLayout, GridPatternsWrapIntoBandRows) {
    LaidOutTable grid(TableauRules(10, 8, {{Row::TableauRows, 2}}));
    grid.LayOut();
    EXPECT_EQ(grid.TableauX(), (std::vector<int>{15, 146, 277, 408, 15, 146, 277, 408}));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(grid.At(Tableau(i)).y, i < 4 ? 130 : 130 + 106) << i;

    LaidOutTable band(TableauRules(18, 8, {{Row::TableauRows, 2}}));
    band.LayOut();
    EXPECT_EQ(band.TableauX(), (std::vector<int>{15, 192, 369, 546, 15, 192, 369, 546}));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(band.At(Tableau(i)).y, i < 4 ? 77 : 77 + 106) << i;

    // Gaps of 1.5 cards would run six columns past the edge: they close up, leaving room for a fan.
    LaidOutTable wide(TableauRules(18, 12, {{Row::TableauRows, 2}}));
    wide.LayOut();
    EXPECT_EQ(wide.TableauX(), (std::vector<int>{15, 150, 285, 420, 555, 690, 15, 150, 285, 420, 555, 690}));

    // TableauRows 0 would divide by zero: it is taken as one row.
    LaidOutTable zero(TableauRules(18, 3, {{Row::TableauRows, 0}}));
    zero.LayOut();
    EXPECT_EQ(zero.At(Tableau(2)).y, 77);
}

TEST(PileLayout, UnknownPatternsPlaceOnlyTheFirstRow) {
    LaidOutTable t(TableauRules(7, 5,
                                {{Row::FoundationCount, 4},
                                 {Row::FoundationLayoutPattern, 3},
                                 {Row::StockPileCount, 1},
                                 {Row::StockLayoutPattern, 1}}));
    t.LayOut();
    EXPECT_FALSE(t.At(Tableau(0)).OnTable());
    EXPECT_EQ(t.At(Tableau(0)).y, 48);
    EXPECT_EQ(t.At(Tableau(1)).y, AbsentMarker::Tableau);
    EXPECT_EQ(t.At(Foundation(0)).y, 48);
    EXPECT_FALSE(t.At(Foundation(0)).OnTable());
    // A stock pattern of 001 gives the stock a row but no column.
    EXPECT_EQ(t.At(Stock()), (Anchor{AbsentMarker::StockGroup, 48}));
}

struct StockCase {
    std::string name;
    model::RuleTable rules;
    Anchor stock;
    Anchor waste;
};

model::RuleTable StockGroup(int stockPattern, int tableauPattern, bool stock, bool waste,
                            std::initializer_list<std::pair<int, int>> more = {}) {
    model::RuleTable rules = TableauRules(tableauPattern, 7,
                                          {{Row::TableauLayoutRow, 2},
                                           {Row::FoundationCount, 4},
                                           {Row::StockPileCount, 2},
                                           {Row::StockLayoutPattern, stockPattern},
                                           {Row::StockLayoutRow, 1},
                                           {Row::StockDealsOnClick, stock ? 1 : 0},
                                           {Row::StockClickMode, waste ? 1 : 0}});
    testing::SetRows(rules, more);
    return rules;
}

TEST(PileLayout, StockPatternsPlaceStockAndWaste) {
    // The stock row digit 1 puts Row 1 at 63.
    const int y = 63;
    const StockCase cases[] = {
        {"003 left of the tableau, waste below", StockGroup(3, 3, true, true), {51, y}, {51, 63 + 106 + 15}},
        {"004 above the first two columns", StockGroup(4, 1, true, true), {90, y}, {181, y}},
        {"004 with only the waste", StockGroup(4, 1, false, true), {NoPlace, y}, {90, y}},
        {"004 with only the stock", StockGroup(4, 1, true, false), {90, y}, {NoPlace, y}},
        {"005 a row from the widened margin", StockGroup(5, 1, true, true), {20, y}, {111, y}},
        {"011 left of two columns", StockGroup(11, 11, true, true), {22, y}, {108, y}},
        {"013 at the left edge", StockGroup(13, 1, true, true), {15, y}, {101, y}},
        {"013 shadowed cards move it by half the shadow", StockGroup(13, 1, true, true), {19, y}, {105, y}},
        {"016 stock left of the tableau", StockGroup(16, 12, true, true), {66, y}, {NoPlace, y}},
        {"016 without a stock the waste takes its place",
         StockGroup(16, 12, false, true),
         {NoPlace, y},
         {66, y}},
        {"019 four stock gaps left", StockGroup(19, 12, true, true), {36, y}, {NoPlace, y}},
        {"021 left of two tight columns", StockGroup(21, 21, true, true), {53, y}, {144, y}},
        {"023 over the first column", StockGroup(23, 1, true, true), {90, y}, {179, y}},
        {"023 needs both piles", StockGroup(23, 1, true, false), {NoPlace, y}, {NoPlace, y}},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        LaidOutTable t(c.rules);
        TableGeometry g = Screen800x600();
        g.cardsShadowed = c.name.find("shadowed") != std::string::npos;
        t.LayOut(g);
        EXPECT_EQ(t.At(Stock()), c.stock);
        EXPECT_EQ(t.At(Waste()), c.waste);
    }
}

struct FoundationCase {
    std::string name;
    model::RuleTable rules;
    TableGeometry geometry;
    std::vector<int> xs;
};

model::RuleTable Foundations(int pattern, std::initializer_list<std::pair<int, int>> more = {}) {
    model::RuleTable rules = TableauRules(1, 7,
                                          {{Row::TableauLayoutRow, 2},
                                           {Row::FoundationCount, 4},
                                           {Row::FoundationLayoutPattern, pattern},
                                           {Row::FoundationLayoutRow, 1}});
    testing::SetRows(rules, more);
    return rules;
}

TEST(PileLayout, FoundationPatternsPlaceEveryFoundation) {
    // Tableau at 90 + 91k with gap 20, so the foundation gap starts at 6.
    const FoundationCase cases[] = {
        {"001 evenly across the width", Foundations(1), Screen800x600(), Steps(102, 173, 4)},
        {"002 centred", Foundations(2), Screen800x600(), Steps(242, 81, 4)},
        {"007 over the last piles", Foundations(7), Screen800x600(), Steps(363, 91, 4)},
        {"008 right-aligned", Foundations(8), Screen800x600(), Steps(489, 76, 4)},
        {"009 ending over the last pile", Foundations(9), Screen800x600(), Steps(405, 77, 4)},
        {"013 on a high screen as 007", Foundations(13), Screen800x600(), Steps(363, 91, 4)},
        {"013 on a low screen tightly over the last pile", Foundations(13), StandardGeometry(800, 480),
         Steps(412, 73, 4)},
        {"017 after the stock group",
         Foundations(17, {{Row::StockPileCount, 2}, {Row::StockLayoutPattern, 13}, {Row::StockClickMode, 1}}),
         Screen800x600(), Steps(189, 75, 4)},
        {"017 after the stock when there is no waste",
         Foundations(17, {{Row::StockPileCount, 2}, {Row::StockLayoutPattern, 13}}), Screen800x600(),
         Steps(103, 75, 4)},
        {"022 over the first piles", Foundations(22), Screen800x600(), Steps(90, 91, 4)},
    };
    for (const FoundationCase& c : cases) {
        SCOPED_TRACE(c.name);
        LaidOutTable t(c.rules);
        t.LayOut(c.geometry);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(t.At(Foundation(k)).x, c.xs[static_cast<size_t>(k)]) << "foundation " << k + 1;
            EXPECT_EQ(t.At(Foundation(k)).y, t.At(Foundation(0)).y);
        }
        EXPECT_FALSE(t.At(Foundation(4)).OnTable());
    }
}

TEST(PileLayout, TableauCentredUnderTheFoundations) {
    LaidOutTable t(TableauRules(20, 6,
                                {{Row::TableauLayoutRow, 2},
                                 {Row::FoundationCount, 4},
                                 {Row::FoundationLayoutPattern, 2},
                                 {Row::FoundationLayoutRow, 1}}));
    t.LayOut();
    // The foundations see no tableau gap yet: gap 4 from 251.
    EXPECT_EQ(t.At(Foundation(0)).x, 251);
    EXPECT_EQ(t.At(Foundation(3)).x, 476);
    EXPECT_EQ(t.TableauX(), Steps(161, 81, 6));
    EXPECT_EQ(t.At(Tableau(5)).y, 154);
}

struct ReserveCase {
    std::string name;
    model::RuleTable rules;
    std::vector<int> xs;
    int y;
};

model::RuleTable Reserves(int pattern, std::initializer_list<std::pair<int, int>> more = {}) {
    model::RuleTable rules = TableauRules(
        1, 7, {{Row::ReserveCount, 2}, {Row::ReserveLayoutPattern, pattern}, {Row::ReserveLayoutRow, 2}});
    testing::SetRows(rules, more);
    return rules;
}

TEST(PileLayout, ReservePatternsPlaceTheReserves) {
    const std::pair<int, int> edgeStock[] = {{Row::StockPileCount, 2}, {Row::StockLayoutPattern, 13}};
    const ReserveCase cases[] = {
        {"004 over the first piles", Reserves(4), {90, 181}, 154},
        {"005 a row from the margin", Reserves(5), {5, 81}, 154},
        {"006 from the first pile with the foundation gap", Reserves(6), {90, 167}, 154},
        {"007 over the last piles", Reserves(7), {545, 636}, 154},
        {"011 reserve 1 at the waste",
         Reserves(11, {edgeStock[0], edgeStock[1]}),
         {101, AbsentMarker::Reserve},
         154},
        {"023 reserve 1 at the stock",
         Reserves(23, {edgeStock[0], edgeStock[1]}),
         {15, AbsentMarker::Reserve},
         154},
        {"012 reserve 1 three stock gaps left of a short tableau",
         Reserves(12),
         {90 - 71 - 45, AbsentMarker::Reserve},
         154},
        {"012 one and a half stock gaps left of a long tableau",
         Reserves(12, {{Row::TableauCount, 8}}),
         {45 - 71 - 22, AbsentMarker::Reserve},
         154},
        {"row digit 0 gives reserves no row",
         Reserves(4, {{Row::ReserveLayoutRow, 0}}),
         {90, 181},
         AbsentMarker::Reserve},
    };
    for (const ReserveCase& c : cases) {
        SCOPED_TRACE(c.name);
        LaidOutTable t(c.rules);
        t.LayOut();
        EXPECT_EQ(t.At(Reserve(0)).x, c.xs[0]);
        EXPECT_EQ(t.At(Reserve(1)).x, c.xs[1]);
        EXPECT_EQ(t.At(Reserve(0)).y, c.y);
        EXPECT_FALSE(t.At(Reserve(2)).OnTable());
    }
}

TEST(PileLayout, SecondWastePatterns) {
    struct Case {
        int pattern;
        Anchor expected;
    };
    const Case cases[] = {
        {6, {181, 260}}, {7, {636, 260}}, {8, {196, 260}}, {16, {15, 154 + 96 + 20}}, {9, {NoPlace, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        LaidOutTable t(TableauRules(1, 7,
                                    {{Row::SecondWasteCount, 1},
                                     {Row::SecondWasteLayoutPattern, c.pattern},
                                     {Row::SecondWasteLayoutRow, 3},
                                     {Row::StockPileCount, 1},
                                     {Row::StockLayoutPattern, 13}}));
        t.LayOut();
        EXPECT_EQ(t.At(SecondWaste()), c.expected);
    }
    LaidOutTable without(
        TableauRules(1, 7, {{Row::SecondWasteLayoutPattern, 6}, {Row::SecondWasteLayoutRow, 3}}));
    without.LayOut();
    EXPECT_FALSE(without.At(SecondWaste()).OnTable());
}

TEST(PileLayout, MeasuresFollowWindowAndScreen) {
    const LayoutRules rules = LayoutRules::From(TableauRules(1, 7));
    const LayoutMeasures normal = Measure(rules, DimensionsOf(CardSize::B), Screen800x600());
    EXPECT_EQ(normal.rowMargin, 10);
    EXPECT_EQ(normal.usableWidth, 798);
    EXPECT_EQ(normal.leftMargin, 5);
    EXPECT_EQ(normal.row1, 48);
    EXPECT_EQ(normal.row4, 48 + 3 * 106);
    EXPECT_EQ(normal.threeRowBand, 130);
    EXPECT_EQ(normal.fourRowBand, 77);

    // A window lower than 500 pixels: margins of 5 and 10 pixels less width.
    const LayoutMeasures low = Measure(rules, DimensionsOf(CardSize::B), StandardGeometry(800, 480));
    EXPECT_EQ(low.rowMargin, 5);
    EXPECT_EQ(low.usableWidth, 788);
    EXPECT_EQ(low.wideGap, 10);
    // Narrower than 650 usable pixels: a left margin of 3.
    EXPECT_EQ(Measure(rules, DimensionsOf(CardSize::B), StandardGeometry(640, 600)).leftMargin, 3);

    // A window shorter than 80 % of the screen places the bottom row as if it were screen-high.
    TableGeometry shortWindow = Screen800x600();
    shortWindow.windowHeight = 400;
    EXPECT_EQ(Measure(rules, DimensionsOf(CardSize::B), shortWindow).bottomRow, 600 - 48 - 22 - 96 - 5);
    shortWindow.windowHeight = 490;
    EXPECT_EQ(Measure(rules, DimensionsOf(CardSize::B), shortWindow).bottomRow, 490 - 48 - 22 - 96 - 5);

    // Stock room above the first row and below the stock of pattern 003; shadow room on the margin.
    model::RuleTable withStock = TableauRules(
        1, 7, {{Row::StockLayoutRow, 1}, {Row::StockPileCount, 1}, {Row::StockLayoutPattern, 3}});
    TableGeometry shadowed = Screen800x600();
    shadowed.cardsShadowed = true;
    const LayoutMeasures stock = Measure(LayoutRules::From(withStock), DimensionsOf(CardSize::B), shadowed);
    EXPECT_EQ(stock.row1, 63);
    EXPECT_EQ(stock.row2, 63 + 106 + 15);
    EXPECT_EQ(stock.leftMargin, 5 + 9 + 15);
}

TEST(PileLayout, CrowdedReserveRowPushesTheTableauRight) {
    // Three reserves from the margin (5, 81, 157) in the tableau's row: the last one lies within 85
    // pixels of the centred tableau (242), which moves to 86 pixels past that reserve.
    model::RuleTable rules = TableauRules(
        2, 4, {{Row::ReserveCount, 3}, {Row::ReserveLayoutPattern, 5}, {Row::ReserveLayoutRow, 1}});
    LaidOutTable t(rules);
    t.LayOut();
    EXPECT_EQ(t.At(Reserve(2)).x, 157);
    EXPECT_EQ(t.TableauX(), Steps(157 + 71 + 86, 81, 4));

    // In another row nothing crowds.
    testing::SetRows(rules, {{Row::ReserveLayoutRow, 3}});
    LaidOutTable apart(rules);
    apart.LayOut();
    EXPECT_EQ(apart.TableauX(), Steps(242, 81, 4));
}

TEST(PileLayout, CrowdingThatNoRerunCanMoveEnds) {
    // An even spread ignores the forced start: the retry would run forever; it stops and keeps the
    // placement.
    LaidOutTable t(TableauRules(
        1, 7, {{Row::ReserveCount, 3}, {Row::ReserveLayoutPattern, 5}, {Row::ReserveLayoutRow, 1}}));
    t.LayOut();
    EXPECT_EQ(t.TableauX(), Steps(90, 91, 7));
    EXPECT_EQ(t.At(Reserve(2)).x, 157);
}

TEST(PileLayout, RectsOverlapTestsCornersThenSampledColumns) {
    EXPECT_TRUE(RectsOverlap(0, 0, 10, 10, 5, 5, 20, 20));   // bottom-right corner inside
    EXPECT_TRUE(RectsOverlap(0, 0, 10, 10, 10, 10, 20, 20)); // edges count
    EXPECT_FALSE(RectsOverlap(0, 0, 10, 10, 11, 0, 20, 20));
    EXPECT_FALSE(RectsOverlap(0, 0, 100, 100, 10, 10, 20, 20));  // only the first's corners count
    EXPECT_FALSE(RectsOverlap(10, 0, 15, 200, 0, 120, 30, 130)); // no sample at 0, 50, ... 200 falls in
    EXPECT_TRUE(RectsOverlap(10, 0, 15, 200, 0, 140, 30, 160));  // 150 does
    EXPECT_FALSE(RectsOverlap(10, 0, 15, 120, 0, 140, 30, 160)); // the next sample lies below the first
    EXPECT_FALSE(RectsOverlap(40, 0, 45, 200, 0, 140, 30, 160)); // columns apart
}

TEST(PileLayout, ScrollOffsetAndAnchorSnapshot) {
    LaidOutTable t(Foundations(2, {{Row::StockPileCount, 1}, {Row::StockLayoutPattern, 13}}));
    TableGeometry g = Screen800x600();
    g.scrollPosition = 40;
    t.LayOut(g);
    const model::TMainGame& game = t.game;
    namespace Slot = model::MainGameSlot;
    EXPECT_EQ(game.Slot(Slot::ScrollOffset), 40);
    // Anchors are kept as placed; readers subtract the offset.
    EXPECT_EQ(t.At(Tableau(0)), (Anchor{90, 154}));
    EXPECT_EQ(ScreenAnchor(game, Tableau(0)), (Point{90, 114}));
    EXPECT_EQ(game.tableauLeft[0], 90);
    EXPECT_EQ(game.Slot(Slot::FoundationLeft + 1), 323);
    EXPECT_EQ(game.Slot(Slot::FoundationTop + 1), 48);
    EXPECT_EQ(game.Slot(Slot::StockGroupLeft), 15);
    // Snapshot: x, y less the scroll position, y.
    EXPECT_EQ(game.Slot(Slot::StockSnapshotLeft), 15);
    EXPECT_EQ(game.Slot(Slot::StockSnapshotScrolledTop), 48 - 40);
    EXPECT_EQ(game.Slot(Slot::StockSnapshotTop), 48);
    EXPECT_EQ(game.Slot(Slot::FoundationSnapshotLeft + 3), 485);
    EXPECT_EQ(game.Slot(Slot::FoundationSnapshotScrolledTop + 3), 8);
    EXPECT_EQ(game.Slot(Slot::FoundationSnapshotTop + 3), 48);
    EXPECT_EQ(game.Slot(Slot::FoundationSnapshotLeft + 4), AbsentMarker::Foundation);
}

TEST(PileLayout, AbsentMarkersByPileKind) {
    model::TMainGame game;
    MarkAnchorsAbsent(game);
    EXPECT_EQ(StoredAnchor(game, Waste()).x, -10000);
    EXPECT_EQ(StoredAnchor(game, Foundation(15)).y, -10001);
    EXPECT_EQ(StoredAnchor(game, Tableau(39)).x, -10002);
    EXPECT_EQ(StoredAnchor(game, Reserve(0)).x, -10003);
    EXPECT_FALSE(StoredAnchor(game, Tableau(0)).OnTable());
    EXPECT_TRUE((Anchor{-9999, 0}).OnTable());
}

TEST(PileLayout, PreviewLeavesTheGameInPlayAlone) {
    LaidOutTable t(TableauRules(1, 7));
    t.LayOut();
    const model::TMainGame before = t.game;
    const PileAnchors preview = PlaceForPreview(TableauRules(2, 4), PreviewGeometry(200, 150, 800, 600));
    EXPECT_EQ(t.game.tableauLeft, before.tableauLeft);
    // Size L (25 x 32) on a low image: 188 usable pixels, gaps of 5, rows below a top of 3.
    EXPECT_EQ(preview.tableau[0], (Anchor{36, 3 + 5}));
    EXPECT_EQ(preview.tableau[1].x, 66);
}

// ----- special placements -----

TEST(SpecialLayouts, FourByFourGridBetweenStockAndDiscard) {
    LaidOutTable t(TableauRules(51, 16, {{Row::FoundationCount, 4}}));
    t.LayOut();
    EXPECT_EQ(t.At(Tableau(0)), (Anchor{237, 77}));
    EXPECT_EQ(t.At(Tableau(3)), (Anchor{237 + 3 * 81, 77}));
    EXPECT_EQ(t.At(Tableau(15)), (Anchor{237 + 3 * 81, 77 + 3 * 106}));
    EXPECT_EQ(t.At(Stock()), (Anchor{237 - 71 - 70, 77 + 106 + 53}));
    EXPECT_EQ(t.At(SecondWaste()), (Anchor{237 + 3 * 81 + 71 + 70, 77 + 106 + 53}));
    EXPECT_FALSE(t.At(Waste()).OnTable());
    EXPECT_FALSE(t.At(Foundation(0)).OnTable());

    // Too narrow for gaps of 70 and 35: gaps of 15.
    LaidOutTable narrow(TableauRules(51, 16));
    narrow.LayOut(StandardGeometry(526, 600));
    const int x1 = (524 - 4 * 81) / 2;
    EXPECT_EQ(narrow.At(Stock()).x, x1 - 71 - 15);
}

TEST(SpecialLayouts, RingOfTwelveBesideTwoRows) {
    LaidOutTable t(TableauRules(61, 8, {{Row::FoundationCount, 12}}));
    t.LayOut(StandardGeometry(1024, 768));
    // U = 1022: x(1) = (1022 - 710 - 45) / 2 = 133; rows at T + (V - 480 - 20) / 2 with V = 660.
    const int rowY = (2 * 38 + 660 - 5 * 96 - 20) / 2;
    EXPECT_EQ(t.At(Tableau(0)), (Anchor{133, rowY}));
    EXPECT_EQ(t.At(Tableau(3)).x, 133 + 3 * 76);
    const int ring = 133 + 3 * 76 + 4 * 71 - 10;
    EXPECT_EQ(t.At(Foundation(0)), (Anchor{ring, rowY}));
    EXPECT_EQ(t.At(Foundation(1)), (Anchor{ring + 76, rowY + 31}));
    EXPECT_EQ(t.At(Foundation(6)).x, ring);
    EXPECT_EQ(t.At(Foundation(11)), (Anchor{ring - 76, rowY + 31}));
    EXPECT_EQ(t.At(Tableau(4)), (Anchor{133, t.At(Foundation(4)).y}));
}

TEST(SpecialLayouts, PyramidCardsHalfCoverTheTwoAboveThem) {
    LaidOutTable t(TableauRules(52, 28, {{Row::FoundationCount, 0}}));
    t.LayOut();
    const int w = DimensionsOf(CardSize::B).width;
    for (int row = 1; row < 7; ++row) {
        const int first = row * (row + 1) / 2;
        const Anchor left = t.At(Tableau(first));
        const Anchor above = t.At(Tableau(first - row));
        // Half a card lower, and half a step to the left of the first card of the row above.
        EXPECT_EQ(left.y - above.y, DimensionsOf(CardSize::B).height / 2) << "row " << row;
        EXPECT_LT(left.x, above.x);
        EXPECT_GT(left.x + w, above.x);
        EXPECT_EQ(t.At(Tableau(first + row)).y, left.y);
    }
    EXPECT_TRUE(t.At(model::Stock()).OnTable());
    EXPECT_TRUE(t.At(model::Waste()).OnTable());
    EXPECT_TRUE(t.At(model::SecondWaste()).OnTable());
}

TEST(SpecialLayouts, RegistryFindsOnlyRegisteredSpecialPatterns) {
    const SpecialLayouts& builtIn = BuiltInSpecialLayouts();
    EXPECT_NE(builtIn.Find(51), nullptr);
    EXPECT_NE(builtIn.Find(52), nullptr);
    EXPECT_EQ(builtIn.Find(53), nullptr);
    EXPECT_EQ(builtIn.Find(1), nullptr);
    EXPECT_EQ(builtIn.Find(257), nullptr);

    // A pattern of the special range with no placement falls back to the generic one.
    LaidOutTable t(TableauRules(53, 7, {{Row::FoundationCount, 4}, {Row::FoundationLayoutPattern, 2}}));
    t.LayOut();
    EXPECT_TRUE(t.At(Foundation(0)).OnTable());

    // A registered placement replaces the generic one entirely.
    const SpecialLayout custom[] = {
        {53,
         [](const LayoutMeasures& m, PileAnchors& a) {
             a.tableau[0] = {m.leftMargin, m.row3};
         }},
    };
    const PileAnchors anchors = ComputeLayout(
        LayoutInput::From(t.rules, DimensionsOf(CardSize::B), Screen800x600()), SpecialLayouts(custom));
    EXPECT_EQ(anchors.tableau[0], (Anchor{5, 260}));
    EXPECT_FALSE(anchors.tableau[1].OnTable());
    EXPECT_FALSE(anchors.foundations[0].OnTable());
}

} // namespace
} // namespace cw::ui
