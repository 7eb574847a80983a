/*
 * Keeps two offscreen pictures, a background and a table picture that is the background with every
 * pile drawn on it, and paints the widget by copying the visible slice of the table picture at the
 * scroll offset, then overlaying flying cards, the drag image and the focus ring. DrawTable
 * rebuilds the whole picture, while RedrawPile restores the background under one pile's old and
 * new extents and redraws only the piles that cross that area. drawn_ records where each card was
 * last drawn, so when a pile is redrawn during a command, cards that came from another pile fly
 * from their old spot through CardFlights. withoutFlying_ keeps cards in flight out of the drawn
 * piles until they land. Pausing replaces the picture with an animated pause screen, and the
 * scroll bar appears only for some layouts whose piles reach below the window.
 */
#include "ui/table_widget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "model/rule_rows.h"
#include "ui/background.h"
#include "ui/card_flights.h"
#include "ui/card_images.h"
#include "ui/fan_kind.h"
#include "ui/game_session.h"
#include "ui/image_library.h"
#include "ui/keyboard_focus.h"
#include "ui/pile_layout.h"
#include "ui/table_painter.h"
#include "ui/table_view.h"

namespace cw::gui {

namespace {

using model::PileGroup;
using model::PileRef;

// Pixels the wheel scrolls per notch.
constexpr int WheelStep = 60;
// Qt reports 120 angle-delta units per standard wheel notch, so a delta of 240 gives 2 notches and
// scrolls up 2 × 60 = 120 pixels.
constexpr int WheelNotch = 120;
// The pause pictures: their minimum place, the gap between them and how they slide.
constexpr int PauseMinimumLeft = 5;
constexpr int PauseMinimumTop = 100;
constexpr int PauseSpacing = 15;
// Subtracted from the free height before the two pause pictures are centred vertically.
constexpr int PauseMargin = 45;
// Each timer tick moves the first pause picture this many pixels, until its offset reaches the
// slide limit and turns back.
constexpr int PauseSlideStep = 3;
constexpr int PauseStepMilliseconds = 80;
// Room the scroll bar keeps under the lowest card, in card heights.
constexpr int ScrollRoomCards = 2;

// Layouts whose piles may grow below the window, so that the scroll bar may be needed.
constexpr int ScrollingTableauFans[] = {1, 8, 12};
// Compared with the ReserveFan rule row in ScrollBarAllowed; the next value is compared with
// SpecialGameCode.
constexpr int ScrollingReserveFan = 13;
constexpr int ScrollingSpecialGame = 53;

// Every full or partial redraw walks this one order, so reserves and tableau piles always paint
// over the stock group and the foundations where they overlap.
const std::vector<PileRef>& Piles() {
    return PilesInDrawingOrder();
}

// Top colour of the pause gradient, and the flat fill used while no table picture exists yet.
const QColor PauseGreen{0, 128, 0};

} // namespace

// The flight hooks report areas in picture coordinates, so repaint shifts them up by the scroll
// position to get widget coordinates. A landed card needs the in-flight table rebuilt before its
// pile is redrawn, or the pile would still be drawn without it.
TableWidget::TableWidget(GameSession& session, CardImages& images, const ImageLibrary& library,
                         QScrollBar& scrollBar, QWidget* parent)
    : QWidget(parent), session_(session), images_(images), library_(library), scrollBar_(scrollBar) {
    setObjectName("imgSfondo");
    // paintEvent covers its whole area, either from the picture or with a flat fill, so Qt need
    // not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, mouseMoveEvent also runs while no button is held, so DragTo sees plain
    // hovering too.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(&scrollBar_, &QScrollBar::valueChanged, this, [this](int value) { ScrollTo(value); });
    pauseTimer_.setInterval(PauseStepMilliseconds);
    connect(&pauseTimer_, &QTimer::timeout, this, [this] { StepPauseAnimation(); });
    CardFlights::Hooks hooks;
    hooks.repaint = [this](const QRect& area) { update(area.translated(0, -ScrollPosition())); };
    hooks.landed = [this](PileRef pile) {
        UpdateTableWithoutFlying();
        RedrawPile(pile);
    };
    flights_ = std::make_unique<CardFlights>(std::move(hooks));
    // Once every card has landed, clicks and keys no longer need to be watched app-wide.
    connect(flights_.get(), &CardFlights::allLanded, this, [this] { WatchInputDuringFlights(false); });
}

TableWidget::~TableWidget() {
    WatchInputDuringFlights(false);
}

ui::TableGeometry TableWidget::Geometry() const {
    // Falls back to the primary screen, then to 1024×768 when no screen is known at all.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    ui::TableGeometry geometry = ui::WindowGeometry(
        width(), height(), window()->frameGeometry().height(), screenSize.width(), screenSize.height(),
        !session_.Game().status.IsExactlyNo(model::Status::ShadowedCards));
    geometry.scrollPosition = ScrollPosition();
    return geometry;
}

// The geometry as if the bar were hidden: the table is wider by the bar's width and unscrolled.
ui::TableGeometry TableWidget::GeometryWithoutScrollBar() const {
    ui::TableGeometry geometry = Geometry();
    if (scrollBar_.isVisible())
        geometry.tableWidth += scrollBar_.width();
    geometry.scrollPosition = 0;
    return geometry;
}

int TableWidget::ScrollBarWidth() const {
    // The size hint gives the width the bar would take whether or not it is shown.
    return scrollBar_.sizeHint().width();
}

int TableWidget::ScrollPosition() const {
    // A hidden bar counts as no scroll at all, whatever value it still holds.
    return scrollBar_.isVisible() ? scrollBar_.value() : 0;
}

// Cards in flight removed first, then the temporary table shown while the player holds cards, then
// the real game table.
const model::Table& TableWidget::ShownTable() const {
    if (withoutFlying_)
        return *withoutFlying_;
    return shown_ ? *shown_ : session_.Game().table;
}

QRect TableWidget::ToImage(const ui::Rect& rect) const {
    // Window to picture coordinates: a card at top 50 with the bar scrolled to 200 lands at 250 in
    // the picture.
    return QRect(rect.left, rect.top + ScrollPosition(), rect.Width(), rect.Height());
}

void TableWidget::EnsureImages(int height) {
    const qreal ratio = devicePixelRatioF();
    // At least 1×1, because a zero-sized QPixmap is null and paintEvent and RedrawPile treat a
    // null picture as no picture.
    const QSize size(std::max(1, width()), std::max(1, height));
    // Reallocates only when the logical size or the device pixel ratio changed, so imageHeight_
    // keeps its value otherwise.
    if (tableImage_.deviceIndependentSize().toSize() == size && tableImage_.devicePixelRatio() == ratio)
        return;
    imageHeight_ = size.height();
    for (QPixmap* image : {&backgroundImage_, &tableImage_}) {
        *image = QPixmap(size * ratio);
        image->setDevicePixelRatio(ratio);
    }
    // The new pixmap holds no content yet; without this reset an unchanged background choice would
    // make PaintBackgroundImage return without painting.
    paintedBackground_.reset();
    PaintBackgroundImage();
}

// The background is painted again only when the picture is new or the choice changed.
void TableWidget::PaintBackgroundImage() {
    const BackgroundChoice choice = ChooseBackground(session_.Game().status);
    if (paintedBackground_ == choice)
        return;
    QPainter painter(&backgroundImage_);
    const QRect area(QPoint(0, 0), backgroundImage_.deviceIndependentSize().toSize());
    const int fadeHeight = area.height() + 1;
    PaintBackground(painter, area, choice, library_, fadeHeight, backgroundImage_.devicePixelRatio());
    paintedBackground_ = choice;
}

// Into the picture already there: a fresh copy of this size costs more in page faults than the copy.
void TableWidget::ResetTableImage() {
    QPainter painter(&tableImage_);
    // Source mode copies the background pixels outright instead of blending them over the old
    // table.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, backgroundImage_);
}

void TableWidget::ClearTable() {
    // Lands any cards in flight and forgets every recorded card position and pile extent, so
    // nothing later flies from, or restores, a spot of the old game.
    flights_->FinishAll();
    drawn_.clear();
    hasGame_ = false;
    shown_.reset();
    // The picture drops back to the window height, giving up any extra height the scroll bar
    // needed.
    EnsureImages(height());
    PaintBackgroundImage();
    ResetTableImage();
    lastExtent_.fill(QRect());
    update();
}

void TableWidget::RelayoutAndRedraw() {
    // A widget without area has nothing to lay out and would give a degenerate geometry.
    if (width() <= 0 || height() <= 0)
        return;
    // Layout comes first, because the extents and card positions DrawTable uses depend on it.
    ui::LayOutTable(session_.Game(), Geometry());
    EnsureImages(std::max(imageHeight_, height()));
    PaintBackgroundImage();
    DrawTable();
}

// With no clip every pile is drawn; with a clip only the piles whose extent crosses it, still in
// drawing order, so overlaps come out the same as a full draw. Returns the lowest drawn y in
// picture coordinates: a bottom of 900 in window coordinates with scroll 100 gives 1000.
int TableWidget::DrawPiles(QPainter& painter, const std::optional<QRect>& clip) {
    const model::GameContext& game = session_.Game();
    const ui::TableView view = ui::ViewOf(game, ShownTable());
    TablePainter piles(painter, images_, game, view);
    piles.SetRevealHidden(revealHidden_);
    piles.SetFoundationHighlight(highlight_);
    painter.save();
    // TablePainter works in window coordinates; the translation places its output in the picture
    // at the scroll offset.
    painter.translate(0, ScrollPosition());
    for (PileRef pile : Piles()) {
        const QRect extent = ToImage(TablePainter::DrawExtent(game, view, pile));
        if (clip && !extent.intersects(*clip))
            continue;
        piles.DrawPile(pile);
        // Card positions and the pile's extent are recorded for the flights and partial redraws
        // that come later.
        NoteDrawnCards(view, pile);
        lastExtent_[static_cast<size_t>(pile.FlatIndex())] = extent;
    }
    painter.restore();
    return piles.DrawnBottom() + ScrollPosition();
}

void TableWidget::DrawTable() {
    // Set even while paused, so unpausing relays out and draws the game.
    hasGame_ = true;
    // The piles may lie elsewhere now: every card goes where it ends.
    flights_->FinishAll();
    // While paused the picture holds the pause screen, which must not be drawn over.
    if (paused_)
        return;
    drawn_.clear();
    EnsureImages(std::max(imageHeight_, height()));
    lastExtent_.fill(QRect());
    ResetTableImage();
    QPainter painter(&tableImage_);
    const int drawnBottom = DrawPiles(painter, std::nullopt);
    painter.end();
    update();
    // Showing or hiding the scroll bar resizes the table, which draws it again.
    UpdateTableScrollBar(drawnBottom);
}

// Repaints one pile after its cards changed. The area is the union of its previous and new
// extents: a pile that shrank from y 100–400 to 100–300 gets the background back on the freed
// strip.
void TableWidget::RedrawPile(PileRef pile) {
    if (!hasGame_ || paused_ || tableImage_.isNull())
        return;
    // Must run before the drawing below: it reads each card's old position in drawn_ and removes
    // the starting flights from the table that gets drawn.
    StartArrivals(pile);
    const model::GameContext& game = session_.Game();
    const ui::TableView view = ui::ViewOf(game, ShownTable());
    const QRect before = lastExtent_[static_cast<size_t>(pile.FlatIndex())];
    const QRect after = ToImage(TablePainter::DrawExtent(game, view, pile));
    const QRect area = before.united(after);
    if (area.isEmpty())
        return;
    QPainter painter(&tableImage_);
    painter.setClipRect(area);
    // The source rectangle is scaled by the device pixel ratio because the background pixmap is
    // addressed in device pixels.
    painter.drawPixmap(area, backgroundImage_,
                       QRectF(QPointF(area.topLeft()) * backgroundImage_.devicePixelRatio(),
                              QSizeF(area.size()) * backgroundImage_.devicePixelRatio()));
    DrawPiles(painter, area);
    painter.end();
    // The area is in picture coordinates; update needs it in widget coordinates.
    update(area.translated(0, -ScrollPosition()));
}

void TableWidget::ShowTableWithout(const model::Table& table, PileRef source) {
    // Cards in the player's hand are put down where they are dropped, without a flight.
    for (model::CardCode card : session_.Game().table.piles.Cards(source))
        if (card > 0 && !table.PileOf(card))
            drawn_.erase(card);
    shown_ = table;
    RedrawPile(source);
}

// With redraw false only the temporary table is dropped; otherwise just the piles whose card count
// differs from the real table are redrawn.
void TableWidget::ShowRealTable(bool redraw) {
    if (!shown_)
        return;
    const model::Table previous = *shown_;
    shown_.reset();
    if (!redraw)
        return;
    for (PileRef pile : Piles())
        if (previous.piles.Size(pile) != session_.Game().table.piles.Size(pile))
            RedrawPile(pile);
}

// A status set exactly to no turns the bar off for every layout; otherwise only the listed fans or
// special game allow it.
bool TableWidget::ScrollBarAllowed() const {
    const model::GameContext& game = session_.Game();
    if (game.status.IsExactlyNo(model::Status::VerticalScrollBar))
        return false;
    const int tableauFan = game.rules.Get(model::Row::TableauFan);
    return std::find(std::begin(ScrollingTableauFans), std::end(ScrollingTableauFans), tableauFan) !=
               std::end(ScrollingTableauFans) ||
           game.rules.Get(model::Row::ReserveFan) == ScrollingReserveFan ||
           game.rules.Get(model::Row::SpecialGameCode) == ScrollingSpecialGame;
}

void TableWidget::UpdateTableScrollBar(int drawnBottom) {
    // The lowest extent is stored capped at 32767.
    session_.Game().mainGame.SetSlot(model::MainGameSlot::LowestExtent, std::min(drawnBottom, 32767));
    const int cardHeight = images_.Size().height();
    const bool needed = ScrollBarAllowed() && drawnBottom > height();
    if (needed) {
        // Room for two more card heights: a bottom at 900 with 96-pixel cards in a 700-pixel
        // window gives 1092, a range of 0–392 and a page step of 700.
        const int wanted = drawnBottom + ScrollRoomCards * cardHeight;
        scrollBar_.setRange(0, std::max(0, wanted - height()));
        scrollBar_.setPageStep(height());
        if (!scrollBar_.isVisible())
            scrollBar_.show();
        // The picture is too short to scroll into; it grows and a relayout runs from the event
        // loop, after the current drawing has finished.
        if (wanted > imageHeight_) {
            imageHeight_ = wanted;
            QTimer::singleShot(0, this, [this] { RelayoutAndRedraw(); });
        }
        return;
    }
    if (scrollBar_.isVisible()) {
        // Resetting the value before hiding stores a zero scroll offset through ScrollTo.
        scrollBar_.setValue(0);
        scrollBar_.hide();
        imageHeight_ = height();
    }
}

// The offset is kept in the game's slot, and the whole visible slice shifts, so everything is
// repainted.
void TableWidget::ScrollTo(int position) {
    session_.Game().mainGame.SetSlot(model::MainGameSlot::ScrollOffset, position);
    update();
}

void TableWidget::ScrollBy(int pixels) {
    // QScrollBar clamps the new value to its range, so scrolling past either end stops there.
    if (scrollBar_.isVisible())
        scrollBar_.setValue(scrollBar_.value() + pixels);
}

void TableWidget::StartDragImage(const QPixmap& picture, QPoint topLeft) {
    dragImage_ = picture;
    dragTopLeft_ = topLeft;
    // The drag image lives only in paintEvent, never in the table picture, so repainting its
    // rectangle is enough.
    update(DragImageRect());
}

void TableWidget::MoveDragImage(QPoint topLeft) {
    const QRect before = DragImageRect();
    dragTopLeft_ = topLeft;
    // The union also repaints where the image was, clearing its trace.
    update(before.united(DragImageRect()));
}

void TableWidget::EndDragImage() {
    if (dragImage_.isNull())
        return;
    const QRect before = DragImageRect();
    dragImage_ = QPixmap();
    update(before);
}

void TableWidget::SetRevealHidden(bool on) {
    revealHidden_ = on;
    // The hidden-card display changes how face-down cards look in every pile, so all of them are
    // redrawn.
    DrawTable();
}

void TableWidget::SetPaused(bool paused) {
    // Repeated calls with the same state are ignored, so the pause animation is not restarted.
    if (paused_ == paused)
        return;
    paused_ = paused;
    if (paused) {
        // The first pause picture starts centred and slides right.
        pauseOffset_ = 0;
        pauseDirection_ = 1;
        DrawPauseScreen();
        pauseTimer_.start();
        return;
    }
    pauseTimer_.stop();
    EnsureImages(height());
    PaintBackgroundImage();
    // DrawTable no longer returns early, so the relayout draws the game over the pause screen.
    RelayoutAndRedraw();
}

void TableWidget::DrawPauseScreen() {
    EnsureImages(height());
    QPainter painter(&tableImage_);
    const QRect area(QPoint(0, 0), tableImage_.deviceIndependentSize().toSize());
    // The gradient fills the whole picture, including the part below the window that scrolling can
    // show.
    QLinearGradient fade(0, 0, 0, area.height() + 1);
    fade.setColorAt(0, PauseGreen);
    fade.setColorAt(1, Qt::black);
    painter.fillRect(area, fade);
    const QSize first = library_.NaturalSize("BMP_PAUSE_1");
    const QSize second = library_.NaturalSize("BMP_PAUSE_2");
    // Centred as a pair with a gap: a 700-pixel window with pictures 100 and 150 high gives
    // max(100, (700−100−150−45)/2) = 202, so the second picture starts at 202+100+15 = 317.
    const int top =
        std::max(PauseMinimumTop, (height() - first.height() - second.height() - PauseMargin) / 2);
    const int firstLeft = std::max(PauseMinimumLeft, (width() - first.width()) / 2);
    const int secondLeft = std::max(PauseMinimumLeft, (width() - second.width()) / 2);
    // The first picture may slide by half of how much narrower it is than the second; if it is not
    // narrower it stays put.
    const int slide = std::max(0, second.width() - first.width()) / 2;
    // Drawn at the scroll offset so the pictures sit in the visible slice.
    library_.Render("BMP_PAUSE_1", painter,
                    QRectF(firstLeft + std::clamp(pauseOffset_, -slide, slide), top + ScrollPosition(),
                           first.width(), first.height()));
    library_.Render("BMP_PAUSE_2", painter,
                    QRectF(secondLeft, top + first.height() + PauseSpacing + ScrollPosition(), second.width(),
                           second.height()));
    painter.end();
    update();
}

void TableWidget::StepPauseAnimation() {
    const QSize first = library_.NaturalSize("BMP_PAUSE_1");
    const QSize second = library_.NaturalSize("BMP_PAUSE_2");
    const int slide = std::max(0, second.width() - first.width()) / 2;
    pauseOffset_ += pauseDirection_ * PauseSlideStep;
    // With a slide of 10 the offset runs 0, 3, 6, 9, 12, then turns; the clamp in DrawPauseScreen
    // keeps the picture at 10. With a slide of 0 the offset bounces between 0 and 3, but the clamp
    // keeps the picture still.
    if (pauseOffset_ >= slide || pauseOffset_ <= -slide)
        pauseDirection_ = -pauseDirection_;
    DrawPauseScreen();
}

namespace {

QString PileDisplayName(PileRef pile, bool narrow) {
    switch (pile.group) {
    case PileGroup::Stock:
        // Every pile of the stock group except the stock itself is named Waste.
        return pile == model::Stock() ? "Stock" : "Waste";
    case PileGroup::Foundation:
        return "Found.";
    case PileGroup::Tableau:
        return narrow ? "Tabl." : "Tableau";
    case PileGroup::Reserve:
        return narrow ? "Res." : "Reserve";
    }
    // Reached only for a group value outside the listed ones.
    return {};
}

// Cards at most this wide give the short pile names.
constexpr int NarrowCardWidth = 70;
const QColor InfoBox{255, 255, 225};

} // namespace

// Draws the boxes straight into the table picture over the cards, so the next DrawTable or
// RedrawPile of a pile erases its box.
void TableWidget::ShowPileInfo(const std::function<QIcon(PileRef)>& iconOf) {
    const model::GameContext& game = session_.Game();
    const ui::TableView view = ui::ViewOf(game, ShownTable());
    QPainter painter(&tableImage_);
    painter.translate(0, ScrollPosition());
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const bool narrow = images_.Size().width() <= NarrowCardWidth;
    constexpr int Padding = 4;
    constexpr int IconSize = 16;
    for (PileRef pile : Piles()) {
        // Stock-group piles always count; other groups only below their active count, which comes
        // from the real table even though the cards come from the shown table.
        const bool used = pile.group == PileGroup::Stock || pile.slot < game.table.ActiveCount(pile.group);
        if (!used || !ui::IsOnTable(view, pile))
            continue;
        const auto cards = ShownTable().piles.Cards(pile);
        // Only positive codes are counted as cards.
        const int count =
            static_cast<int>(std::count_if(cards.begin(), cards.end(), [](auto c) { return c > 0; }));
        const QString name = PileDisplayName(pile, narrow);
        const QString amount = count == 1 ? QString("1 card") : QString("%1 cards").arg(count);
        // The box is centred on the top card, or on the first card place when the pile is empty.
        const ui::Rect top = ui::CardRect(view, pile, std::max(0, static_cast<int>(cards.size()) - 1));
        // A 40-pixel name and a 45-pixel count give max(16+4+40, 45) + 8 = 68 pixels.
        const int width = std::max(IconSize + Padding + metrics.horizontalAdvance(name),
                                   metrics.horizontalAdvance(amount)) +
                          2 * Padding;
        const int height = IconSize + metrics.height() + 2 * Padding;
        const QRect box(top.left + (top.Width() - width) / 2, top.top + (top.Height() - height) / 2, width,
                        height);
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(InfoBox);
        painter.drawRect(box);
        iconOf(pile).paint(&painter, QRect(box.left() + Padding, box.top() + Padding, IconSize, IconSize));
        painter.drawText(
            QRect(box.left() + Padding + IconSize + Padding, box.top() + Padding, width, IconSize),
            Qt::AlignVCenter | Qt::AlignLeft, name);
        painter.drawText(QRect(box.left(), box.top() + Padding + IconSize, width, metrics.height()),
                         Qt::AlignCenter, amount);
    }
    painter.end();
    update();
}

QImage TableWidget::Snapshot() {
    // grab goes through paintEvent, so the snapshot includes flying cards, the drag image and the
    // focus ring.
    return grab().toImage();
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (tableImage_.isNull()) {
        painter.fillRect(area, PauseGreen);
        return;
    }
    const qreal ratio = tableImage_.devicePixelRatio();
    // Scrolled and scaled into device pixels to match the picture.
    const QRectF source(QPointF(area.left(), area.top() + ScrollPosition()) * ratio,
                        QSizeF(area.size()) * ratio);
    painter.drawPixmap(QRectF(area), tableImage_, source);
    // Flight positions are in picture coordinates, so they are shifted up by the scroll position.
    flights_->Paint(painter, QPoint(0, -ScrollPosition()));
    if (!dragImage_.isNull())
        painter.drawPixmap(dragTopLeft_, dragImage_);
    PaintFocusMark(painter);
    // Emitted on every paint of an unpaused game, including partial ones.
    if (hasGame_ && !paused_)
        Q_EMIT gamePainted();
}

void TableWidget::SetFocusPile(std::optional<model::PileRef> pile) {
    if (focusPile_ == pile)
        return;
    focusPile_ = pile;
    // The focus ring is painted in paintEvent, not into the picture, so a repaint is enough.
    update();
}

// A dark ring around a light one shows on any background and any card.
void TableWidget::PaintFocusMark(QPainter& painter) {
    if (!focusPile_ || !hasGame_ || paused_)
        return;
    const ui::TableView view = ui::ViewOf(session_.Game(), ShownTable());
    if (!ui::IsOnTable(view, *focusPile_))
        return;
    const ui::Rect card = ui::FocusRect(view, *focusPile_);
    constexpr int Gap = 3;
    constexpr qreal Radius = 6;
    // FocusRect is in window coordinates, the same as this widget painter's, and the ring sits
    // three pixels outside the card.
    const QRectF ring =
        QRectF(card.left, card.top, card.Width(), card.Height()).adjusted(-Gap, -Gap, Gap, Gap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 5));
    painter.drawRoundedRect(ring, Radius, Radius);
    painter.setPen(QPen(QColor(255, 214, 0), 2));
    painter.drawRoundedRect(ring, Radius, Radius);
    painter.restore();
}

void TableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The taller scroll height is kept only while the bar is shown; otherwise the picture follows
    // the window height.
    imageHeight_ = std::max(height(), scrollBar_.isVisible() ? imageHeight_ : 0);
    if (paused_) {
        DrawPauseScreen();
        return;
    }
    if (hasGame_) {
        RelayoutAndRedraw();
        return;
    }
    ClearTable();
}

// ---------------------------------------------------------------------------------------------
// Card flights

namespace {
// Frames between two cards of the deal leaving the source.
constexpr int DealSpacingFrames = 2;
// How far beyond the top left corner, in card sizes, cards go to a pile that is not on the table.
constexpr int OffTableCards = 3;
} // namespace

bool TableWidget::MovesAnimated() const {
    // Only a status of exactly yes animates moves.
    return session_.Game().status.IsExactlyYes(model::Status::AnimateMoves);
}

bool TableWidget::FlightsRunning() const {
    return flights_->Running();
}

void TableWidget::FinishFlights() {
    flights_->FinishAll();
}

void TableWidget::NoteDrawnCards(const ui::TableView& view, PileRef pile) {
    for (const ui::PlacedCard& card : ui::PileCards(view, pile))
        if (card.code > 0)
            drawn_[card.code] = {pile, ToImage(card.rect).topLeft()};
}

QPixmap TableWidget::CardPicture(model::CardCode card, bool faceDown) {
    const QSize size = images_.Size();
    const qreal ratio = images_.PixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const model::GameContext& game = session_.Game();
    // Only one card is drawn, at the origin, so the real table's view serves for every call.
    const ui::TableView view = ui::ViewOf(game);
    TablePainter cards(painter, images_, game, view);
    cards.DrawCard(card, faceDown, ui::Rect{0, 0, size.width(), size.height()});
    return picture;
}

void TableWidget::DrawCardOnTable(model::CardCode card, QPoint topLeft) {
    if (tableImage_.isNull())
        return;
    const QPixmap picture = CardPicture(card, false);
    QPainter painter(&tableImage_);
    painter.drawPixmap(topLeft + QPoint(0, ScrollPosition()), picture);
    painter.end();
    // The point is in window coordinates; the picture copy adds the scroll position, the update
    // does not.
    update(QRect(topLeft, picture.deviceIndependentSize().toSize()));
}

void TableWidget::StartArrivals(PileRef pile) {
    // Between two games the piles are refilled from nothing: no flights then.
    if (!MovesAnimated() || !isVisible() || revealHidden_ || shown_ || !session_.Command().flags.inProgress)
        return;
    const model::GameContext& game = session_.Game();
    // Cards going back to the stock are the redeal, which has an option of its own.
    if (pile == model::Stock() && !game.status.IsExactlyYes(model::Status::RedealAnimation))
        return;
    const ui::TableView view = ui::ViewOf(game);
    const bool onTable = ui::IsOnTable(view, pile);
    bool started = false;
    for (const ui::PlacedCard& card : ui::PileCards(view, pile)) {
        if (card.code <= 0)
            continue;
        const auto drawn = drawn_.find(card.code);
        // A card with no recorded position, or one already recorded on this pile, appears without
        // flying.
        if (drawn == drawn_.end() || drawn->second.pile == pile)
            continue;
        // A pile that is not on the table takes its cards off beyond the top left corner.
        const QPoint to = onTable ? ToImage(card.rect).topLeft()
                                  : QPoint(-OffTableCards * view.card.width,
                                           ScrollPosition() - OffTableCards * view.card.height);
        const bool demonstration =
            game.mainGame.Slot(model::MainGameSlot::PlayState) == model::PlayState::Demonstration;
        flights_->SetMoveDelay(
            static_cast<int>(game.status.ReadNumber(model::Status::MoveSpeed).value_or(10)));
        flights_->Add(card.code, CardPicture(card.code, card.faceDown), drawn->second.topLeft, to, pile,
                      {.demonstration = demonstration});
        // Recording the destination keeps a second redraw of this pile from starting the same
        // flight again.
        drawn->second = {pile, to};
        started = true;
    }
    if (started) {
        WatchInputDuringFlights(true);
        // Takes the new flights off the table before RedrawPile draws the pile, so each card shows
        // only in flight until it lands.
        UpdateTableWithoutFlying();
    }
}

void TableWidget::UpdateTableWithoutFlying() {
    // With nothing in the air the in-flight table is dropped and ShownTable falls back to the
    // shown or real table.
    if (!flights_->Running()) {
        withoutFlying_.reset();
        return;
    }
    model::Table table = shown_ ? *shown_ : session_.Game().table;
    for (model::CardCode card : flights_->FlyingCards()) {
        const auto pile = table.piles.PileOfCard(card);
        if (!pile)
            continue;
        const auto cards = table.piles.Cards(*pile);
        const auto at = std::find(cards.begin(), cards.end(), card);
        // Each flying card is erased from the copy; a card that is in no pile is skipped.
        if (at != cards.end())
            table.piles.Erase(*pile, static_cast<int>(at - cards.begin()));
    }
    withoutFlying_ = std::move(table);
}

void TableWidget::AnimateDeal() {
    const model::GameContext& game = session_.Game();
    if (!hasGame_ || paused_ || !isVisible() || !MovesAnimated() ||
        !game.status.IsExactlyYes(model::Status::DealAnimation))
        return;
    flights_->FinishAll();
    const ui::TableView view = ui::ViewOf(game);
    const model::Table& table = game.table;
    auto onTable = [&](PileRef pile) { return ui::IsOnTable(view, pile); };

    std::vector<PileRef> order;
    const int reserves = table.ActiveCount(PileGroup::Reserve);
    const int tableaus = table.ActiveCount(PileGroup::Tableau);
    bool anyCard = false;
    for (int slot = 0; slot < reserves; ++slot)
        anyCard = anyCard || !table.piles.Empty(model::Reserve(slot));
    for (int slot = 0; slot < tableaus; ++slot)
        anyCard = anyCard || !table.piles.Empty(model::Tableau(slot));
    // Nothing is dealt if every active reserve and tableau pile is empty.
    if (!anyCard)
        return;

    // The first place that is on the table deals: the stock, the waste, a nearly empty first
    // reserve, the second waste, the first foundation, the first tableau pile.
    std::optional<PileRef> source;
    for (PileRef candidate : {model::Stock(), model::Waste(), model::Reserve(0), model::SecondWaste(),
                              model::Foundation(0), model::Tableau(0)}) {
        // The first reserve deals only when reserves exist and it holds at most one card.
        if (candidate == model::Reserve(0) && (reserves == 0 || table.piles.Size(candidate) > 1))
            continue;
        if (onTable(candidate)) {
            source = candidate;
            break;
        }
    }
    if (!source)
        return;
    // Cards leave from the source's top card, or its first place when it is empty.
    const int sourceTop = std::max(0, table.piles.Size(*source) - 1);
    const QPoint from = ToImage(ui::CardRect(view, *source, sourceTop)).topLeft();

    struct Dealt {
        PileRef pile;
        ui::PlacedCard card;
    };
    std::vector<Dealt> dealt;
    auto cardsOf = [&](PileRef pile) {
        std::vector<ui::PlacedCard> cards;
        // The source is skipped, so it never deals to itself.
        if (!onTable(pile) || pile == *source)
            return cards;
        for (const ui::PlacedCard& card : ui::PileCards(view, pile))
            if (card.code > 0)
                cards.push_back(card);
        return cards;
    };
    for (int slot = 0; slot < reserves; ++slot)
        for (const ui::PlacedCard& card : cardsOf(model::Reserve(slot)))
            dealt.push_back({model::Reserve(slot), card});
    std::vector<std::vector<ui::PlacedCard>> columns;
    for (int slot = 0; slot < tableaus; ++slot)
        columns.push_back(cardsOf(model::Tableau(slot)));
    // Reserves go first, pile by pile. Columns one after another, or row by row: columns of 3, 1
    // and 2 cards give T0[0], T1[0], T2[0], T0[1], T2[1], T0[2].
    if (game.rules.Get(model::Row::DealByColumns) != 0) {
        for (int slot = 0; slot < tableaus; ++slot)
            for (const ui::PlacedCard& card : columns[static_cast<size_t>(slot)])
                dealt.push_back({model::Tableau(slot), card});
    } else {
        size_t longest = 0;
        for (const auto& column : columns)
            longest = std::max(longest, column.size());
        for (size_t row = 0; row < longest; ++row)
            for (int slot = 0; slot < tableaus; ++slot)
                if (row < columns[static_cast<size_t>(slot)].size())
                    dealt.push_back({model::Tableau(slot), columns[static_cast<size_t>(slot)][row]});
    }
    if (dealt.empty())
        return;

    flights_->SetMoveDelay(static_cast<int>(game.status.ReadNumber(model::Status::MoveSpeed).value_or(10)));
    int delay = 0;
    for (const Dealt& card : dealt) {
        flights_->Add(card.card.code, CardPicture(card.card.code, card.card.faceDown), from,
                      ToImage(card.card.rect).topLeft(), card.pile, {.fast = true}, delay);
        // Each card leaves two frames after the one before it.
        delay += DealSpacingFrames;
    }
    // A face-down card picture stays on the source while the deal runs.
    flights_->ShowSource(CardPicture(1, true), from);
    WatchInputDuringFlights(true);
    UpdateTableWithoutFlying();
    std::vector<PileRef> piles;
    for (const Dealt& card : dealt)
        if (std::find(piles.begin(), piles.end(), card.pile) == piles.end())
            piles.push_back(card.pile);
    // Each dealt pile is redrawn once, so its cards vanish from the picture until they land.
    for (PileRef pile : piles)
        RedrawPile(pile);
}

// A click or key while cards fly lands them all at once, then does what it does.
void TableWidget::WatchInputDuringFlights(bool on) {
    // The app-wide filter is installed at most once, keeping installs and removals paired; the
    // destructor removes it too.
    if (on == watchingInput_)
        return;
    watchingInput_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TableWidget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        if (flights_->Running())
            flights_->FinishAll();
        break;
    default:
        break;
    }
    // The event is always passed on, so the click or key still does its work after the cards land.
    return QWidget::eventFilter(watched, event);
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    // A mouse press ends the keyboard focus ring; while paused it asks to end the pause instead of
    // reaching the input handler.
    SetFocusPile(std::nullopt);
    if (paused_) {
        Q_EMIT pauseEndRequested();
        return;
    }
    if (input_)
        input_->PressAt(event->button(), event->modifiers(), event->position().toPoint());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    if (input_ && !paused_)
        input_->DragTo(event->position().toPoint());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (input_ && !paused_)
        input_->ReleaseAt(event->button(), event->position().toPoint());
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (paused_) {
        Q_EMIT pauseEndRequested();
        return;
    }
    if (input_ && event->button() == Qt::LeftButton)
        input_->DoubleClickAt(event->position().toPoint());
}

void TableWidget::wheelEvent(QWheelEvent* event) {
    if (!scrollBar_.isVisible())
        return;
    // Integer division drops part-notches: a delta of 60 from a fine-grained wheel scrolls
    // nothing.
    const int notches = event->angleDelta().y() / WheelNotch;
    ScrollBy(-notches * WheelStep);
}

} // namespace cw::gui
