#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/host.h"
#include "ui/held_input.h"

class QDialog;
class QWidget;

namespace cw::gui {

class SoundPlayer;

// What the core's redraw requests reach: the main window.
class IHostWindow {
public:
    virtual ~IHostWindow() = default;
    virtual void RedrawRequested(const engine::RedrawRequest& request) = 0;
    virtual void ShowGameWonDialog() = 0;
    virtual QWidget* DialogParent() = 0;
    // Cards in flight, which a wait of the core lets land first; finishing lands them at once.
    virtual bool AnimationRunning() const { return false; }
    virtual void FinishAnimations() {}
    virtual void AnimateDeal() {}
    virtual void PlayWinningAnimation() {}
    virtual void AnnounceHand(const engine::ScoredHand&) {}
    virtual void ShowCribbageSquare(const engine::CribbageSquare&) {}
};

// A file the player names in the platform's save or open dialog.
struct FileQuestion {
    bool save = false;
    QString title;
    QString folder;
    QString proposedName;  // save only
    QString filter;        // in the program's form: "Cardwise Game (*.gam)|*.gam"
    QString defaultSuffix; // save only: "gam"
};

// The core's way to the player, in Qt: message boxes, the beep, the busy cursor, redraws.
class QtHost final : public engine::IHost {
public:
    QtHost();
    ~QtHost() override;

    void Attach(IHostWindow* window) { window_ = window; }
    // Where the sounds go; none: silence.
    void SetSoundPlayer(SoundPlayer* player) { sounds_ = player; }
    SoundPlayer* Sounds() const { return sounds_; }

    void Tell(engine::MessageKind kind, std::string_view text, std::string_view title) override;
    engine::Answer Ask(engine::MessageKind kind, std::string_view text, engine::Buttons buttons) override;
    void Beep() override;
    void PlaySound(std::string_view name) override;
    void StopSound() override;
    void Redraw(const engine::RedrawRequest& request) override;
    void Wait(std::chrono::milliseconds duration) override;
    void SetBusy(bool busy) override;
    void RunWinningAnimation() override;
    void ShowGameWon() override;
    void AnimateDeal() override;
    void AnnounceHand(const engine::ScoredHand& hand) override;
    void ShowCribbageSquare(const engine::CribbageSquare& square) override;
    // Whether the core is in the middle of a visual sequence (it waits between its steps).
    bool InWait() const { return waitDepth_ > 0; }

    // The window's own questions, through the same seam as the core's.
    // The file chosen; nothing when the player cancels.
    std::optional<QString> AskFileName(const FileQuestion& question);
    // A question whose buttons have captions of their own: the index of the button chosen; Escape
    // or closing the box chooses the last one.
    int Choose(engine::MessageKind kind, const QString& text, const QString& note,
               const QStringList& buttons);
    // Runs a modal dialog and gives its result.
    int RunDialog(QDialog& dialog);

    // Tests answer questions and swallow messages without a modal box.
    void SetAutomaticAnswers(bool on, engine::Answer answer = engine::Answer::Ok) {
        automatic_ = on;
        automaticAnswer_ = answer;
    }
    bool Automatic() const { return automatic_; }
    const std::vector<std::string>& ToldTexts() const { return told_; }
    // With automatic answers: the next answers, in order; when none is queued a question gets the
    // automatic answer, a file question is cancelled and a choice takes the last button.
    void QueueAnswer(engine::Answer answer) { answers_.push_back(answer); }
    // A null name cancels the file dialog.
    void QueueFileName(const QString& name) { fileNames_.push_back(name); }
    void QueueChoice(int index) { choices_.push_back(index); }
    // With automatic answers a dialog is shown (not modally) to the handler, whose result is the
    // dialog's; without one the dialog is rejected unseen.
    void SetDialogHandler(std::function<int(QDialog&)> handler) { dialogHandler_ = std::move(handler); }
    const std::vector<FileQuestion>& FileQuestions() const { return fileQuestions_; }
    const std::vector<QStringList>& ChoicesOffered() const { return choicesOffered_; }

private:
    QWidget* Parent() const;

    IHostWindow* window_ = nullptr;
    SoundPlayer* sounds_ = nullptr;
    std::unique_ptr<HeldInput> heldInput_;
    int busyDepth_ = 0;
    int waitDepth_ = 0;
    bool automatic_ = false;
    engine::Answer automaticAnswer_ = engine::Answer::Ok;
    std::vector<std::string> told_;
    std::deque<engine::Answer> answers_;
    std::deque<QString> fileNames_;
    std::deque<int> choices_;
    std::function<int(QDialog&)> dialogHandler_;
    std::vector<FileQuestion> fileQuestions_;
    std::vector<QStringList> choicesOffered_;
};

// The filter of the program's form ("Description (*.ext)|*.ext") as Qt's dialogs take it.
QString QtFileFilter(const QString& filter);

// Line breaks of the core's texts ("\r") as Qt shows them.
QString DisplayText(std::string_view text);

} // namespace cw::gui
