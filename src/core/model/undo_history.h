#pragma once

#include <algorithm>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/piles.h"
#include "model/rule_table.h"
#include "model/table.h"

namespace cw::model {

// What a step did besides changing the table, so that undo and redo can reverse it.
namespace UndoEvent {
inline constexpr int None = 0;
inline constexpr int Kept = 1;                 // logged, no effect
inline constexpr int RunningCounterRaised = 2; // the running counter rose by one
inline constexpr int NewPass = 3;              // a new pass through the stock began
inline constexpr int GameFlagSet = 4;          // state word 1 became 1
// Our own codes: PassesBegun + n when n passes began in one step (a sowing that passed over empty
// piles), so that one undo takes them all back.
inline constexpr int PassesBegun = 100;
inline constexpr int MostPassesBegun = 99;
} // namespace UndoEvent

// How many new passes the event says its step began: 1 for NewPass, n for PassesBegun + n.
constexpr int PassesBegunBy(int event) {
    if (event == UndoEvent::NewPass)
        return 1;
    if (event > UndoEvent::PassesBegun && event <= UndoEvent::PassesBegun + UndoEvent::MostPassesBegun)
        return event - UndoEvent::PassesBegun;
    return 0;
}
// The event of a step that began `passes` passes (at least one).
constexpr int PassesEvent(int passes) {
    return passes <= 1 ? UndoEvent::NewPass
                       : UndoEvent::PassesBegun + std::min(passes, UndoEvent::MostPassesBegun);
}

// The whole table as it was before one change, and the event the change logged.
struct StepSnapshot {
    Piles piles;
    FaceFlags faces;
    int event = UndoEvent::None;
    friend bool operator==(const StepSnapshot&, const StepSnapshot&) = default;
};

// One side of the history, oldest step first; each step carries its own log entry.
using StepStack = std::vector<StepSnapshot>;

struct UndoHistory {
    StepStack undo;
    StepStack redo;
    // Off in searches, which keep positions themselves and would only throw the steps away.
    bool recordSteps = true;

    int CountUndoEvents(int event) const;
    bool UndoLogHas(int event) const { return CountUndoEvents(event) > 0; }
    void Clear() {
        undo.clear();
        redo.clear();
    }
};

// Game kinds whose foundation 1 is kept out of snapshots: it is recorded, and so restored, empty.
bool SnapshotSkipsFoundationOne(const RuleTable& rules);

StepSnapshot CaptureStep(const Table& table, const RuleTable& rules);
// Every pile takes the snapshot's cards; only the cards in the snapshot get their faces back.
void RestoreStep(Table& table, const StepSnapshot& step);

// Text forms used by saved games and bookmarks: per card the three-digit code and the face flag
// ("0401"); an empty position is "0000".
std::string SnapshotPileText(const StepSnapshot& step, PileRef pile);
std::vector<std::string> SnapshotTexts(const StepSnapshot& step); // 75 texts in the flat pile order

struct TextCard {
    CardCode code;
    bool faceUp;
};
// Nothing when a group is not a code 0-212 followed by "0" or "1"; characters after the last
// complete group are ignored.
std::optional<std::vector<TextCard>> ParseSnapshotPileText(std::string_view text);
// The snapshot of 75 pile texts; nothing when a text is damaged or a card appears twice.
std::optional<StepSnapshot> StepFromTexts(std::span<const std::string> texts);
// Puts one pile back from its text; false (and nothing changed) when the text is damaged.
bool RestorePileFromText(Table& table, PileRef pile, std::string_view text);

// The log as one line: an entry per step, each closed by ",", empty or a three-digit code.
std::string LogText(const StepStack& steps);
// The entries of a log line; nothing when an entry is neither empty nor a number of three digits.
std::optional<std::vector<int>> ParseLogText(std::string_view text);

} // namespace cw::model
