#include "ui/qt_host.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "ui/sound_player.h"

namespace cw::gui {

namespace {

constexpr const char* ProductName = "Cardwise 2003";

QMessageBox::Icon IconOf(engine::MessageKind kind) {
    switch (kind) {
    case engine::MessageKind::Information:
        return QMessageBox::Information;
    case engine::MessageKind::Warning:
        return QMessageBox::Warning;
    case engine::MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::Information;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    engine::Answer answer;
};

std::vector<ButtonChoice> ChoicesOf(engine::Buttons buttons) {
    using engine::Answer;
    switch (buttons) {
    case engine::Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case engine::Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case engine::Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes},
                {QMessageBox::No, Answer::No},
                {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {};
}

} // namespace

QString DisplayText(std::string_view text) {
    QString shown = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

QString QtFileFilter(const QString& filter) {
    return filter.section('|', 0, 0);
}

QtHost::QtHost()
    : heldInput_(std::make_unique<HeldInput>([this] {
          if (window_)
              window_->FinishAnimations();
      })) {}

QtHost::~QtHost() = default;

QWidget* QtHost::Parent() const {
    return window_ ? window_->DialogParent() : nullptr;
}

void QtHost::Tell(engine::MessageKind kind, std::string_view text, std::string_view title) {
    told_.emplace_back(text);
    if (automatic_)
        return;
    QMessageBox box(IconOf(kind), title.empty() ? QString(ProductName) : DisplayText(title),
                    DisplayText(text), QMessageBox::Ok, Parent());
    box.exec();
}

engine::Answer QtHost::Ask(engine::MessageKind kind, std::string_view text, engine::Buttons buttons) {
    told_.emplace_back(text);
    if (automatic_) {
        if (answers_.empty())
            return automaticAnswer_;
        const engine::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    const auto choices = ChoicesOf(buttons);
    QMessageBox box(IconOf(kind), ProductName, DisplayText(text), QMessageBox::NoButton, Parent());
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonChoice& choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    return choices.back().answer;
}

std::optional<QString> QtHost::AskFileName(const FileQuestion& question) {
    fileQuestions_.push_back(question);
    if (automatic_) {
        const QString name = fileNames_.empty() ? QString() : fileNames_.front();
        if (!fileNames_.empty())
            fileNames_.pop_front();
        if (name.isNull())
            return std::nullopt;
        return name;
    }
    QFileDialog dialog(Parent(), question.title, question.folder, QtFileFilter(question.filter));
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The window asks about replacing a file itself, with its own text.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!question.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(question.defaultSuffix);
    if (!question.proposedName.isEmpty())
        dialog.selectFile(question.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

int QtHost::Choose(engine::MessageKind kind, const QString& text, const QString& note,
                   const QStringList& buttons) {
    told_.push_back(text.toStdString());
    choicesOffered_.push_back(buttons);
    const int last = static_cast<int>(buttons.size()) - 1;
    if (automatic_) {
        if (choices_.empty())
            return last;
        const int choice = choices_.front();
        choices_.pop_front();
        return choice;
    }
    QMessageBox box(IconOf(kind), ProductName, text, QMessageBox::NoButton, Parent());
    box.setInformativeText(note);
    std::vector<QPushButton*> pushed;
    for (int i = 0; i <= last; ++i)
        pushed.push_back(
            box.addButton(buttons[i], i == last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    if (!pushed.empty())
        box.setEscapeButton(pushed.back());
    box.exec();
    for (int i = 0; i <= last; ++i)
        if (box.clickedButton() == pushed[static_cast<size_t>(i)])
            return i;
    return last;
}

int QtHost::RunDialog(QDialog& dialog) {
    if (!automatic_)
        return dialog.exec();
    if (!dialogHandler_)
        return QDialog::Rejected;
    dialog.show();
    QApplication::processEvents();
    const int result = dialogHandler_(dialog);
    dialog.hide();
    return result;
}

void QtHost::Beep() {
    QApplication::beep();
}

void QtHost::PlaySound(std::string_view name) {
    if (sounds_)
        sounds_->Play(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void QtHost::StopSound() {
    if (sounds_)
        sounds_->Stop();
}

void QtHost::Redraw(const engine::RedrawRequest& request) {
    if (window_)
        window_->RedrawRequested(request);
}

namespace {
constexpr int WaitSliceMilliseconds = 5;
} // namespace

// The screen keeps being drawn while the core waits, and cards in flight land before it goes on.
// A click or key meanwhile ends this wait and the ones that follow; it is handled afterwards.
void QtHost::Wait(std::chrono::milliseconds duration) {
    if (heldInput_->Hurrying())
        return;
    heldInput_->Catch(true);
    ++waitDepth_;
    QElapsedTimer timer;
    timer.start();
    while ((timer.elapsed() < duration.count() || (window_ && window_->AnimationRunning())) &&
           !heldInput_->Hurrying()) {
        QApplication::processEvents(QEventLoop::AllEvents, WaitSliceMilliseconds);
        // Flights keep their frame rate; a plain pause needs no haste.
        QThread::msleep(window_ && window_->AnimationRunning() ? 1 : WaitSliceMilliseconds);
    }
    --waitDepth_;
    heldInput_->Catch(false);
}

void QtHost::SetBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        QApplication::restoreOverrideCursor();
}

void QtHost::RunWinningAnimation() {
    if (window_ && !automatic_)
        window_->PlayWinningAnimation();
}

void QtHost::AnimateDeal() {
    if (window_)
        window_->AnimateDeal();
}

void QtHost::AnnounceHand(const engine::ScoredHand& hand) {
    if (window_)
        window_->AnnounceHand(hand);
}

void QtHost::ShowCribbageSquare(const engine::CribbageSquare& square) {
    if (window_)
        window_->ShowCribbageSquare(square);
}

void QtHost::ShowGameWon() {
    if (window_ && !automatic_)
        window_->ShowGameWonDialog();
}

} // namespace cw::gui
