#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "model/pile_ref.h"
#include "model/table.h"
#include "ui/background.h"
#include "ui/geometry.h"
#include "ui/table_geometry.h"
#include "ui/table_painter.h"

class QScrollBar;

namespace cw::gui {

class CardFlights;
class CardImages;
class GameSession;
class ImageLibrary;

// Where the table's mouse and key events go (the play engine's pointer input).
class ITableInput {
public:
    virtual ~ITableInput() = default;
    virtual void PressAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point) = 0;
    virtual void DragTo(QPoint point) = 0;
    virtual void ReleaseAt(Qt::MouseButton button, QPoint point) = 0;
    virtual void DoubleClickAt(QPoint point) = 0;
};

// The card table (imgSfondo): an off-screen picture of the background and one of the whole table,
// kept in step with the piles by full and partial redraws and copied to the screen from the scroll
// position on. Coordinates are the window's: the picture is addressed with y + scroll position.
class TableWidget final : public QWidget {
    Q_OBJECT
public:
    TableWidget(GameSession& session, CardImages& images, const ImageLibrary& library, QScrollBar& scrollBar,
                QWidget* parent = nullptr);
    ~TableWidget() override;

    void SetInput(ITableInput* input) { input_ = input; }
    // The window and screen the layout places the piles for.
    ui::TableGeometry Geometry() const;
    // The table as it is without the vertical scroll bar, and the width the bar takes when shown.
    ui::TableGeometry GeometryWithoutScrollBar() const;
    int ScrollBarWidth() const;

    // RelayoutAndRedraw: places the piles, then draws the background and every pile anew.
    void RelayoutAndRedraw();
    // The full drawing of the table picture; no new placement.
    void DrawTable();
    // After the cards of one pile changed: restores the background where it drew before and redraws
    // what lies there now.
    void RedrawPile(model::PileRef pile);
    // The table without a game: the background alone.
    void ClearTable();

    // While cards are dragged the table shows their pile without them.
    void ShowTableWithout(const model::Table& table, model::PileRef source);
    // Back to the table in play; with redraw the piles that differ are drawn again.
    void ShowRealTable(bool redraw);
    bool ShowsOtherTable() const { return shown_.has_value(); }
    const model::Table& ShownTable() const;

    // The dragged picture, its top left at a window point.
    void StartDragImage(const QPixmap& picture, QPoint topLeft);
    void MoveDragImage(QPoint topLeft);
    void EndDragImage();
    bool DragImageShown() const { return !dragImage_.isNull(); }
    QRect DragImageRect() const { return QRect(dragTopLeft_, dragImage_.deviceIndependentSize().toSize()); }

    // The pause screen (Pause true) and back to the table.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // Face-down cards shown face up, hatched.
    void SetRevealHidden(bool on);
    void SetFoundationHighlight(const FoundationHighlight& highlight) { highlight_ = highlight; }
    // Every pile's kind and card count in a box over it, until the table is drawn again.
    void ShowPileInfo(const std::function<QIcon(model::PileRef)>& iconOf);

    // The pile the keyboard points at, marked on the table; nothing after a mouse press.
    void SetFocusPile(std::optional<model::PileRef> pile);
    std::optional<model::PileRef> FocusPile() const { return focusPile_; }

    // Card flights: a card that leaves one pile for another, when the redraw shows it arrive, flies
    // from where it was drawn, unless the player put it there by hand (picked-up cards are
    // forgotten) or moves are not animated. The table holds every card where it ends meanwhile.
    bool FlightsRunning() const;
    void FinishFlights();
    // The opening deal flown from the source spot card by card, when the options ask for it.
    void AnimateDeal();
    CardFlights& Flights() { return *flights_; }
    // A face-up card drawn over the table picture (the winning animation), top left in the window.
    void DrawCardOnTable(model::CardCode card, QPoint topLeft);
    // No flights while it lives (tests and the benchmark compare with them).
    bool MovesAnimated() const;

    int ScrollPosition() const;
    void ScrollBy(int pixels);
    // The picture as it is on the screen now, for tests and screenshots.
    QImage Snapshot();
    const QPixmap& TableImage() const { return tableImage_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

Q_SIGNALS:
    // Some input to the pause screen ends the pause.
    void pauseEndRequested();
    void resizedWhileShown();
    // A paint put a dealt game on the screen (the start-up benchmark waits for the first).
    void gamePainted();

private:
    void EnsureImages(int height);
    void PaintBackgroundImage();
    void ResetTableImage();
    // Draws the piles that meet the clip (all without one); the lowest y drawn, in picture coordinates.
    int DrawPiles(QPainter& painter, const std::optional<QRect>& clip);
    void UpdateTableScrollBar(int drawnBottom);
    void ScrollTo(int position);
    void DrawPauseScreen();
    void PaintFocusMark(QPainter& painter);
    void StepPauseAnimation();
    bool ScrollBarAllowed() const;
    QRect ToImage(const ui::Rect& rect) const;
    // Flights of the cards that the redraw of this pile shows arriving from another pile.
    void StartArrivals(model::PileRef pile);
    void NoteDrawnCards(const ui::TableView& view, model::PileRef pile);
    // The table shown without the cards still in flight (nothing while none flies).
    void UpdateTableWithoutFlying();
    QPixmap CardPicture(model::CardCode card, bool faceDown);
    void WatchInputDuringFlights(bool on);
    bool eventFilter(QObject* watched, QEvent* event) override;

    GameSession& session_;
    CardImages& images_;
    const ImageLibrary& library_;
    QScrollBar& scrollBar_;
    ITableInput* input_ = nullptr;

    QPixmap backgroundImage_;
    std::optional<BackgroundChoice> paintedBackground_;
    QPixmap tableImage_;
    int imageHeight_ = 0;
    bool hasGame_ = false;
    std::optional<model::Table> shown_;
    std::array<QRect, model::Slots::Total> lastExtent_{};

    // Where every card was drawn last (picture coordinates), by card.
    struct DrawnCard {
        model::PileRef pile;
        QPoint topLeft;
    };
    std::unordered_map<model::CardCode, DrawnCard> drawn_;
    std::unique_ptr<CardFlights> flights_;
    std::optional<model::Table> withoutFlying_;
    bool watchingInput_ = false;

    QPixmap dragImage_;
    QPoint dragTopLeft_;

    std::optional<model::PileRef> focusPile_;
    bool paused_ = false;
    bool revealHidden_ = false;
    FoundationHighlight highlight_;
    QTimer pauseTimer_;
    int pauseOffset_ = 0;
    int pauseDirection_ = 1;
};

} // namespace cw::gui
