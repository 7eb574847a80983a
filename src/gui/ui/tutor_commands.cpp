#include "ui/tutor_commands.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "engine/position_state.h"
#include "ui/card_fanning.h"
#include "ui/hint_arrow.h"
#include "ui/solver_watch.h"
#include "ui/table_view.h"

namespace cw::gui {

namespace {

QRect ToQRect(const ui::Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QRect TopCardRect(const model::GameContext& game, model::PileRef pile) {
    const int size = game.table.piles.Size(pile);
    return ToQRect(ui::CardRect(ui::ViewOf(game), pile, std::max(0, size - 1)));
}

QRect CardRectOf(const model::GameContext& game, model::CardCode card) {
    const auto pile = game.table.PileOf(card);
    if (!pile)
        return {};
    const auto cards = game.table.piles.Cards(*pile);
    const auto at = std::find(cards.begin(), cards.end(), card) - cards.begin();
    return ToQRect(ui::CardRect(ui::ViewOf(game), *pile, static_cast<int>(at)));
}

bool IsInput(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
}

} // namespace

TutorCommands::TutorCommands(engine::CommandContext& context, SolverWatch& solver, QWidget& table,
                             QWidget& window, std::function<void()> refresh)
    : context_(context), solver_(solver), table_(table), window_(window), refresh_(std::move(refresh)),
      arrow_(new HintArrow(&table)) {
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(HintMilliseconds);
    connect(&hintTimer_, &QTimer::timeout, this, &TutorCommands::ClearHint);
    demoTimer_.setSingleShot(true);
    demoTimer_.setInterval(DemoStepMilliseconds);
    connect(&demoTimer_, &QTimer::timeout, this, &TutorCommands::DemoStep);
    // Taking moves back makes the suggestions made so far stale.
    context_.hooks.forgetTutorMemory = [this](engine::CommandContext&) { memory_.Clear(); };
}

TutorCommands::~TutorCommands() {
    context_.hooks.forgetTutorMemory = {};
    Listen(false);
}

std::optional<engine::PlayAction> TutorCommands::NextMove() {
    if (lineKey_ == engine::PositionKey(context_.game) && lineAt_ < line_.size())
        return line_[lineAt_];
    lineKey_.reset();
    const solver::SolveResult* result = solver_.WaitForResult(SolverWaitMilliseconds);
    if (result && result->verdict == solver::Verdict::Winnable && !result->line.empty()) {
        line_ = result->line;
        lineAt_ = 0;
        lineKey_ = engine::PositionKey(context_.game);
        return line_.front();
    }
    return engine::TutorMove(context_, memory_);
}

void TutorCommands::ShowMove() {
    StopDemo();
    ClearHint();
    if (!context_.flags.inProgress)
        return;
    const std::optional<engine::PlayAction> move = NextMove();
    lineKey_.reset();
    if (!move) {
        memory_.Clear();
        context_.host.Tell(engine::MessageKind::Information, NoMoveText.toStdString(), "");
        return;
    }
    ShowHint(*move);
}

void TutorCommands::ShowHint(const engine::PlayAction& action) {
    const model::GameContext& game = context_.game;
    hint_ = action;
    if (action.IsMove()) {
        const QRect card = CardRectOf(game, action.card);
        arrow_->ShowArrow(card, QRectF(card).center(), QRectF(TopCardRect(game, *action.target)).center());
    } else {
        // The stock or a face-down card: pointed at from two and a half cards to its side.
        const QRect spot =
            action.IsStockClick() ? TopCardRect(game, model::Stock()) : CardRectOf(game, action.card);
        const int reach = spot.width() * 5 / 2;
        const qreal fromX = spot.left() >= reach ? spot.left() - reach : spot.right() + reach;
        arrow_->ShowArrow(spot, QPointF(fromX, spot.center().y()), QRectF(spot).center());
    }
    hintTimer_.start();
    Listen(true);
}

void TutorCommands::ClearHint() {
    hintTimer_.stop();
    hint_.reset();
    arrow_->hide();
    if (!demoRunning_)
        Listen(false);
}

void TutorCommands::StartDemo() {
    ClearHint();
    if (demoRunning_ || !context_.flags.inProgress)
        return;
    demoRunning_ = true;
    Listen(true);
    demoTimer_.start();
}

void TutorCommands::StopDemo() {
    if (!demoRunning_)
        return;
    demoRunning_ = false;
    demoTimer_.stop();
    lineKey_.reset();
    Listen(false);
    Q_EMIT DemoEnded();
}

void TutorCommands::DemoStep() {
    if (!demoRunning_)
        return;
    if (!context_.flags.inProgress) {
        StopDemo();
        return;
    }
    const std::optional<engine::PlayAction> move = NextMove();
    if (!demoRunning_) // stopped while the solver was waited for
        return;
    const bool followsLine = lineKey_.has_value();
    if (!move || !engine::Perform(context_, *move)) {
        StopDemo();
        if (context_.flags.inProgress)
            context_.host.Tell(engine::MessageKind::Information, DemoEndText.toStdString(), "");
        return;
    }
    if (followsLine) {
        ++lineAt_;
        lineKey_ = engine::PositionKey(context_.game);
    }
    refresh_();
    if (demoRunning_ && context_.flags.inProgress)
        demoTimer_.start();
    else
        StopDemo();
}

void TutorCommands::Listen(bool on) {
    if (on == listening_)
        return;
    listening_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TutorCommands::InWindow(QObject* object) const {
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == &window_;
}

bool TutorCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((swallowRelease_ && type == QEvent::MouseButtonRelease) ||
        (swallowKey_ && type == QEvent::KeyPress)) {
        swallowRelease_ = swallowKey_ = false;
        Listen(hint_.has_value());
        return true;
    }
    if (!IsInput(type) || !InWindow(watched))
        return false;
    if (demoRunning_) {
        // The input that stops the demonstration does nothing else.
        StopDemo();
        swallowRelease_ = type != QEvent::KeyPress && type != QEvent::ShortcutOverride;
        swallowKey_ = type == QEvent::ShortcutOverride;
        Listen(swallowRelease_ || swallowKey_);
        return true;
    }
    // A hint goes at the next input, which is then handled as usual.
    ClearHint();
    return false;
}

} // namespace cw::gui
