#include "ui/table_input.h"

#include "model/piles_in_use.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "engine/command_context.h"
#include "engine/complete_run.h"
#include "engine/executor.h"
#include "engine/pairing.h"
#include "engine/pickup.h"
#include "engine/undo_log.h"
#include "model/rule_rows.h"
#include "ui/card_fanning.h"
#include "ui/card_images.h"
#include "ui/game_session.h"
#include "ui/table_view.h"

namespace cw::gui {

namespace {

using model::PileGroup;
using model::PileRef;
namespace Row = model::Row;

// Games whose right click belongs to their own selection rules.
constexpr int OwnRightClickGames[] = {2, 15, 32, 33, 46, 74};
// How close to the top or bottom edge a dragged card scrolls the table.
constexpr int ScrollEdge = 5;
// The lifted picture lies this far up and left of the card, over its shadow.
constexpr int LiftOffset = 2;
constexpr int ShadowOffset = 3;
const QColor ShadowColour{0, 0, 0, 90};
// AutoplayFoundationLimit: only begun foundations, or none, take sent cards.
constexpr int BegunFoundationsOnly = 1;

bool Contains(std::span<const int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

QRect ToQt(const ui::Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

TableInput::TableInput(GameSession& session, TableWidget& table, CardImages& images, ITableInputHost& host)
    : session_(session), table_(table), images_(images), host_(host) {}

bool TableInput::ExecuteCommand(int n, std::string_view command) {
    return engine::ExecuteCommand(session_.Command(), n, command);
}

void TableInput::MergeNewestSteps(int count) {
    engine::MergeNewestSteps(session_.Game(), count);
}

void TableInput::MarkStepEvent(int event) {
    engine::MarkStepEvent(session_.Game(), event);
}

ui::HitResult TableInput::Hit(QPoint point, bool acceptEmpty) const {
    const ui::TableView view = ui::ViewOf(session_.Game(), table_.ShownTable());
    return ui::HitTest(view, {point.x(), point.y()}, acceptEmpty);
}

void TableInput::PressAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point) {
    engine::CommandContext& command = session_.Command();
    if (host_.Paused()) {
        command.host.Beep();
        return;
    }
    if (!host_.GameRunning() || held_ || command.PlayState() != model::PlayState::Normal)
        return;
    dragged_ = false;
    pressPoint_ = point;
    const ui::HitResult hit = Hit(point, false);

    if (button == Qt::RightButton) {
        const model::StatusRecord& status = session_.Game().status;
        if (!hit.pile) {
            if (!status.IsExactlyNo(model::Status::ShowMainPopupMenu))
                host_.ShowTablePopup(point);
            return;
        }
        const bool toFoundations = status.IsExactlyYes(model::Status::RightClickToFoundations);
        const bool toTableau = status.IsExactlyYes(model::Status::RightClickToTableaus);
        if (!(modifiers & Qt::ControlModifier) && !Contains(OwnRightClickGames, command.SpecialGameCode()) &&
            (toFoundations || toTableau)) {
            if (hit.card > 0)
                SendToTarget(hit.card, *hit.pile, {toFoundations, toTableau, false});
            host_.AfterMove();
            return;
        }
    }
    if (!hit.pile)
        return;
    if (button == Qt::LeftButton && StockAction(hit))
        return;
    PressOnCard(button, hit, point);
}

// A press on the stock, or on the empty spot where the stock button is drawn.
bool TableInput::StockAction(const ui::HitResult& hit) {
    model::GameContext& game = session_.Game();
    const auto buttonSpot = engine::StockButtonSpot(game);
    const bool onStock = *hit.pile == model::Stock();
    const bool onEmptyButton = buttonSpot && *hit.pile == *buttonSpot && game.table.piles.Empty(*buttonSpot);
    if (!onStock && !onEmptyButton)
        return false;
    const engine::StockPressResult result = engine::StockPress(game, *this);
    if (!result.message.empty())
        engine::Inform(session_.Command().host, result.message);
    if (result.sound)
        engine::PlayCue(session_.Command().host, game.status, result.sound->name, result.sound->soundSwitch);
    if (result.redealOnRelease) {
        stockPressed_ = *hit.pile;
        game.mainGame.SetSlot(model::MainGameSlot::StockPressed, 1);
        table_.RedrawPile(*hit.pile);
    }
    if (result.changed)
        host_.AfterMove();
    return true;
}

void TableInput::PressOnCard(Qt::MouseButton button, const ui::HitResult& hit, QPoint point) {
    const model::GameContext& game = session_.Game();
    if (hit.card <= 0)
        return;
    const PileRef pile = *hit.pile;
    // Where cards are selected, a press selects; only foundation cards are still lifted.
    if (engine::SelectsCards(game.rules) && pile.group != PileGroup::Foundation) {
        if (button == Qt::LeftButton)
            SelectAt(hit.card);
        return;
    }
    const bool isTop = game.table.piles.Top(pile) == hit.card;
    if (game.table.IsFaceDown(hit.card)) {
        if (isTop && (pile.group == PileGroup::Tableau || pile.group == PileGroup::Reserve))
            TurnUp(hit.card, pile);
        return;
    }
    if (button == Qt::RightButton) {
        // A partly hidden card shown whole while the button is held.
        if (!isTop && game.status.IsExactlyYes(model::Status::ShowPartialHiddenCards)) {
            const QRect rect = ToQt(hit.cardRect);
            table_.StartDragImage(images_.Face(hit.card), rect.topLeft());
            revealing_ = true;
        }
        return;
    }
    if (auto held = engine::CanPickUp(game, hit.card))
        PickUp(*held, hit, point);
}

void TableInput::SelectAt(model::CardCode card) {
    engine::CommandContext& command = session_.Command();
    switch (engine::SelectCard(command, card)) {
    case engine::SelectOutcome::Refused:
        command.host.Beep();
        return;
    case engine::SelectOutcome::Removed:
        host_.AfterMove();
        return;
    case engine::SelectOutcome::Selected:
    case engine::SelectOutcome::Deselected:
        return;
    }
}

void TableInput::TurnUp(model::CardCode card, PileRef pile) {
    engine::CommandContext& command = session_.Command();
    command.game.table.SetFace(card, true);
    engine::PlayCue(command.host, command.game.status, "Face_up", model::Status::SoundFaceUp);
    table_.RedrawPile(pile);
    host_.AfterMove();
}

QPixmap TableInput::HeldPicture(const engine::Held& held, QPoint& topLeft) const {
    const ui::TableView view = ui::ViewOf(session_.Game());
    const std::vector<ui::PlacedCard> cards = ui::PileCards(view, *held.source);
    const auto first = std::find_if(cards.begin(), cards.end(),
                                    [&](const ui::PlacedCard& c) { return c.code == held.card; });
    QRect bounds;
    for (auto card = first; card != cards.end(); ++card)
        bounds = bounds.united(ToQt(card->rect));
    const bool shadowed = !session_.Game().status.IsExactlyNo(model::Status::ShadowedCards);
    const int margin = shadowed ? ShadowOffset + 1 : 0;
    const qreal ratio = images_.PixelRatio();
    QPixmap picture((bounds.size() + QSize(margin, margin)) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto card = first; card != cards.end(); ++card) {
        const QRect rect = ToQt(card->rect).translated(-bounds.topLeft());
        if (shadowed) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ShadowColour);
            const qreal radius = rect.width() / 14.0;
            painter.drawRoundedRect(QRectF(rect).translated(ShadowOffset, ShadowOffset), radius, radius);
        }
    }
    for (auto card = first; card != cards.end(); ++card) {
        const QRect rect = ToQt(card->rect).translated(-bounds.topLeft());
        painter.drawPixmap(rect.topLeft(), card->faceDown ? images_.Back() : images_.Face(card->code));
    }
    topLeft = bounds.topLeft();
    if (shadowed)
        topLeft -= QPoint(LiftOffset, LiftOffset);
    return picture;
}

void TableInput::PickUp(const engine::Held& held, const ui::HitResult&, QPoint point) {
    if (!held.source)
        return;
    held_ = held;
    QPoint topLeft;
    heldPicture_ = HeldPicture(held, topLeft);
    grabOffset_ = point - topLeft;
    const ui::TableView view = ui::ViewOf(session_.Game());
    for (const ui::PlacedCard& card : ui::PileCards(view, *held.source))
        if (card.code == held.card)
            heldCardOffset_ = QPoint(card.rect.left, card.rect.top) - topLeft;
    const model::GameContext& game = session_.Game();
    if (!game.status.IsExactlyNo(model::Status::ShadowedCards)) {
        table_.StartDragImage(heldPicture_, topLeft);
        engine::PlayCue(session_.Command().host, game.status, "card_up", model::Status::SoundCardUp);
    }
}

// The source pile shows without the held cards once the pointer moves.
void TableInput::StartDragging() {
    dragged_ = true;
    model::Table without = session_.Game().table;
    without.TakeRun(held_->card, true);
    table_.ShowTableWithout(without, *held_->source);
    if (!table_.DragImageShown())
        table_.StartDragImage(heldPicture_, pressPoint_ - grabOffset_);
    host_.SetDragCursor(true);
}

void TableInput::DragTo(QPoint point) {
    if (session_.Command().PlayState() != model::PlayState::Normal)
        return;
    if (!held_) {
        if (stockPressed_) {
            const ui::HitResult hit = Hit(point, false);
            if (!hit.pile || *hit.pile != *stockPressed_)
                ReleaseStockButton();
            return;
        }
        host_.PointerOver(point);
        return;
    }
    if (!dragged_)
        StartDragging();
    if (point.y() <= ScrollEdge)
        table_.ScrollBy(-table_.height());
    else if (point.y() >= table_.height() - ScrollEdge)
        table_.ScrollBy(table_.height());
    table_.MoveDragImage(point - grabOffset_);
}

void TableInput::ReleaseStockButton() {
    if (!stockPressed_)
        return;
    const PileRef spot = *stockPressed_;
    stockPressed_.reset();
    session_.Game().mainGame.SetSlot(model::MainGameSlot::StockPressed, 0);
    table_.RedrawPile(spot);
}

void TableInput::EndReveal() {
    revealing_ = false;
    table_.EndDragImage();
}

void TableInput::ReleaseAt(Qt::MouseButton, QPoint point) {
    if (revealing_) {
        EndReveal();
        return;
    }
    host_.SetDragCursor(false);
    if (stockPressed_) {
        const ui::HitResult hit = Hit(point, false);
        const bool over = hit.pile && *hit.pile == *stockPressed_;
        ReleaseStockButton();
        if (over)
            ExecuteCommand(0, engine::StockReleaseCommand(session_.Game()));
        host_.AfterMove();
        return;
    }
    if (!held_)
        return;
    if (dragged_)
        Drop(point);
    else
        ReturnHeld();
    held_.reset();
    dragged_ = false;
    host_.AfterMove();
}

std::vector<engine::DropOverlap> TableInput::Overlaps(const QRect& dragged) const {
    const model::GameContext& game = session_.Game();
    const ui::TableView view = ui::ViewOf(game, table_.ShownTable());
    std::vector<engine::DropOverlap> overlaps;
    auto consider = [&](PileRef pile) {
        if (held_->source && pile == *held_->source)
            return;
        if (!ui::IsOnTable(view, pile))
            return;
        const int size = table_.ShownTable().piles.Size(pile);
        const QRect top = ToQt(ui::CardRect(view, pile, std::max(size - 1, 0)));
        const QRect common = top.intersected(dragged);
        if (!common.isEmpty())
            overlaps.push_back({pile, common.width() * common.height()});
    };
    for (PileGroup group : {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve})
        for (int slot = 0; slot < game.table.ActiveCount(group); ++slot)
            consider({group, slot});
    consider(model::Waste());
    return overlaps;
}

void TableInput::Drop(QPoint point) {
    const QRect dragged(point - grabOffset_ + heldCardOffset_, images_.Size());
    const std::vector<engine::DropOverlap> overlaps = Overlaps(dragged);
    const PileRef source = *held_->source;
    table_.ShowRealTable(false);
    const bool moved = engine::DropAt(session_.Command(), held_->card, overlaps);
    table_.EndDragImage();
    if (!moved)
        table_.RedrawPile(source);
}

void TableInput::ReturnHeld() {
    table_.ShowRealTable(true);
    table_.EndDragImage();
}

void TableInput::DoubleClickAt(QPoint point) {
    if (host_.Paused() || !host_.GameRunning() || session_.Command().PlayState() != model::PlayState::Normal)
        return;
    if (held_) {
        ReturnHeld();
        held_.reset();
    }
    const ui::HitResult hit = Hit(point, false);
    if (!hit.pile || hit.card <= 0 || *hit.pile == model::Stock())
        return;
    const model::StatusRecord& status = session_.Game().status;
    const TargetKinds kinds{status.IsExactlyYes(model::Status::DoubleClickToFoundations),
                            status.IsExactlyYes(model::Status::DoubleClickToTableaus), false};
    if (kinds.Any())
        SendToTarget(hit.card, *hit.pile, kinds);
    host_.AfterMove();
}

void TableInput::PressStockKey() {
    const ui::TableView view = ui::ViewOf(session_.Game());
    if (!ui::IsOnTable(view, model::Stock()))
        return;
    const ui::Rect rect = ui::CardRect(view, model::Stock(), 0);
    const QPoint inside(rect.left + 1, rect.top + 1);
    PressAt(Qt::LeftButton, Qt::NoModifier, inside);
    ReleaseAt(Qt::LeftButton, inside);
}

void TableInput::MoveKeyboardFocus(ui::FocusStep step) {
    const model::GameContext& game = session_.Game();
    const ui::TableView view = ui::ViewOf(game);
    const std::vector<PileRef> piles = model::PilesInUse(game.rules, game.table);
    if (piles.empty())
        return;
    const std::optional<PileRef> marked = table_.FocusPile();
    PileRef next = piles.front();
    if (marked && ui::IsOnTable(view, *marked))
        next = ui::NextFocusPile(view, piles, *marked, step);
    else if (ui::IsOnTable(view, model::Tableau(0)))
        next = model::Tableau(0);
    table_.SetFocusPile(next);
}

void TableInput::PlayKeyboardPile() {
    const std::optional<PileRef> marked = table_.FocusPile();
    if (!marked || held_)
        return;
    const model::GameContext& game = session_.Game();
    if (*marked == model::Stock()) {
        PressStockKey();
        return;
    }
    const model::CardCode top = game.table.piles.Top(*marked);
    if (top <= 0)
        return;
    if (game.table.IsFaceDown(top)) {
        const ui::Rect card = ui::FocusRect(ui::ViewOf(game), *marked);
        const QPoint inside(card.left + 1, card.top + 1);
        PressAt(Qt::LeftButton, Qt::NoModifier, inside);
        ReleaseAt(Qt::LeftButton, inside);
        return;
    }
    SendToTarget(top, *marked, {true, true, false});
    host_.AfterMove();
}

bool TableInput::SendToTarget(model::CardCode card, PileRef pile, TargetKinds kinds) {
    const model::GameContext& game = session_.Game();
    if (game.table.IsFaceDown(card) || pile == model::Stock())
        return false;
    // A click on any card of a finished suit sends the whole suit home.
    if (kinds.foundations)
        card = engine::CompleteRunHolding(game, card).value_or(card);
    const auto held = engine::CanPickUp(game, card);
    if (!held)
        return false;
    const int state = session_.Command().PlayState();
    if (state == model::PlayState::HintDisplay || state == model::PlayState::Demonstration)
        kinds = {true, true, true};
    if (!kinds.Any())
        return false;
    return FindTargetFor(card, pile, held->IsSingle(), kinds);
}

bool TableInput::FindTargetFor(model::CardCode card, PileRef source, bool single, TargetKinds kinds) {
    engine::CommandContext& command = session_.Command();
    const model::GameContext& game = session_.Game();
    const ui::TableView view = ui::ViewOf(game);
    std::vector<PileRef> order;
    const int foundationLimit = game.rules.Get(Row::AutoplayFoundationLimit);
    const bool foundationsOpen = foundationLimit == 0 || foundationLimit == BegunFoundationsOnly;
    const bool takesCards = single || engine::FoundationsTakeCompleteRuns(game);
    if (kinds.foundations && takesCards && foundationsOpen) {
        for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Foundation); ++slot) {
            const PileRef foundation = model::Foundation(slot);
            if (!ui::IsOnTable(view, foundation))
                continue;
            if (foundationLimit == BegunFoundationsOnly && game.table.piles.Empty(foundation))
                continue;
            order.push_back(foundation);
        }
    }
    if (kinds.tableau) {
        for (bool wantEmpty : {false, true})
            for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Tableau); ++slot) {
                const PileRef tableau = model::Tableau(slot);
                if (tableau != source && game.table.piles.Empty(tableau) == wantEmpty &&
                    ui::IsOnTable(view, tableau))
                    order.push_back(tableau);
            }
    }
    if (kinds.reserves && single)
        for (int slot = 0; slot < game.table.ActiveCount(PileGroup::Reserve); ++slot)
            if (model::Reserve(slot) != source)
                order.push_back(model::Reserve(slot));
    if (kinds.tableau && ui::IsOnTable(view, model::Waste()) && source != model::Waste())
        order.push_back(model::Waste());
    for (PileRef target : order)
        if (engine::TryDropOn(command, card, target))
            return true;
    return false;
}

} // namespace cw::gui
