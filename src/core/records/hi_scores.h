#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/status_record.h"
#include "records/fixed_text.h"
#include "records/record_error.h"
#include "records/record_folder.h"

namespace cw::records {

enum class HiScoreKind { Game, Series };

// Which list: a game kind's (file Stat_scr.dat) or a series' (Series_scr.dat).
struct HiScoreListId {
    HiScoreKind kind = HiScoreKind::Game;
    int code = 0;                 // game code or series number
    std::string keyPrefix = "01"; // the scoring method for games, the series' own prefix for series
};

inline constexpr int HiScoreListLength = 20;
inline constexpr size_t HiScoreEntryWidth = 85;

// One place of a list. An empty place has no score.
struct HiScoreEntry {
    std::optional<long long> score;
    std::optional<long long> seconds;
    std::string date;       // "yyyymmdd" as written
    std::string timeOfDay;  // "hh:mm:ss" as written
    std::string player;     // Latin-1, trailing blanks removed
    std::string gameNumber; // the game number, or "Y"/"N" in a series list; trailing blanks removed
    bool won = false;
    std::string text; // the entry as it stands in the file, 85 characters

    bool IsEmpty() const {
        return TrimBlanks(std::string_view(text).substr(0, text.size() > 2 ? text.size() - 2 : 0)).empty();
    }
};

// What a new result brings to a list.
struct NewHiScore {
    std::string player; // Latin-1
    long long score = 0;
    long long seconds = 0;
    LocalDateTime ended;
    std::string gameNumber; // the game number; for a series "Y" or "N"
    bool won = false;
};

// What the default entries of an untouched list are made from.
struct DefaultListBasis {
    int deckSize = 52;   // game lists
    int seriesGames = 0; // series lists
    LocalDateTime now;
};

HiScoreEntry MakeHiScoreEntry(const NewHiScore& result);
HiScoreEntry ParseHiScoreEntry(std::string_view value);
HiScoreEntry EmptyHiScoreEntry();
std::vector<HiScoreEntry> DefaultHiScores(HiScoreKind kind, const DefaultListBasis& basis);

// The 20 entries of a list. A list never written is given its default entries, unless all scores
// were once cleared; the defaults are stored when statistics are enabled.
model::Result<std::vector<HiScoreEntry>> ReadHiScores(const RecordFolder& folder, const HiScoreListId& list,
                                                      const DefaultListBasis& basis, bool statisticsEnabled,
                                                      Notices& notices);

// Enters a result: its 0-based place, or -1 when it has none. For a game list the player's best
// result in the overall score follows as well.
int RecordHiScore(const RecordFolder& folder, const HiScoreListId& list, const DefaultListBasis& basis,
                  const NewHiScore& result, Notices& notices);

// Removes the entries of one player (or all players) from one game's list (or every game's).
// Clearing everything for everyone starts the file afresh, marked so that lists stay empty, and
// removes the overall scores.
void ClearHiScores(const RecordFolder& folder, std::optional<int> gameCode,
                   const std::optional<std::string>& player, Notices& notices);
// Removes a game's list entirely (its game kind was deleted).
void DeleteHiScores(const RecordFolder& folder, int gameCode, Notices& notices);
// Starts the series lists afresh, marked so that they stay empty.
RecordProblem ClearSeriesHiScores(const RecordFolder& folder);

// One row of the "Hi-Scores" dialog; cells whose number does not read stay empty.
struct HiScoreRow {
    std::string rank; // "01".."20"
    std::string player;
    std::string score;
    std::string time; // h:mm:ss
    std::string result;
    std::optional<LocalDateTime> date; // shown in the short date format of the locale
    std::string gameNumber;            // its first 13 characters
};
std::vector<HiScoreRow> HiScoreRows(const std::vector<HiScoreEntry>& entries);

std::string HiScoresCaption(std::string_view gameName);
std::string NewHiScoreTitle(std::string_view gameName);
std::string NewSeriesHiScoreTitle(std::string_view seriesName);

// The sound of the dialog and the setting that allows it: a new entry plays "Scores", viewing
// plays "Hi-Scor".
struct HiScoreSound {
    std::string_view name;
    model::StatusField setting;
};
HiScoreSound HiScoresDialogSound(bool newEntry);

} // namespace cw::records
