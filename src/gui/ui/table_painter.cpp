#include "ui/table_painter.h"

#include <algorithm>

#include "model/rule_rows.h"
#include "ui/card_images.h"
#include "ui/empty_marks.h"
#include "ui/fan_kind.h"

namespace cw::gui {

const std::vector<model::PileRef>& PilesInDrawingOrder() {
    static const std::vector<model::PileRef> order = [] {
        std::vector<model::PileRef> piles;
        for (model::PileGroup group : {model::PileGroup::Stock, model::PileGroup::Foundation,
                                       model::PileGroup::Reserve, model::PileGroup::Tableau})
            for (int slot = 0; slot < model::SlotCount(group); ++slot)
                piles.push_back({group, slot});
        return piles;
    }();
    return order;
}

namespace {

using model::PileGroup;
namespace Row = model::Row;

constexpr int CardsPerDepthStep = 7;
constexpr int StockGroupDepthLimit = 15;
constexpr int FoundationDepthLimit = 2;
// Foundation fan kinds drawn flat.
constexpr int SpreadRightFoundation = 2;
constexpr int TopCardLowerFoundation = 7;

const QColor EdgeFill{236, 233, 224};
const QColor EdgeLine{120, 120, 112};
const QColor HiddenHatch{128, 0, 64};

QRectF ToQt(const ui::Rect& rect) {
    return QRectF(rect.left, rect.top, rect.Width(), rect.Height());
}

// The face-down parameter of each stock-group pile.
int FaceDownRow(model::PileRef pile) {
    if (pile == model::Stock())
        return Row::StockFaceDown;
    if (pile == model::Waste())
        return Row::WasteNoAutoplay;
    return Row::SecondWasteFaceDown;
}

} // namespace

FoundationHighlight FoundationHighlightOf(int style, long long colourIndex) {
    static const QColor Colours[] = {
        {0, 0, 0},       {0, 0, 255},     {0, 255, 255}, {0, 255, 0},   {255, 185, 220},
        {255, 70, 70},   {255, 255, 128}, {0, 0, 160},   {0, 128, 128}, {0, 128, 64},
        {255, 128, 255}, {128, 0, 64},    {128, 128, 0}, {128, 0, 0},   {192, 192, 192},
    };
    FoundationHighlight highlight;
    highlight.style = style;
    if (colourIndex >= 0 && colourIndex < static_cast<long long>(std::size(Colours)))
        highlight.colour = Colours[colourIndex];
    else
        highlight.colour =
            QColor(static_cast<int>(colourIndex & 0xFF), static_cast<int>((colourIndex >> 8) & 0xFF),
                   static_cast<int>((colourIndex >> 16) & 0xFF));
    return highlight;
}

bool FoundationComplete(const model::GameContext& game, int slot) {
    constexpr int CapacityFromRule = -1;
    int full = game.rules.Get(Row::FoundationFullCount, slot);
    if (full == CapacityFromRule)
        full = game.rules.Get(Row::FoundationCapacity);
    return full > 0 && game.table.piles.Size(model::Foundation(slot)) == full;
}

int PileDepth(int cardCount, PileGroup group) {
    if (cardCount <= 1)
        return 0;
    const int depth = cardCount == 2 ? 1 : cardCount / CardsPerDepthStep + 1;
    return std::min(depth, group == PileGroup::Stock ? StockGroupDepthLimit : FoundationDepthLimit);
}

bool HasDepth(const model::RuleTable& rules, model::PileRef pile) {
    if (pile.group == PileGroup::Stock)
        return true;
    if (pile.group != PileGroup::Foundation)
        return false;
    const int fan = rules.Get(Row::FoundationFan);
    return fan != SpreadRightFoundation && fan != TopCardLowerFoundation &&
           ui::FanShapeOf(rules, pile) == ui::FanShape::Squared;
}

TablePainter::TablePainter(QPainter& painter, CardImages& images, const model::GameContext& game,
                           const ui::TableView& view)
    : painter_(painter), images_(images), game_(game), view_(view) {}

void TablePainter::NoteBottom(const ui::Rect& rect) {
    drawnBottom_ = std::max(drawnBottom_, rect.bottom);
}

ui::Rect TablePainter::DrawExtent(const model::GameContext& game, const ui::TableView& view,
                                  model::PileRef pile) {
    if (!ui::IsOnTable(view, pile))
        return {};
    ui::Rect extent = ui::PileExtent(view, pile);
    if (HasDepth(view.rules, pile)) {
        const int depth = PileDepth(view.table.piles.Size(pile), pile.group);
        extent.left -= depth;
        extent.top -= depth;
    }
    (void)game;
    // The edge lines and antialiasing reach one pixel past the card.
    return {extent.left - 1, extent.top - 1, extent.right + 2, extent.bottom + 2};
}

bool TablePainter::ShowsBack(model::PileRef pile, const ui::PlacedCard& card) const {
    if (pile.group == PileGroup::Stock && view_.rules.Get(FaceDownRow(pile)) != 0)
        return true;
    return card.faceDown && !revealHidden_;
}

void TablePainter::DrawCard(model::CardCode code, bool faceDown, const ui::Rect& rect) {
    const QPixmap& picture = faceDown ? images_.Back() : images_.Face(code);
    if (!picture.isNull())
        painter_.drawPixmap(QPointF(rect.left, rect.top), picture);
    const auto& selection = game_.table.selection;
    if (!faceDown && std::find(selection.begin(), selection.end(), code) != selection.end())
        DrawSelectionMark(rect);
    NoteBottom(rect);
}

// A selected card is shown inverted.
void TablePainter::DrawSelectionMark(const ui::Rect& rect) {
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Difference);
    painter_.fillRect(ToQt(rect), Qt::white);
    painter_.restore();
}

void TablePainter::DrawDepth(const ui::Rect& top, int depth) {
    const qreal radius = top.Width() / 14.0;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(EdgeLine, 0.8));
    painter_.setBrush(EdgeFill);
    // From the deepest card up, each edge one pixel further right and down.
    for (int i = depth; i >= 1; --i)
        painter_.drawRoundedRect(ToQt(top).translated(i, i).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter_.restore();
}

void TablePainter::DrawMark(model::PileRef pile, const ui::Rect& rect) {
    const EmptyMark mark = EmptyMarkOf(game_, pile, ui::LetterOf(images_.Look().size));
    const QPixmap* picture = nullptr;
    if (mark.kind == EmptyMark::Kind::Symbolic)
        picture = images_.Mark(mark.name);
    else if (mark.kind == EmptyMark::Kind::Picture)
        picture = &images_.CardSizedPicture(mark.name);
    if (picture && !picture->isNull())
        painter_.drawPixmap(QPointF(rect.left, rect.top), *picture);
}

void TablePainter::DrawSquaredTop(model::PileRef pile, const std::vector<ui::PlacedCard>& cards) {
    const ui::PlacedCard& top = cards.back();
    const int depth = HasDepth(view_.rules, pile) ? PileDepth(static_cast<int>(cards.size()), pile.group) : 0;
    const ui::Rect rect{top.rect.left - depth, top.rect.top - depth, top.rect.right - depth,
                        top.rect.bottom - depth};
    if (depth > 0)
        DrawDepth(rect, depth);
    DrawCard(top.code, ShowsBack(pile, top), rect);
    NoteBottom(top.rect);
}

void TablePainter::DrawPile(model::PileRef pile) {
    if (!ui::IsOnTable(view_, pile))
        return;
    const std::vector<ui::PlacedCard> cards = ui::PileCards(view_, pile);
    const bool anyCard =
        std::any_of(cards.begin(), cards.end(), [](const ui::PlacedCard& c) { return c.code > 0; });
    if (!anyCard) {
        const ui::Rect free = ui::CardRect(view_, pile, 0);
        DrawMark(pile, free);
        NoteBottom(free);
        return;
    }
    const ui::FanShape shape = ui::FanShapeOf(view_.rules, pile);
    if (pile.group == PileGroup::Stock || shape == ui::FanShape::Squared) {
        DrawSquaredTop(pile, cards);
        return;
    }
    for (const ui::PlacedCard& card : cards) {
        if (card.code <= 0)
            continue;
        const bool hidden = card.faceDown;
        DrawCard(card.code, ShowsBack(pile, card), card.rect);
        if (hidden && revealHidden_) {
            painter_.save();
            painter_.setRenderHint(QPainter::Antialiasing);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(QBrush(HiddenHatch, Qt::BDiagPattern));
            const qreal radius = card.rect.Width() / 14.0;
            painter_.drawRoundedRect(ToQt(card.rect), radius, radius);
            painter_.restore();
        }
    }
}

} // namespace cw::gui
