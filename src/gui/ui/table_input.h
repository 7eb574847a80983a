#pragma once

#include <QPixmap>
#include <QPoint>
#include <functional>
#include <optional>

#include "engine/executor.h"
#include "engine/move_validation.h"
#include "engine/stock.h"
#include "model/pile_ref.h"
#include "ui/hit_test.h"
#include "ui/keyboard_focus.h"
#include "ui/table_widget.h"

namespace cw::gui {

class CardImages;
class GameSession;

// The kinds of target a card may be sent to.
struct TargetKinds {
    bool foundations = false;
    bool tableau = false;
    bool reserves = false;
    bool Any() const { return foundations || tableau || reserves; }
};

// The window's side of pointer input: the pop-up menu, the status bar and what follows a move.
class ITableInputHost {
public:
    virtual ~ITableInputHost() = default;
    virtual void ShowTablePopup(QPoint point) = 0;
    virtual void PointerOver(QPoint point) = 0;
    // After a release or a sent card: automatic play and the status texts.
    virtual void AfterMove() = 0;
    virtual bool GameRunning() const = 0;
    virtual bool Paused() const = 0;
    // The pointer while cards are dragged, and back to the chosen one.
    virtual void SetDragCursor(bool dragging) = 0;
};

// Pointer and keyboard play on the table: picking up, dragging, dropping, sending cards with
// right and double clicks, the stock. Every change of the table goes through the executor.
class TableInput final : public ITableInput, public engine::IStockCommands {
public:
    TableInput(GameSession& session, TableWidget& table, CardImages& images, ITableInputHost& host);

    void PressAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point) override;
    void DragTo(QPoint point) override;
    void ReleaseAt(Qt::MouseButton button, QPoint point) override;
    void DoubleClickAt(QPoint point) override;

    // The Space key: a press and release on the stock.
    void PressStockKey();
    // The arrow keys: the keyboard's mark goes to the next pile that way (the first tableau pile at
    // first). Enter plays the marked pile: the stock turns, a face-down top card turns up, a face-up
    // one goes to the first foundation or tableau pile that takes it.
    void MoveKeyboardFocus(ui::FocusStep step);
    void PlayKeyboardPile();
    // Sends a card to the first pile that takes it; true when one did.
    bool SendToTarget(model::CardCode card, model::PileRef pile, TargetKinds kinds);

    bool Holding() const { return held_.has_value(); }

    // IStockCommands
    bool ExecuteCommand(int n, std::string_view command) override;
    void MergeNewestSteps(int count) override;
    void MarkStepEvent(int event) override;

private:
    ui::HitResult Hit(QPoint point, bool acceptEmpty) const;
    bool StockAction(const ui::HitResult& hit);
    void PressOnCard(Qt::MouseButton button, const ui::HitResult& hit, QPoint point);
    void TurnUp(model::CardCode card, model::PileRef pile);
    // A press on a card where cards are selected: a refused card only beeps.
    void SelectAt(model::CardCode card);
    void PickUp(const engine::Held& held, const ui::HitResult& hit, QPoint point);
    QPixmap HeldPicture(const engine::Held& held, QPoint& offsetOfHeld) const;
    void StartDragging();
    void Drop(QPoint point);
    void ReturnHeld();
    std::vector<engine::DropOverlap> Overlaps(const QRect& dragged) const;
    void ReleaseStockButton();
    void EndReveal();
    bool FindTargetFor(model::CardCode card, model::PileRef source, bool single, TargetKinds kinds);

    GameSession& session_;
    TableWidget& table_;
    CardImages& images_;
    ITableInputHost& host_;

    std::optional<engine::Held> held_;
    bool dragged_ = false;
    QPoint grabOffset_;     // pointer less the top left of the held picture
    QPoint heldCardOffset_; // the held card's top left within the picture
    QPoint pressPoint_;
    QPixmap heldPicture_;
    std::optional<model::PileRef> stockPressed_;
    bool revealing_ = false;
};

} // namespace cw::gui
