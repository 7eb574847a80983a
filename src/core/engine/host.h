#pragma once

#include <chrono>
#include <span>
#include <string_view>

#include "model/pile_ref.h"
#include "model/status_record.h"

namespace cw::engine {

struct CribbageSquare;

// A hand a scoring patience has just made, or, without a name, the total it leaves.
struct ScoredHand {
    std::string_view name;
    int points = 0;
    int total = 0;
    std::span<const model::PileRef> piles; // the line, to highlight
};

// How a message box looks.
enum class MessageKind { Information, Warning, Confirmation };
// The buttons a question offers.
enum class Buttons { OkCancel, YesNo, YesNoCancel };
// The button the player chose.
enum class Answer { Ok, Cancel, Yes, No };

// What the screen has to show again after the core changed something.
enum class RedrawKind {
    Pile,        // one pile (RedrawRequest::pile)
    Table,       // the whole table
    EmptyStock,  // the empty stock spot, with the redeal button when passes remain
    Moves,       // the moves label
    Score,       // the score label
    Clock,       // the time label
    StatusTexts, // the status bar and the pile information
    Commands,    // which menu and tool-bar commands are enabled
    CardCounter, // the card-counter window, when it is shown
};
struct RedrawRequest {
    RedrawKind kind = RedrawKind::Table;
    model::PileRef pile{};
    friend bool operator==(const RedrawRequest&, const RedrawRequest&) = default;
};

// The way the core reaches the player: the GUI implements it with windows and sounds, tests with a
// script (ScriptedHost). Nothing in the core talks to the screen any other way.
class IHost {
public:
    virtual ~IHost() = default;

    // A message box with an OK button.
    virtual void Tell(MessageKind kind, std::string_view text, std::string_view title) = 0;
    // A message box that asks; the answer is one of the buttons offered.
    virtual Answer Ask(MessageKind kind, std::string_view text, Buttons buttons) = 0;
    // The platform's default beep: a refused undo, redo or command.
    virtual void Beep() = 0;
    virtual void PlaySound(std::string_view name) = 0;
    virtual void StopSound() = 0;
    virtual void Redraw(const RedrawRequest& request) = 0;
    // A pause in a visual sequence; the screen keeps being drawn meanwhile.
    virtual void Wait(std::chrono::milliseconds duration) = 0;
    // The hourglass cursor while the core works.
    virtual void SetBusy(bool busy) = 0;
    // The end of a won game: the winning animation, then (outside a series) the "Game won" dialog.
    virtual void RunWinningAnimation() = 0;
    virtual void ShowGameWon() = 0;
    // The opening deal shown card by card, when the options ask for it; a host without a screen
    // has nothing to show.
    virtual void AnimateDeal() {}
    // The scoring patiences: a hand announced in the information area, and the cribbage square's
    // score sheet, shown until the player closes it. A host without a screen has nothing to show.
    virtual void AnnounceHand(const ScoredHand&) {}
    virtual void ShowCribbageSquare(const CribbageSquare&) {}
};

// The hourglass for as long as it lives.
class BusyCursor {
public:
    explicit BusyCursor(IHost& host) : host_(host) { host_.SetBusy(true); }
    ~BusyCursor() { host_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    IHost& host_;
};

// Conveniences over IHost.
inline void Inform(IHost& host, std::string_view text, std::string_view title = {}) {
    host.Tell(MessageKind::Information, text, title);
}
inline void Warn(IHost& host, std::string_view text, std::string_view title = {}) {
    host.Tell(MessageKind::Warning, text, title);
}
// An OK/Cancel box of the given kind; true unless Cancel was chosen.
inline bool ConfirmOk(IHost& host, MessageKind kind, std::string_view text) {
    return host.Ask(kind, text, Buttons::OkCancel) != Answer::Cancel;
}
inline void RedrawPile(IHost& host, model::PileRef pile) {
    host.Redraw({RedrawKind::Pile, pile});
}
inline void Redraw(IHost& host, RedrawKind kind) {
    host.Redraw({kind, {}});
}

// Sounds play while the master switch is not "N" and the cue's own switch is "Y".
inline bool SoundIsOn(const model::StatusRecord& status, model::StatusField soundSwitch) {
    return !status.IsExactlyNo(model::Status::SoundsEnabled) && status.IsExactlyYes(soundSwitch);
}
inline void PlayCue(IHost& host, const model::StatusRecord& status, std::string_view name,
                    model::StatusField soundSwitch) {
    if (SoundIsOn(status, soundSwitch))
        host.PlaySound(name);
}
// Cues that hang on the master switch alone.
inline void PlayCue(IHost& host, const model::StatusRecord& status, std::string_view name) {
    if (!status.IsExactlyNo(model::Status::SoundsEnabled))
        host.PlaySound(name);
}

} // namespace cw::engine
