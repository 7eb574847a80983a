#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_error.h"
#include "records/record_folder.h"

// The series in progress: Series_e01.dat of the data folder, rewritten safely at every change so
// that a program that stops at any moment leaves it whole.
namespace cw::records {

inline constexpr std::string_view SeriesInProgressFile = "Series_e01.dat";

// One finished game of a series, as its score line holds it.
struct SeriesGameResult {
    long long seconds = 0;
    bool won = false;
    std::string scoringMethod = "01";
    long long score = 0;
    bool reachedMax = false; // the game kind's maximum score
};

struct SeriesProgress {
    int number = 0;
    std::string player;             // Latin-1
    int played = 1;                 // 1-based position of the game being played; past the end once all are
    std::vector<std::string> codes; // as listed: 3 digits for built-in series, 4 otherwise
    std::vector<std::string> scoreLines; // the value after "nnn=", empty until the game is recorded

    int GameCount() const { return static_cast<int>(codes.size()); }
    // The game code at a 1-based position; nothing past the end or where it does not read.
    std::optional<int> CodeAt(int position) const;
    std::optional<SeriesGameResult> ResultAt(int position) const;
};

SeriesProgress NewSeriesProgress(int number, std::string_view player, const std::vector<int>& games);

std::string SeriesScoreLine(const SeriesGameResult& result);
std::optional<SeriesGameResult> ParseSeriesScoreLine(std::string_view value);

std::string SerializeSeriesProgress(const SeriesProgress& progress);
// Unreadable counts read as 0.
SeriesProgress ParseSeriesProgress(std::string_view bytes);

// The sums over the score lines: an empty line counts as a lost game of no score and no time.
struct SeriesTotals {
    long long score = 0;
    long long seconds = 0;
    bool allWon = true;
    bool allMax = true;
};
SeriesTotals TotalsOf(const SeriesProgress& progress);

// Nothing when no series is in progress.
model::Result<std::optional<SeriesProgress>> ReadSeriesProgress(const RecordFolder& folder);
RecordProblem WriteSeriesProgress(const RecordFolder& folder, const SeriesProgress& progress);
RecordProblem RemoveSeriesProgress(const RecordFolder& folder);

} // namespace cw::records
