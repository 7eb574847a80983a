#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/command_context.h"
#include "platform/random_source.h"
#include "records/series_list.h"
#include "records/series_progress.h"
#include "records/settings.h"

// Playing a series: its games one after another, each recorded in the series in progress, and its
// total entered in the series hi-score list at the end.
namespace cw::session {

namespace SeriesPlayText {
inline constexpr std::string_view QuitQuestion = "Quit this Series?";
inline constexpr std::string_view InProgressTitle = "Series in progress: ";
inline constexpr std::string_view Unfinished = "The current series is unfinished.";
inline constexpr std::string_view QuitOrContinue =
    "Do you want to quit it or continue with the next series game?";
inline constexpr std::string_view NextGame = "&Next game";
inline constexpr std::string_view QuitSeries = "Quit series";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view EmptySeries = "This Series holds no game.";
inline constexpr std::string_view UnknownSeries = "This Series no longer exists.";
inline constexpr std::string_view MissingGames =
    "This Series cannot be played yet: these games are not among the games: ";
} // namespace SeriesPlayText

// The player's answer to the "Series in progress" dialog.
enum class SeriesChoice { NextGame, QuitSeries, Cancel };

// What the window around the series does.
struct SeriesEvents {
    std::function<void()> changed;                 // the display and the commands follow
    std::function<void(bool reopenManager)> ended; // the series is over
    std::function<SeriesChoice(const std::string& title)> askInProgress; // Cancel when empty
    std::function<void(int number, int rank)> hiScoreEntered;            // the total made the list
    // Runs a step once the game's end is done (the window's event loop); at once when empty.
    std::function<void(std::function<void()>)> later;
};

class SeriesPlay {
public:
    using WallClock = std::function<std::time_t()>;

    SeriesPlay(
        engine::CommandContext& context, records::SettingsFile& settings, platform::RandomSource& random,
        WallClock now = [] { return std::time(nullptr); });

    void SetEvents(SeriesEvents events) { events_ = std::move(events); }

    // Starts a series for the player: writes the series in progress and deals its first game. Why it
    // could not start, when it could not (a refused quit of the game in play says nothing).
    std::optional<std::string> StartSeries(int number, bool randomOrder, std::string_view player);
    // A game of the series ended (the lifecycle's hook): recorded, and a won game leads to the next.
    void RecordSeriesGame(bool won);
    // Moves on to the next game; a game in play is ended first (and counts as lost), after the
    // player confirms it unless that was done already.
    void NextSeriesGame(bool confirmed = false);
    // Ends the series and enters it in the hi-score list; false when the player kept it.
    bool QuitSeries(bool ask, bool reopenManager);

    // At start: with the held game back in play, the series it belongs to goes on; without it, a
    // series left behind is removed.
    void AfterStart(bool heldGameResumed);

    bool InProgress() const { return progress_.has_value(); }
    const std::optional<records::SeriesProgress>& Progress() const { return progress_; }
    std::string Name() const;
    // "Next game" is possible: a later game waits, or the game in play has ended.
    bool CanMoveOn() const;
    // The recorded scores plus the score of the game in play.
    long long TotalScore() const;
    // The game kind's best possible score: its puzzle target, or four points a card.
    static long long MaxScore(const model::RuleTable& rules);

private:
    bool StartGameAt(int position);
    void Save();
    void Changed();
    void EnterHiScore(const records::SeriesTotals& totals);
    void AfterGame(std::function<void()> step);

    engine::CommandContext& context_;
    records::SettingsFile& settings_;
    platform::RandomSource& random_;
    WallClock now_;
    SeriesEvents events_;
    std::optional<records::SeriesProgress> progress_;
    std::string name_;
    bool quitting_ = false; // the game in play ends on the way out of the series
};

// The game list of a series, drawn in random order when asked.
std::vector<int> SeriesOrder(std::vector<int> games, bool randomOrder, platform::RandomSource& random);

} // namespace cw::session
