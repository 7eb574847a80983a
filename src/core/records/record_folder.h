#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/key_file.h"
#include "records/record_error.h"
#include "records/safe_file.h"

namespace cw::records {

// The record files of the data folder.
namespace RecordFile {
inline constexpr std::string_view GameCounters = "Stat.dat";
inline constexpr std::string_view OverallScores = "Stat_glo.dat";
inline constexpr std::string_view SingleGameCounts = "Stat_uni.dat";
inline constexpr std::string_view GameLog = "Stat_log.dat";
inline constexpr std::string_view HiScores = "Stat_scr.dat";
inline constexpr std::string_view SeriesHiScores = "Series_scr.dat";
inline constexpr std::string_view ProgressionPrefix = "Stat_prg_";
inline constexpr std::string_view ProgressionSuffix = ".dat";
} // namespace RecordFile

// Largest files read whole. A key file holds a few hundred sections; the log grows by 150 bytes
// a game, so its limit is more than a million games.
inline constexpr std::uintmax_t KeyFileLimit = 64ull << 20;
inline constexpr std::uintmax_t GameLogLimit = 512ull << 20;

// The progression file name of a player (a Latin-1 name; the file name is UTF-8, as Linux file
// names are).
std::string ProgressionFileName(std::string_view player);

// The data folder as the records use it: every change goes through the safe rewrite or the
// repairing append, with the same fault seam and the same flushing to the disk.
class RecordFolder {
public:
    explicit RecordFolder(std::filesystem::path folder, WriteFaults faults = {}, Sync sync = Sync::Everything)
        : folder_(std::move(folder)), faults_(std::move(faults)), sync_(sync) {}

    const std::filesystem::path& Path() const { return folder_; }
    const WriteFaults& Faults() const { return faults_; }
    // The same folder with its folder entries left for one SyncEntries after several rewrites;
    // a folder that flushes nothing stays so.
    RecordFolder WithEntriesSyncedLater() const;
    // Flushes the folder entries that rewrites under Sync::ContentOnly left.
    void SyncEntries() const;
    // The same folder for the span of one operation (under the folder lock where it takes one):
    // its names are read once for all the lookups of missing files, not once each. Never kept
    // beyond the operation, since another program may change the folder in between.
    RecordFolder ForOneOperation() const;
    // The file of that name; a file whose name differs only in case (records copied from
    // another system) is found too.
    std::filesystem::path File(std::string_view name) const;
    bool Exists(std::string_view name) const;

    model::Result<LoadedFile> Load(std::string_view name, std::uintmax_t limit) const;
    // A missing file reads as an empty key file.
    model::Result<KeyFile> LoadKeyFile(std::string_view name) const;
    RecordProblem SaveKeyFile(std::string_view name, const KeyFile& file) const;
    RecordProblem Replace(std::string_view name, std::string_view content) const;
    RecordProblem Replace(std::string_view name, const ContentProducer& produce) const;
    RecordProblem Append(std::string_view name, std::string_view bytes, size_t recordSize) const;
    // Cuts the file back to the size; a missing or shorter file is left alone.
    RecordProblem Truncate(std::string_view name, std::uintmax_t size) const;
    // Creates an empty file when there is none.
    RecordProblem CreateEmptyFile(std::string_view name) const;
    // Removing a missing file is no problem.
    RecordProblem Remove(std::string_view name) const;
    // Renames without ever replacing an existing file.
    RecordProblem Rename(std::string_view from, std::string_view to) const;
    // Moves a damaged file out of the way under a new name, keeping its bytes for a person to
    // look at; the records then start again from nothing.
    RecordProblem SetAside(std::string_view name) const;
    // Keeps a copy of the file's bytes under the first free damaged name, before a damaged part
    // of it is rewritten; the copy's path.
    model::Result<std::filesystem::path> KeepDamagedCopy(std::string_view name, std::string_view bytes) const;

private:
    // The folder's entry names, read at the first lookup that needs them; forgotten whenever this
    // folder removes or renames a file, the only changes that can leave a name stale.
    struct Listing {
        std::optional<std::vector<std::string>> names;
    };

    // A file's path and whether it is a symbolic link, from one look at the folder.
    struct Located {
        std::filesystem::path path;
        bool link = false;
    };
    Located Locate(std::string_view name) const;
    std::optional<std::string> EntryIgnoringCase(std::string_view name) const;
    void ForgetListing() const;

    std::filesystem::path folder_;
    WriteFaults faults_;
    Sync sync_;
    std::shared_ptr<Listing> listing_; // only for one operation
};

} // namespace cw::records
