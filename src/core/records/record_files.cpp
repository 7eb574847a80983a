#include "records/record_files.h"

#include <array>

#include "records/fixed_text.h"
#include "records/folder_lock.h"
#include "records/game_counters.h"
#include "records/game_log.h"
#include "records/hi_scores.h"
#include "records/player_name.h"
#include "records/progression.h"
#include "records/record_journal.h"

namespace cw::records {

namespace {

constexpr std::string_view VersionSection = "Version";
constexpr std::string_view VersionKey = "Version";
constexpr std::string_view CurrentVersion = "0300";
constexpr std::string_view MissingVersion = "0000";
constexpr std::string_view StandardHeader = "[Version]\r\nVersion=0300\r\n";
constexpr std::string_view OverallHeader = "[Version]\r\nVOvS=0300\r\n";
constexpr int ProgressEvery = 10;

// Upgrading the hi-score file: old entries were shorter.
constexpr std::string_view OldEntryStart = "0";
constexpr size_t OldEntryLineWidth = 89;
constexpr std::string_view EntryEnd = " x";
constexpr std::string_view RetiredSettingValue = "S";
constexpr std::array<std::string_view, 2> SettingsWithRetiredValue = {"Cards_Animate", "ConfirmQuit"};

// The position of the player name in a log line and in a hi-score entry.
constexpr size_t LogPlayerPosition = 82;
constexpr size_t EntryPlayerPosition = 33;

struct RecordHeader {
    std::string_view file;
    std::string_view header;
};
constexpr std::array<RecordHeader, 4> Headers{{
    {RecordFile::GameCounters, StandardHeader},
    {RecordFile::HiScores, StandardHeader},
    {RecordFile::SeriesHiScores, StandardHeader},
    {RecordFile::OverallScores, OverallHeader},
}};

void Note(Notices& notices, const RecordProblem& problem) {
    if (problem)
        notices.push_back(problem->message);
}

std::string UpgradedHiScores(std::string_view bytes) {
    std::string out = std::string(StandardHeader) + "\r\n";
    ForEachLine(bytes, [&](std::string_view text, std::string_view) {
        if (text.starts_with("[Version]") || text.starts_with("Version="))
            return;
        if (text.starts_with(OldEntryStart))
            out += PadRight(text, std::max(OldEntryLineWidth, text.size())) + std::string(EntryEnd);
        else
            out += text;
        out += "\r\n";
    });
    return out;
}

// Whether a record file holds anything under the name.
bool HasRecordsOf(const RecordFolder& folder, std::string_view name, Notices& notices) {
    bool found = false;
    if (model::Result<KeyFile> counters = folder.LoadKeyFile(RecordFile::GameCounters)) {
        counters->ForEachKeyLine([&](std::string_view, std::string_view key, std::string_view value) {
            found = found || (key == name && ParseGameCounters(value) != GameCounters{});
        });
    } else {
        notices.push_back(counters.Failure().message);
        return true;
    }
    for (const std::string_view file : {RecordFile::OverallScores, RecordFile::SingleGameCounts}) {
        model::Result<KeyFile> loaded = folder.LoadKeyFile(file);
        if (!loaded) {
            notices.push_back(loaded.Failure().message);
            return true;
        }
        found = found || loaded->HasSection(name);
    }
    return found || folder.Exists(ProgressionFileName(name));
}

RecordProblem RenameInCounters(const RecordFolder& folder, std::string_view oldName,
                               std::string_view newName) {
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file)
        return file.Failure();
    // Lines of the new name that only hold zeros (a deleted player's) make way.
    for (const std::string& section : file->ListSections()) {
        if (file->ReadKey(section, newName) &&
            ParseGameCounters(*file->ReadKey(section, newName)) == GameCounters{})
            file->RemoveKey(section, newName);
    }
    if (file->RenameKeyEverywhere(oldName, newName) == 0)
        return std::nullopt;
    return folder.SaveKeyFile(RecordFile::GameCounters, *file);
}

RecordProblem RenameSections(const RecordFolder& folder, std::string_view fileName, std::string_view oldName,
                             std::string_view newName) {
    model::Result<KeyFile> file = folder.LoadKeyFile(fileName);
    if (!file)
        return file.Failure();
    bool renamed = false;
    while (file->RenameSection(oldName, newName))
        renamed = true;
    return renamed ? folder.SaveKeyFile(fileName, *file) : std::nullopt;
}

RecordProblem RenameInHiScores(const RecordFolder& folder, std::string_view fileName,
                               std::string_view oldName, std::string_view newName) {
    if (!folder.Exists(fileName))
        return std::nullopt;
    model::Result<KeyFile> file = folder.LoadKeyFile(fileName);
    if (!file)
        return file.Failure();
    const std::string padded = PadRight(newName, PlayerNameWidth);
    const int changed =
        file->EditKeyLines([&](std::string_view section, std::string_view, std::string& value) {
            if (section == VersionSection || value.size() < EntryPlayerPosition - 1 + PlayerNameWidth ||
                ParseHiScoreEntry(value).player != oldName)
                return false;
            value.replace(EntryPlayerPosition - 1, PlayerNameWidth, padded);
            return true;
        });
    return changed > 0 ? folder.SaveKeyFile(fileName, *file) : std::nullopt;
}

} // namespace

void EnsureRecordFiles(const RecordFolder& folder, std::string_view player, Notices& notices) {
    for (const RecordHeader& record : Headers) {
        if (!folder.Exists(record.file))
            Note(notices, folder.Replace(record.file, record.header));
    }
    if (!player.empty() && !folder.Exists(ProgressionFileName(player)))
        Note(notices, RebuildProgression(folder, player));
}

void UpgradeHiScoreFile(const RecordFolder& folder, SettingsFile& settings, Notices& notices) {
    if (!folder.Exists(RecordFile::HiScores))
        return;
    model::Result<LoadedFile> loaded = folder.Load(RecordFile::HiScores, KeyFileLimit);
    if (!loaded) {
        notices.push_back(loaded.Failure().message);
        return;
    }
    const KeyFile file = KeyFile::Parse(loaded->bytes);
    if (file.ReadKey(VersionSection, VersionKey).value_or(std::string(MissingVersion)) >= CurrentVersion)
        return;
    if (RecordProblem problem = folder.Replace(RecordFile::HiScores, UpgradedHiScores(loaded->bytes))) {
        notices.push_back(problem->message);
        return;
    }
    bool changed = false;
    for (const std::string_view key : SettingsWithRetiredValue) {
        if (settings.Read(SettingsSection::Preference, key) == std::string(RetiredSettingValue)) {
            settings.Set(SettingsSection::Preference, key, "Y");
            changed = true;
        }
    }
    if (changed)
        Note(notices, settings.Save());
}

RecordProblem ReplaceFieldInLines(const RecordFolder& folder, std::string_view fileName,
                                  std::string_view oldText, std::string_view newText, size_t position,
                                  const LineProgress& progress) {
    if (!folder.Exists(fileName))
        return std::nullopt;
    model::Result<LoadedFile> loaded = folder.Load(fileName, GameLogLimit);
    if (!loaded)
        return loaded.Failure();
    auto holds = [&](std::string_view text) { return FieldAt(text, position, oldText.size()) == oldText; };
    bool any = false;
    ForEachLine(loaded->bytes, [&](std::string_view text, std::string_view) { any = any || holds(text); });
    if (!any || oldText.empty())
        return std::nullopt;
    const std::string_view bytes = loaded->bytes;
    return folder.Replace(fileName, [&](ContentSink& sink) -> RecordProblem {
        long long lines = 0;
        ForEachLine(bytes, [&](std::string_view text, std::string_view whole) {
            if (holds(text)) {
                std::string changed(whole);
                changed.replace(position - 1, oldText.size(), newText);
                sink.Put(changed);
            } else {
                sink.Put(whole);
            }
            if (++lines % ProgressEvery == 0 && progress)
                progress(lines);
        });
        return std::nullopt;
    });
}

RecordProblem RenamePlayerInRecords(const RecordFolder& dataFolder, std::string_view oldText,
                                    std::string_view newText, const LineProgress& progress,
                                    Notices& notices) {
    const std::string oldName = TrimTrailingBlanks(oldText);
    const std::string newName = TrimTrailingBlanks(newText);
    if (RecordProblem problem = CheckPlayerName(newName))
        return problem;
    if (oldName == newName || oldName.empty())
        return std::nullopt;
    if (HasRecordsOf(dataFolder, newName, notices))
        return model::Error{"The player name \"" + std::string(newName) +
                            "\" already has records of its own. Please choose another name."};
    // A game of the old name still on its way in is finished first, under the same lock.
    const FolderLock lock(dataFolder.Path());
    const RecordFolder folder = dataFolder.ForOneOperation();
    CompletePendingRecord(folder, notices);
    if (progress)
        progress(0);
    for (RecordProblem problem : {
             RenameInCounters(folder, oldName, newName),
             RenameSections(folder, RecordFile::OverallScores, oldName, newName),
             RenameSections(folder, RecordFile::SingleGameCounts, oldName, newName),
             ReplaceFieldInLines(folder, RecordFile::GameLog, PadRight(oldName, PlayerNameWidth),
                                 PadRight(newName, PlayerNameWidth), LogPlayerPosition, progress),
             RenameInHiScores(folder, RecordFile::HiScores, oldName, newName),
             RenameInHiScores(folder, RecordFile::SeriesHiScores, oldName, newName),
         })
        Note(notices, problem);
    if (folder.Exists(ProgressionFileName(oldName)))
        Note(notices, folder.Rename(ProgressionFileName(oldName), ProgressionFileName(newName)));
    return std::nullopt;
}

} // namespace cw::records
