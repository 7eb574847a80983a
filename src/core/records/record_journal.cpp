#include "records/record_journal.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <system_error>

#include "records/fixed_text.h"
#include "records/folder_lock.h"
#include "records/game_counters.h"

namespace cw::records {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Heading = "CardwiseJournal 1";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view TemporaryPrefix = "rpl";
constexpr size_t TemporaryNameLength = 9;
constexpr auto TemporaryAge = std::chrono::minutes(10);
constexpr std::uintmax_t JournalLimit = 64 * 1024;

namespace Key {
constexpr std::string_view Player = "player";
constexpr std::string_view LogLine = "line";
constexpr std::string_view LogOffset = "log";
constexpr std::string_view ProgressionFile = "prgfile";
constexpr std::string_view ProgressionEntry = "prg";
constexpr std::string_view ProgressionOffset = "prgat";
constexpr std::string_view Section = "section";
constexpr std::string_view OldCounters = "old";
constexpr std::string_view NewCounters = "new";
} // namespace Key

constexpr std::string_view HexDigits = "0123456789abcdef";

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += HexDigits[byte >> 4];
        hex += HexDigits[byte & 0xf];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        const size_t high = HexDigits.find(hex[at]);
        const size_t low = HexDigits.find(hex[at + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos)
            return std::nullopt;
        bytes += static_cast<char>((high << 4) | low);
    }
    return bytes;
}

void Field(std::string& out, std::string_view key, std::string_view value) {
    out += std::string(key) + "=" + std::string(value) + std::string(LineEnd);
}

// A line of the log as the append leaves it at the offset: with the line end it closed first.
bool HoldsAt(const fs::path& path, std::uintmax_t offset, std::string_view bytes, std::string_view repair,
             RecordProblem& problem) {
    const std::string withRepair = std::string(repair) + std::string(bytes);
    const model::Result<FilePart> part = ReadFilePart(path, offset, withRepair.size());
    if (!part) {
        problem = part.Failure();
        return false;
    }
    return part->bytes.starts_with(bytes) || (!repair.empty() && part->bytes == withRepair);
}

// Applying twice changes nothing: a file that already holds the record at its offset is done; one
// shorter than the offset was cleared since, and the record must not come back into it.
RecordProblem ApplyAppend(const RecordFolder& folder, std::string_view name, std::uintmax_t offset,
                          std::string_view bytes, size_t recordSize) {
    const fs::path path = folder.File(name);
    const std::string_view repair = recordSize == 0 ? LineEnd : std::string_view();
    RecordProblem problem;
    if (HoldsAt(path, offset, bytes, repair, problem) || problem)
        return problem;
    const model::Result<FilePart> size = ReadFilePart(path, offset, 0);
    if (!size)
        return size.Failure();
    if (size->size < offset)
        return std::nullopt;
    if (RecordProblem cut = folder.Truncate(name, offset))
        return cut;
    return folder.Append(name, bytes, recordSize);
}

RecordProblem ApplyCounters(const RecordFolder& folder, const PendingRecord& record) {
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file)
        return file.Failure();
    const std::optional<std::string> now = file->ReadKey(record.section, record.player);
    // Anything but the line before the game means the game was counted and others came after.
    if (now != record.oldCounters)
        return std::nullopt;
    file->WriteKey(record.section, record.player, record.newCounters);
    return folder.SaveKeyFile(RecordFile::GameCounters, *file);
}

RecordProblem Apply(const RecordFolder& folder, const PendingRecord& record) {
    if (RecordProblem problem = ApplyAppend(folder, RecordFile::GameLog, record.logOffset,
                                            record.logLine + std::string(LineEnd), 0))
        return problem;
    if (RecordProblem problem = ApplyAppend(folder, record.progressionFile, record.progressionOffset,
                                            record.progressionEntry, record.progressionEntry.size()))
        return problem;
    return ApplyCounters(folder, record);
}

RecordProblem SetBackCounters(const RecordFolder& folder, const PendingRecord& record) {
    model::Result<KeyFile> file = folder.LoadKeyFile(RecordFile::GameCounters);
    if (!file)
        return file.Failure();
    if (file->ReadKey(record.section, record.player) != record.newCounters)
        return std::nullopt;
    if (record.oldCounters)
        file->WriteKey(record.section, record.player, *record.oldCounters);
    else
        file->RemoveKey(record.section, record.player);
    return folder.SaveKeyFile(RecordFile::GameCounters, *file);
}

// Every file is set back even when another cannot be; the first problem is told.
RecordProblem SetBack(const RecordFolder& folder, const PendingRecord& record) {
    RecordProblem first = SetBackCounters(folder, record);
    for (RecordProblem next : {folder.Truncate(record.progressionFile, record.progressionOffset),
                               folder.Truncate(RecordFile::GameLog, record.logOffset)}) {
        if (!first)
            first = std::move(next);
    }
    return first;
}

// An empty journal is no journal: where it cannot be removed (a folder that allows no removal) it
// is emptied, so that it is never applied again.
RecordProblem Discard(const RecordFolder& folder) {
    if (!folder.Remove(RecordJournalFile))
        return std::nullopt;
    return folder.Truncate(RecordJournalFile, 0);
}

bool IsOurOldTemporary(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code error;
    const bool madeByUs = name.starts_with(TemporaryPrefix) && name.size() == TemporaryNameLength &&
                          std::all_of(name.begin() + TemporaryPrefix.size(), name.end(), [](char c) {
                              return std::isalnum(static_cast<unsigned char>(c)) != 0;
                          });
    if (!madeByUs || !entry.is_regular_file(error) || entry.is_symlink(error))
        return false;
    const auto written = entry.last_write_time(error);
    return !error && fs::file_time_type::clock::now() - written > TemporaryAge;
}

void RemoveOldTemporaries(const RecordFolder& folder) {
    std::error_code error;
    std::vector<fs::path> old;
    for (fs::directory_iterator it(folder.Path(), error), end; !error && it != end; it.increment(error)) {
        if (IsOurOldTemporary(*it))
            old.push_back(it->path());
    }
    for (const fs::path& path : old)
        fs::remove(path, error);
}

} // namespace

std::string FormatPendingRecord(const PendingRecord& record) {
    std::string out = std::string(Heading) + std::string(LineEnd);
    Field(out, Key::Player, ToHex(record.player));
    Field(out, Key::LogLine, ToHex(record.logLine));
    Field(out, Key::LogOffset, std::to_string(record.logOffset));
    Field(out, Key::ProgressionFile, ToHex(record.progressionFile));
    Field(out, Key::ProgressionEntry, ToHex(record.progressionEntry));
    Field(out, Key::ProgressionOffset, std::to_string(record.progressionOffset));
    Field(out, Key::Section, ToHex(record.section));
    if (record.oldCounters)
        Field(out, Key::OldCounters, ToHex(*record.oldCounters));
    Field(out, Key::NewCounters, ToHex(record.newCounters));
    return out;
}

std::optional<PendingRecord> ParsePendingRecord(std::string_view text) {
    if (!text.starts_with(Heading))
        return std::nullopt;
    PendingRecord record;
    bool whole = true;
    int seen = 0;
    ForEachLine(text.substr(Heading.size()), [&](std::string_view line, std::string_view) {
        const size_t equals = line.find('=');
        if (line.empty())
            return;
        if (equals == std::string_view::npos) {
            whole = false;
            return;
        }
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        auto bytes = [&](std::string& into) {
            const auto decoded = FromHex(value);
            whole = whole && decoded.has_value();
            into = decoded.value_or("");
            ++seen;
        };
        auto number = [&](std::uintmax_t& into) {
            const auto parsed = ParseLongNumber(value);
            whole = whole && parsed && *parsed >= 0;
            into = static_cast<std::uintmax_t>(parsed.value_or(0));
            ++seen;
        };
        if (key == Key::Player)
            bytes(record.player);
        else if (key == Key::LogLine)
            bytes(record.logLine);
        else if (key == Key::LogOffset)
            number(record.logOffset);
        else if (key == Key::ProgressionFile)
            bytes(record.progressionFile);
        else if (key == Key::ProgressionEntry)
            bytes(record.progressionEntry);
        else if (key == Key::ProgressionOffset)
            number(record.progressionOffset);
        else if (key == Key::Section)
            bytes(record.section);
        else if (key == Key::OldCounters)
            bytes(record.oldCounters.emplace());
        else if (key == Key::NewCounters)
            bytes(record.newCounters);
    });
    constexpr int RequiredFields = 8;
    const bool safeName = record.progressionFile.find('/') == std::string::npos &&
                          record.progressionFile.starts_with(RecordFile::ProgressionPrefix);
    if (!whole || seen < RequiredFields || !safeName || record.progressionEntry.empty())
        return std::nullopt;
    return record;
}

RecordProblem CommitRecord(const RecordFolder& folder, const PendingRecord& record) {
    if (RecordProblem problem = folder.Replace(RecordJournalFile, FormatPendingRecord(record)))
        return problem;
    const RecordProblem applied = Apply(folder, record);
    if (!applied)
        return Discard(folder);
    if (SetBack(folder, record))
        return model::Error{applied->message + "\r(It is recorded at the next start.)"};
    Discard(folder);
    return applied;
}

void CompletePendingRecord(const RecordFolder& folder, Notices& notices) {
    const model::Result<LoadedFile> loaded = folder.Load(RecordJournalFile, JournalLimit);
    if (!loaded) {
        notices.push_back(loaded.Failure().message);
        return;
    }
    if (!loaded->exists || loaded->bytes.empty())
        return;
    const std::optional<PendingRecord> record = ParsePendingRecord(loaded->bytes);
    if (!record) {
        notices.push_back("A half-recorded game could not be read and is not recorded: " +
                          folder.File(RecordJournalFile).string());
        if (RecordProblem problem = folder.SetAside(RecordJournalFile))
            notices.push_back(problem->message);
        return;
    }
    if (RecordProblem problem = Apply(folder, *record)) {
        notices.push_back(problem->message);
        return;
    }
    if (RecordProblem problem = Discard(folder))
        notices.push_back(problem->message);
}

void RecoverRecords(const RecordFolder& dataFolder, Notices& notices) {
    const FolderLock lock(dataFolder.Path());
    const RecordFolder folder = dataFolder.ForOneOperation();
    CompletePendingRecord(folder, notices);
    RemoveOldTemporaries(folder);
}

} // namespace cw::records
