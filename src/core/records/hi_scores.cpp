#include "records/hi_scores.h"

#include <algorithm>
#include <array>
#include <set>

#include "records/overall_score.h"
#include "records/player_name.h"

namespace cw::records {

namespace Status = model::Status;

namespace {

constexpr int ScoreWidth = 6;
constexpr int SecondsWidth = 6;
constexpr size_t DateWidth = 8;
constexpr size_t TimeWidth = 8;
constexpr size_t GameNumberWidth = 15;
constexpr size_t ResultWidth = 4;
constexpr size_t ShownGameNumberWidth = 13;
constexpr int SectionCodeWidth = 4;
constexpr std::string_view EntryEnd = " x";
constexpr std::string_view WonText = "Won ";
constexpr std::string_view LostText = "Lost";

namespace Position {
constexpr size_t Score = 1;
constexpr size_t Seconds = 8;
constexpr size_t Date = 15;
constexpr size_t TimeOfDay = 24;
constexpr size_t Player = 33;
constexpr size_t GameNumber = 64;
constexpr size_t Result = 80;
} // namespace Position

// Ranking: a place without a readable score or time counts as the worst.
constexpr long long WorstScore = -999999;
constexpr long long WorstTime = 999999;

// Default lists.
constexpr int LargeDeck = 92;
constexpr long long LargeDeckFirstScore = 52;
constexpr long long LowFirstScore = 30;
constexpr long long UpperStep = 3;
constexpr long long LowUpperStep = 2;
constexpr int LastUpperRank = 13;
constexpr long long SeriesScorePerGame = 52;
constexpr long long SeriesUpperStep = 20;
constexpr long long SeriesLowerStep = 5;
constexpr long long LowestDefaultScore = 1;
constexpr long long DefaultSecondsPerPoint = 5;
constexpr std::string_view DefaultGameNumber = "000000000000000";
constexpr std::string_view DefaultSeriesMark = "N";
constexpr std::string_view DefaultNamePrefix = "* ";
constexpr std::array<std::string_view, HiScoreListLength> DefaultNames = {
    "Lucky Lou",   "Patience Pat",  "Clever Clara", "Sly Sam",     "Quick Quentin",
    "Steady Stan", "Daring Dora",   "Wise Wilma",   "Bold Bertie", "Calm Carla",
    "Merry Max",   "Sharp Shirley", "Gentle Gus",   "Brave Bella", "Jolly Joe",
    "Keen Kitty",  "Nimble Ned",    "Plucky Polly", "Tidy Tom",    "Witty Wanda",
};

// File sections and markers.
constexpr std::string_view VersionSection = "Version";
constexpr std::string_view VersionKey = "Version";
constexpr std::string_view CurrentVersion = "0300";
constexpr std::string_view ClearedSection = "Clear scores";
constexpr std::string_view ClearedKey = "Cleared";
constexpr std::string_view Yes = "Y";
constexpr std::string_view StandardScoringMethod = "01";

std::string_view FileOf(HiScoreKind kind) {
    return kind == HiScoreKind::Game ? RecordFile::HiScores : RecordFile::SeriesHiScores;
}

std::string SectionOf(int code) {
    return NumberField(code, SectionCodeWidth);
}

std::string RankKey(std::string_view prefix, int rank) {
    return std::string(prefix) + "-" + NumberField(rank, 2);
}

// Every entry the same width, closed by " x". Built in one string: lists are read, made and
// written twenty entries at a time.
std::string Normalized(std::string_view value) {
    const size_t body = HiScoreEntryWidth - EntryEnd.size();
    if (value.size() >= HiScoreEntryWidth && value.substr(body, EntryEnd.size()) == EntryEnd)
        value = value.substr(0, body);
    std::string out;
    out.reserve(HiScoreEntryWidth);
    out.append(value.substr(0, body));
    out.resize(body, ' ');
    out.append(EntryEnd);
    return out;
}

// The text cut or padded to the width, control characters shown as blanks, and a blank after.
void AppendField(std::string& out, std::string_view text, size_t width) {
    text = text.substr(0, width);
    for (const char c : text)
        out += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    out.append(width - text.size(), ' ');
    out += ' ';
}

long long RankingScore(const HiScoreEntry& entry) {
    return entry.score.value_or(WorstScore);
}
long long RankingTime(const HiScoreEntry& entry) {
    return entry.seconds.value_or(WorstTime);
}

std::vector<long long> DefaultScores(HiScoreKind kind, const DefaultListBasis& basis) {
    long long score = 0;
    long long upperStep = 0;
    long long lowerStep = 0;
    if (kind == HiScoreKind::Game) {
        score = basis.deckSize >= LargeDeck ? LargeDeckFirstScore : basis.deckSize / 2;
        upperStep = score < LowFirstScore ? LowUpperStep : UpperStep;
        lowerStep = upperStep - 1;
    } else {
        score = basis.seriesGames * SeriesScorePerGame;
        upperStep = SeriesUpperStep;
        lowerStep = SeriesLowerStep;
    }
    std::vector<long long> scores;
    for (int rank = 1; rank <= HiScoreListLength; ++rank) {
        if (rank > 1)
            score -= rank <= LastUpperRank ? upperStep : lowerStep;
        scores.push_back(std::max(score, LowestDefaultScore));
    }
    return scores;
}

KeyFile FreshHiScoreFile(bool cleared) {
    KeyFile file;
    const KeyLine version{std::string(VersionKey), std::string(CurrentVersion)};
    file.AppendSection(VersionSection, std::span(&version, 1));
    if (cleared) {
        const KeyLine mark{std::string(ClearedKey), std::string(Yes)};
        file.AppendSection(ClearedSection, std::span(&mark, 1));
    }
    return file;
}

bool WasCleared(const KeyFile& file) {
    return file.ReadKey(ClearedSection, ClearedKey) == std::string(Yes);
}

std::vector<HiScoreEntry> ReadEntries(const KeyFile& file, const std::string& section,
                                      std::string_view prefix) {
    std::array<std::string, HiScoreListLength> keys;
    std::array<std::string_view, HiScoreListLength> keyViews;
    for (size_t rank = 0; rank < keys.size(); ++rank) {
        keys[rank] = RankKey(prefix, static_cast<int>(rank + 1));
        keyViews[rank] = keys[rank];
    }
    std::array<std::string_view, HiScoreListLength> values; // a missing place reads as an empty one
    file.ReadKeys(section, keyViews, values);
    std::vector<HiScoreEntry> entries;
    entries.reserve(HiScoreListLength);
    for (const std::string_view value : values)
        entries.push_back(ParseHiScoreEntry(value));
    return entries;
}

void WriteEntries(KeyFile& file, const std::string& section, std::string_view prefix,
                  const std::vector<HiScoreEntry>& entries) {
    for (int rank = 1; rank <= HiScoreListLength; ++rank) {
        const auto index = static_cast<size_t>(rank - 1);
        file.WriteKey(section, RankKey(prefix, rank),
                      index < entries.size() ? entries[index].text : EmptyHiScoreEntry().text);
    }
}

struct LoadedList {
    KeyFile file;
    std::vector<HiScoreEntry> entries;
    bool defaultsProduced = false;
};

model::Result<LoadedList> LoadList(const RecordFolder& folder, const HiScoreListId& list,
                                   const DefaultListBasis& basis) {
    model::Result<KeyFile> loaded = folder.LoadKeyFile(FileOf(list.kind));
    if (!loaded)
        return loaded.Failure();
    LoadedList result{loaded->Empty() ? FreshHiScoreFile(false) : std::move(*loaded), {}, false};
    const std::string section = SectionOf(list.code);
    if (result.file.HasSection(section)) {
        result.entries = ReadEntries(result.file, section, list.keyPrefix);
    } else if (WasCleared(result.file)) {
        result.entries.assign(HiScoreListLength, EmptyHiScoreEntry());
    } else {
        result.entries = DefaultHiScores(list.kind, basis);
        result.defaultsProduced = true;
    }
    return result;
}

// The place a result takes: before the first entry with a lower score, or the same score in a
// longer time.
size_t PlaceFor(const std::vector<HiScoreEntry>& entries, const HiScoreEntry& entry) {
    const long long score = RankingScore(entry);
    const long long time = RankingTime(entry);
    for (size_t place = 0; place < entries.size(); ++place) {
        const long long other = RankingScore(entries[place]);
        if (other < score || (other == score && RankingTime(entries[place]) > time))
            return place;
    }
    return entries.size();
}

void Save(const RecordFolder& folder, HiScoreKind kind, const KeyFile& file, Notices& notices) {
    if (RecordProblem problem = folder.SaveKeyFile(FileOf(kind), file))
        notices.push_back(problem->message);
}

// Removes the player's entries (every entry without a player) and fills up with empty places;
// gives the players whose entries went.
std::set<std::string> ClearList(KeyFile& file, const std::string& section,
                                const std::optional<std::string>& player) {
    std::vector<HiScoreEntry> entries = ReadEntries(file, section, StandardScoringMethod);
    std::set<std::string> removed;
    std::erase_if(entries, [&](const HiScoreEntry& entry) {
        const bool match = !entry.IsEmpty() && (!player || entry.player == *player);
        if (match)
            removed.insert(entry.player);
        return match;
    });
    if (!removed.empty())
        WriteEntries(file, section, StandardScoringMethod, entries);
    return removed;
}

bool IsGameSection(std::string_view name) {
    return name != VersionSection && ParseLongNumber(name).has_value();
}

} // namespace

HiScoreEntry MakeHiScoreEntry(const NewHiScore& result) {
    std::string text;
    text.reserve(HiScoreEntryWidth);
    AppendField(text, NumberField(result.score, ScoreWidth), ScoreWidth);
    AppendField(text, NumberField(result.seconds, SecondsWidth), SecondsWidth);
    AppendField(text, DateField(result.ended), DateWidth);
    AppendField(text, TimeOfDayField(result.ended), TimeWidth);
    AppendField(text, result.player, PlayerNameWidth);
    AppendField(text, result.gameNumber, GameNumberWidth);
    text += result.won ? WonText : LostText;
    return ParseHiScoreEntry(text);
}

HiScoreEntry ParseHiScoreEntry(std::string_view value) {
    HiScoreEntry entry;
    entry.text = Normalized(value);
    const std::string_view text = entry.text;
    entry.score = ParseLongNumber(FieldAt(text, Position::Score, ScoreWidth));
    entry.seconds = ParseLongNumber(FieldAt(text, Position::Seconds, SecondsWidth));
    entry.date = std::string(TrimBlanks(FieldAt(text, Position::Date, DateWidth)));
    entry.timeOfDay = std::string(TrimBlanks(FieldAt(text, Position::TimeOfDay, TimeWidth)));
    entry.player = std::string(TrimTrailingBlanks(FieldAt(text, Position::Player, PlayerNameWidth)));
    entry.gameNumber = std::string(TrimTrailingBlanks(FieldAt(text, Position::GameNumber, GameNumberWidth)));
    entry.won = FieldAt(text, Position::Result, ResultWidth) == WonText;
    return entry;
}

HiScoreEntry EmptyHiScoreEntry() {
    return ParseHiScoreEntry("");
}

std::vector<HiScoreEntry> DefaultHiScores(HiScoreKind kind, const DefaultListBasis& basis) {
    std::vector<HiScoreEntry> entries;
    const std::vector<long long> scores = DefaultScores(kind, basis);
    entries.reserve(scores.size());
    for (size_t rank = 0; rank < scores.size(); ++rank) {
        NewHiScore result;
        result.player = std::string(DefaultNamePrefix) + std::string(DefaultNames[rank]);
        result.score = scores[rank];
        result.seconds = scores[rank] * DefaultSecondsPerPoint;
        result.ended = basis.now;
        result.gameNumber = std::string(kind == HiScoreKind::Game ? DefaultGameNumber : DefaultSeriesMark);
        result.won = true;
        entries.push_back(MakeHiScoreEntry(result));
    }
    return entries;
}

model::Result<std::vector<HiScoreEntry>> ReadHiScores(const RecordFolder& folder, const HiScoreListId& list,
                                                      const DefaultListBasis& basis, bool statisticsEnabled,
                                                      Notices& notices) {
    model::Result<LoadedList> loaded = LoadList(folder, list, basis);
    if (!loaded)
        return loaded.Failure();
    if (loaded->defaultsProduced && statisticsEnabled) {
        WriteEntries(loaded->file, SectionOf(list.code), list.keyPrefix, loaded->entries);
        Save(folder, list.kind, loaded->file, notices);
    }
    return std::move(loaded->entries);
}

int RecordHiScore(const RecordFolder& dataFolder, const HiScoreListId& list, const DefaultListBasis& basis,
                  const NewHiScore& result, Notices& notices) {
    const RecordFolder folder = dataFolder.ForOneOperation();
    model::Result<LoadedList> loaded = LoadList(folder, list, basis);
    if (!loaded) {
        notices.push_back(loaded.Failure().message);
        return -1;
    }
    std::vector<HiScoreEntry>& entries = loaded->entries;
    const HiScoreEntry entry = MakeHiScoreEntry(result);
    const size_t place = PlaceFor(entries, entry);
    const bool placed = place < static_cast<size_t>(HiScoreListLength);
    if (placed) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), entry);
        entries.resize(HiScoreListLength);
    }
    if (placed || loaded->defaultsProduced) {
        WriteEntries(loaded->file, SectionOf(list.code), list.keyPrefix, entries);
        Save(folder, list.kind, loaded->file, notices);
    }
    if (list.kind == HiScoreKind::Game)
        UpdateOverallBest(folder, result.player, list.code, result.score, result.seconds, notices);
    return placed ? static_cast<int>(place) : -1;
}

void ClearHiScores(const RecordFolder& dataFolder, std::optional<int> gameCode,
                   const std::optional<std::string>& player, Notices& notices) {
    const RecordFolder folder = dataFolder.ForOneOperation();
    if (!gameCode && !player) {
        Save(folder, HiScoreKind::Game, FreshHiScoreFile(true), notices);
        if (RecordProblem problem = folder.Remove(RecordFile::OverallScores))
            notices.push_back(problem->message);
        return;
    }
    model::Result<KeyFile> loaded = folder.LoadKeyFile(RecordFile::HiScores);
    if (!loaded) {
        notices.push_back(loaded.Failure().message);
        return;
    }
    std::vector<std::pair<std::string, int>> forgotten;
    std::set<std::string> cleared; // a name given twice is read, and cleared, once: its first section
    for (const std::string& section : loaded->ListSections()) {
        if (!IsGameSection(section) || (gameCode && section != SectionOf(*gameCode)) ||
            !cleared.insert(section).second)
            continue;
        const int code = static_cast<int>(*ParseLongNumber(section));
        for (const std::string& name : ClearList(*loaded, section, player))
            forgotten.emplace_back(name, code);
    }
    if (forgotten.empty())
        return;
    Save(folder, HiScoreKind::Game, *loaded, notices);
    for (const auto& [name, code] : forgotten)
        ResetOverallBest(folder, name, code, notices);
}

void DeleteHiScores(const RecordFolder& folder, int gameCode, Notices& notices) {
    model::Result<KeyFile> loaded = folder.LoadKeyFile(RecordFile::HiScores);
    if (!loaded) {
        notices.push_back(loaded.Failure().message);
        return;
    }
    bool removed = false;
    while (loaded->RemoveSection(SectionOf(gameCode)))
        removed = true;
    if (removed)
        Save(folder, HiScoreKind::Game, *loaded, notices);
}

RecordProblem ClearSeriesHiScores(const RecordFolder& folder) {
    return folder.SaveKeyFile(RecordFile::SeriesHiScores, FreshHiScoreFile(true));
}

std::vector<HiScoreRow> HiScoreRows(const std::vector<HiScoreEntry>& entries) {
    std::vector<HiScoreRow> rows;
    rows.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const HiScoreEntry& entry = entries[i];
        HiScoreRow row;
        row.rank = NumberField(static_cast<long long>(i + 1), 2);
        row.player = entry.player;
        row.score = entry.score ? std::to_string(*entry.score) : std::string();
        row.time = entry.seconds ? ElapsedText(*entry.seconds) : std::string();
        row.result = std::string(FieldAt(entry.text, Position::Result, ResultWidth));
        row.date = ParseDateField(entry.date);
        row.gameNumber = entry.gameNumber.substr(0, ShownGameNumberWidth);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string HiScoresCaption(std::string_view gameName) {
    return "Hi-Scores [" + std::string(gameName) + "]";
}

std::string NewHiScoreTitle(std::string_view gameName) {
    return "Congratulations! Your score has made the \"" + std::string(gameName) + "\" " + "Hi-Scores list!";
}

std::string NewSeriesHiScoreTitle(std::string_view seriesName) {
    return "Your score has made the \"" + std::string(seriesName) + "\" " + "Series Hi-Scores list!";
}

HiScoreSound HiScoresDialogSound(bool newEntry) {
    return newEntry ? HiScoreSound{"Scores", Status::SoundNewHiScores}
                    : HiScoreSound{"Hi-Scor", Status::SoundHiScores};
}

} // namespace cw::records
