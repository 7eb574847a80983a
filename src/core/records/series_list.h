#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_error.h"
#include "records/record_folder.h"

// The series of games: the nine built in and the player's own, kept in Series.dat of the data folder.
namespace cw::records {

inline constexpr std::string_view SeriesDefinitionsFile = "Series.dat";

inline constexpr int FirstUserSeries = 5000;
inline constexpr int LastUserSeries = 9999;
inline constexpr size_t SeriesNameLimit = 50;

namespace SeriesText {
inline constexpr std::string_view EmptyName = "Please enter at least 1 character.";
inline constexpr std::string_view NoGames = "You haven't selected any game.";
inline constexpr std::string_view NameTaken = "This Series name already exists.";
inline constexpr std::string_view NameTooLong = "The Series name may hold at most 50 characters.";
inline constexpr std::string_view NameCharacters =
    "The Series name may not hold control characters or characters outside the Latin-1 set.";
inline constexpr std::string_view NoFreeNumber =
    "No more Series can be made: all the numbers from 5000 to 9999 are in use. Delete a Series first.";
inline constexpr std::string_view DeleteQuestion = "Are you sure you want to delete this Series:\r";
} // namespace SeriesText

struct SeriesDefinition {
    int number = 0;
    std::string name;     // in titles and hi-scores (Latin-1)
    std::string treeName; // in the manager's tree
    std::vector<int> games;
    bool builtIn = false;
};

const std::vector<SeriesDefinition>& BuiltInSeries();

// The blocks of Series.dat; unreadable blocks are left out.
std::vector<SeriesDefinition> ParseUserSeries(std::string_view bytes);
std::string SerializeUserSeries(const std::vector<SeriesDefinition>& series);

// The player's series, in file order; a missing file holds none.
model::Result<std::vector<SeriesDefinition>> ReadUserSeries(const RecordFolder& folder);
// A series by number, built in or the player's.
std::optional<SeriesDefinition> FindSeries(const RecordFolder& folder, int number);

// Why a name cannot be given to a series (its own number is left out of the comparison); nothing
// when it can. The name is Latin-1, blanks around it already removed.
std::optional<std::string> CheckSeriesName(std::string_view name,
                                           const std::vector<SeriesDefinition>& userSeries,
                                           std::optional<int> ownNumber);

// The lowest number no series uses; nothing when all are used.
std::optional<int> FreeSeriesNumber(const std::vector<SeriesDefinition>& userSeries);

// Adds a series of the player's: its number, or why it was refused (nothing written then).
model::Result<int> AddUserSeries(const RecordFolder& folder, std::string_view name,
                                 const std::vector<int>& games);
// Gives a series of the player's a new name; its number and games stay.
RecordProblem RenameUserSeries(const RecordFolder& folder, int number, std::string_view name);
// Removes a series of the player's and its hi-score list, so that a later series given the same
// number starts with a list of its own.
RecordProblem DeleteUserSeries(const RecordFolder& folder, int number);

} // namespace cw::records
