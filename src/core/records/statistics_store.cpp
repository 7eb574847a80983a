#include "records/statistics_store.h"

#include "model/rule_rows.h"
#include "records/folder_lock.h"
#include "records/game_log.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/player_name.h"
#include "records/progression.h"
#include "records/record_files.h"
#include "records/record_journal.h"
#include "records/single_game_counts.h"

namespace cw::records {

namespace Status = model::Status;

namespace {

constexpr int SectionCodeWidth = 4;
constexpr std::string_view VersionSection = "Version";
constexpr std::string_view FreshCountersFile = "[Version]\r\nVersion=0300\r\n";

std::string SectionOf(int gameCode) {
    return NumberField(gameCode, SectionCodeWidth);
}

void Note(Notices& notices, const RecordProblem& problem) {
    if (problem)
        notices.push_back(problem->message);
}

LogRecord LogRecordOf(const FinishedGame& game) {
    LogRecord record;
    record.ended = game.ended;
    record.seconds = game.seconds;
    record.gameCode = game.gameCode;
    record.gameName = game.gameName;
    record.player = game.player;
    record.won = game.won;
    record.scoringMethod = game.scoringMethod;
    record.score = game.score;
    record.gameNumber = game.gameNumber;
    return record;
}

std::string Excerpt(std::string_view text) {
    constexpr size_t ExcerptLength = 80;
    std::string out(text.substr(0, ExcerptLength));
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f')
            c = '?';
    }
    return out;
}

// A damaged line is rewritten with the fields that still read, and the bytes it had are kept in a
// copy of the whole file first; without the copy the line is left as it is.
bool KeepDamagedLine(const RecordFolder& folder, const FinishedGame& game, std::string_view value,
                     Notices& notices) {
    const std::string where = "The statistics of " + game.player + " for " + game.gameName + " in " +
                              folder.File(RecordFile::GameCounters).string() + " are damaged: \"" +
                              Excerpt(value) + "\"";
    const model::Result<LoadedFile> loaded = folder.Load(RecordFile::GameCounters, KeyFileLimit);
    model::Result<std::filesystem::path> copy =
        loaded ? folder.KeepDamagedCopy(RecordFile::GameCounters, loaded->bytes)
               : model::Result<std::filesystem::path>(loaded.Failure());
    if (!copy) {
        notices.push_back(where +
                          "\rThey are left as they are and this game is not recorded: no copy "
                          "of the file could be kept.\r" +
                          copy.Failure().message);
        return false;
    }
    notices.push_back(where +
                      "\rThe fields that could not be read start again from 0; the file as it was "
                      "is kept in " +
                      copy->string());
    return true;
}

// The statistics line the game leaves; nothing when the game cannot be counted without loss.
std::optional<GameCounters> CountGameOn(const RecordFolder& folder, const FinishedGame& game,
                                        PendingRecord& pending, Notices& notices) {
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file) {
        notices.push_back(file.Failure().message);
        return std::nullopt;
    }
    pending.section = SectionOf(game.gameCode);
    pending.oldCounters = file->ReadKey(pending.section, game.player);
    const std::optional<std::string>& value = pending.oldCounters;
    if (value && !TrimBlanks(*value).empty() && !GameCountersWhole(*value) &&
        !KeepDamagedLine(folder, game, *value, notices))
        return std::nullopt;
    GameCounters counters = ParseGameCounters(value.value_or(""));
    CountGame(counters, game.won, game.score);
    pending.newCounters = FormatGameCounters(counters);
    return counters;
}

model::Result<std::uintmax_t> SizeOf(const RecordFolder& folder, std::string_view name, size_t recordSize) {
    const model::Result<FilePart> part = ReadFilePart(folder.File(name), 0, 0);
    if (!part)
        return part.Failure();
    return recordSize == 0 ? part->size : part->size - part->size % recordSize;
}

// Everything the game changes in the log, the progression and the statistics, read under the lock.
std::optional<PendingRecord> PrepareRecord(const RecordFolder& folder, const FinishedGame& game,
                                           RecordedGame& recorded) {
    PendingRecord pending;
    pending.player = game.player;
    pending.logLine = FormatLogLine(LogRecordOf(game));
    pending.progressionFile = ProgressionFileName(game.player);
    pending.progressionEntry =
        EncodeProgressionEntry({game.gameCode, game.ended.year, game.ended.month, game.won});
    const auto logSize = SizeOf(folder, RecordFile::GameLog, 0);
    const auto progressionSize = SizeOf(folder, pending.progressionFile, ProgressionEntrySize);
    for (const model::Result<std::uintmax_t>* size : {&logSize, &progressionSize}) {
        if (!*size) {
            recorded.notices.push_back(size->Failure().message);
            return std::nullopt;
        }
    }
    pending.logOffset = *logSize;
    pending.progressionOffset = *progressionSize;
    const std::optional<GameCounters> counters = CountGameOn(folder, game, pending, recorded.notices);
    if (!counters)
        return std::nullopt;
    recorded.counters = *counters;
    return pending;
}

int EnterHiScore(const RecordFolder& folder, const FinishedGame& game, Notices& notices) {
    HiScoreListId list{HiScoreKind::Game, game.gameCode, game.scoringMethod};
    DefaultListBasis basis{game.deckSize, 0, game.ended};
    NewHiScore result{game.player, game.score, game.seconds, game.ended, game.gameNumber, game.won};
    return RecordHiScore(folder, list, basis, result, notices);
}

void ClearCounters(const RecordFolder& folder, std::optional<int> gameCode,
                   const std::optional<std::string>& player, Notices& notices) {
    if (!gameCode && !player) {
        Note(notices, folder.Replace(RecordFile::GameCounters, FreshCountersFile));
        return;
    }
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file) {
        notices.push_back(file.Failure().message);
        return;
    }
    const std::string zeros = FormatGameCounters({});
    const auto section = gameCode ? std::optional(SectionOf(*gameCode)) : std::nullopt;
    const int changed =
        file->EditKeyLines([&](std::string_view name, std::string_view key, std::string& value) {
            if (name == VersionSection || (section && name != *section) || (player && key != *player) ||
                value == zeros)
                return false;
            value = zeros;
            return true;
        });
    if (changed > 0)
        Note(notices, folder.SaveKeyFile(RecordFile::GameCounters, *file));
}

void ClearLog(const RecordFolder& folder, std::optional<int> gameCode,
              const std::optional<std::string>& player, Notices& notices) {
    if (!gameCode && !player)
        Note(notices, folder.Remove(RecordFile::GameLog));
    else
        Note(notices, RemoveLogRecords(folder, gameCode, player));
}

void ClearProgression(const RecordFolder& folder, std::optional<int> gameCode,
                      const std::optional<std::string>& player, Notices& notices) {
    if (player)
        Note(notices, RemoveProgressionEntries(folder, *player, gameCode));
    else
        Note(notices, RemoveEntriesEverywhere(folder, gameCode));
}

} // namespace

RecordedGame RecordFinishedGame(const RecordFolder& dataFolder, const FinishedGame& game) {
    RecordedGame recorded;
    recorded.runGamesWon = game.runGamesWon + (game.won ? 1 : 0);
    recorded.runGamesLost = game.runGamesLost + (game.won ? 0 : 1);
    if (RecordProblem problem = CheckPlayerName(game.player)) {
        recorded.notices.push_back("The game was not recorded: the player name \"" + game.player +
                                   "\" cannot be used.\r" + problem->message);
        return recorded;
    }
    Notices& notices = recorded.notices;
    const FolderLock lock(dataFolder.Path());
    const RecordFolder folder = dataFolder.ForOneOperation();
    CompletePendingRecord(folder, notices);
    EnsureRecordFiles(folder, game.player, notices);
    const std::optional<PendingRecord> pending = PrepareRecord(folder, game, recorded);
    if (!pending)
        return recorded;
    if (RecordProblem problem = CommitRecord(folder, *pending)) {
        notices.push_back("The game was not recorded.\r" + problem->message);
        recorded.counters = {};
        return recorded;
    }
    // Each of these files stands on its own: one flush of the folder serves all their renames.
    const RecordFolder each = folder.WithEntriesSyncedLater();
    if (game.dealtFromRandomNumber)
        CountSingleGame(each, game.gameCode, game.player, game.won, notices);
    recorded.hiScoreRank = EnterHiScore(each, game, notices);
    each.SyncEntries();
    recorded.recorded = true;
    return recorded;
}

FinishedGame FinishedGameFrom(const model::GameContext& context, const GameEnd& end) {
    const model::StatusRecord& status = context.status;
    FinishedGame game;
    game.gameCode = static_cast<int>(status.ReadNumber(Status::GameCode).value_or(0));
    game.gameName = status.Read(Status::GameName);
    game.player = status.Read(Status::PlayerName);
    game.won = end.won;
    game.score = status.ReadNumber(Status::Score).value_or(0);
    game.scoringMethod = status.Read(Status::ScoringMode);
    game.gameNumber = status.Read(Status::GameNumber);
    game.dealtFromRandomNumber = end.dealtFromRandomNumber;
    game.seconds = end.seconds;
    game.ended = end.ended;
    game.deckSize = context.rules.Get(model::Row::DeckSize);
    game.runGamesWon = status.ReadNumber(Status::RunGamesWon).value_or(0);
    game.runGamesLost = status.ReadNumber(Status::RunGamesLost).value_or(0);
    return game;
}

RecordedGame RecordFinishedGame(const RecordFolder& folder, model::GameContext& context, const GameEnd& end) {
    RecordedGame recorded = RecordFinishedGame(folder, FinishedGameFrom(context, end));
    context.status.WriteNumber(Status::RunGamesWon, recorded.runGamesWon);
    context.status.WriteNumber(Status::RunGamesLost, recorded.runGamesLost);
    return recorded;
}

model::Result<GameCounters> ReadGameStatistics(const RecordFolder& folder, int gameCode,
                                               std::string_view player) {
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file)
        return file.Failure();
    return ParseGameCounters(file->ReadKey(SectionOf(gameCode), player).value_or(""));
}

model::Result<std::map<int, GameCounters>> ReadPlayerStatistics(const RecordFolder& folder,
                                                                std::string_view player) {
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file)
        return file.Failure();
    std::map<int, GameCounters> games;
    file->ForEachKeyLine([&](std::string_view section, std::string_view key, std::string_view value) {
        const auto code = ParseLongNumber(section);
        if (code && key == player && !games.contains(static_cast<int>(*code)))
            games[static_cast<int>(*code)] = ParseGameCounters(value);
    });
    return games;
}

RunCounts ReadRunCounters(const model::StatusRecord& status, int gameCode, std::string_view player) {
    if (status.ReadNumber(Status::GameCode) != gameCode || status.Read(Status::PlayerName) != player)
        return {};
    return {status.ReadNumber(Status::RunGamesWon).value_or(0),
            status.ReadNumber(Status::RunGamesLost).value_or(0)};
}

namespace {

void ClearUnlocked(const RecordFolder& folder, std::optional<int> gameCode,
                   const std::optional<std::string>& player, Notices& notices) {
    ClearCounters(folder, gameCode, player, notices);
    ClearSingleGameCounts(folder, gameCode, player, notices);
    ClearLog(folder, gameCode, player, notices);
    ClearProgression(folder, gameCode, player, notices);
}

} // namespace

void ClearStatistics(const RecordFolder& dataFolder, std::optional<int> gameCode,
                     const std::optional<std::string>& player, Notices& notices) {
    const FolderLock lock(dataFolder.Path());
    const RecordFolder folder = dataFolder.ForOneOperation();
    CompletePendingRecord(folder, notices);
    ClearUnlocked(folder, gameCode, player, notices);
}

void DeleteGameStatistics(const RecordFolder& dataFolder, int gameCode, Notices& notices) {
    const FolderLock lock(dataFolder.Path());
    const RecordFolder folder = dataFolder.ForOneOperation();
    CompletePendingRecord(folder, notices);
    ClearUnlocked(folder, gameCode, std::nullopt, notices);
    if (model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters); !file) {
        notices.push_back(file.Failure().message);
    } else if (file->RemoveSection(SectionOf(gameCode))) {
        while (file->RemoveSection(SectionOf(gameCode))) {
        }
        Note(notices, folder.SaveKeyFile(RecordFile::GameCounters, *file));
    }
    DeleteHiScores(folder, gameCode, notices);
    ResetOverallBest(folder, std::nullopt, gameCode, notices);
}

} // namespace cw::records
