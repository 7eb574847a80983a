#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "records/record_error.h"

namespace cw::records {

// The steps of a safe rewrite, in order.
enum class WriteStep { CreateTemporary, WriteContent, FlushContent, ReplaceOriginal, SyncFolder };

// What a test makes of a step: nothing, a failure the writer sees and cleans up after, or an
// abandonment that stops everything on the spot as a crash would (a half-written temporary file
// stays behind).
enum class Fault { None, Fail, Abandon };

// Asked before each step; empty means no faults.
using WriteFaults = std::function<Fault(WriteStep)>;

// How far a change is pushed to the disk before the call that makes it returns.
enum class Sync {
    // The content and the folder entry: the change survives a power cut.
    Everything,
    // The content only; the caller flushes the folder entries of several rewrites with one
    // SyncFolder before it tells anyone they are done. Until then a power cut may bring back a
    // file's old content, never a mix.
    ContentOnly,
    // Nothing: for scratch folders that no crash needs to survive (the fuzz targets).
    Nothing,
};

// Flushes the folder's entries (renames, new files) to the disk. Best effort: some file systems
// cannot flush a folder.
void SyncFolder(const std::filesystem::path& folder);

// Where a producer puts the new content of a file.
class ContentSink {
public:
    virtual ~ContentSink() = default;
    virtual void Put(std::string_view bytes) = 0;
};

// Writes the whole new content into the sink; a problem abandons the rewrite.
using ContentProducer = std::function<RecordProblem(ContentSink&)>;

// Replaces the file with new content so that, whatever happens, the file holds either all of its
// old content or all of the new one: a temporary file in the same folder is written, flushed to
// the disk, renamed over the old file, and the folder entry is flushed.
RecordProblem ReplaceFile(const std::filesystem::path& path, std::string_view content,
                          const WriteFaults& faults = {}, Sync sync = Sync::Everything);
RecordProblem ReplaceFile(const std::filesystem::path& path, const ContentProducer& produce,
                          const WriteFaults& faults = {}, Sync sync = Sync::Everything);

// Why a record file that is a symbolic link is refused.
inline constexpr std::string_view NotOwnFileReason =
    "\r(the file is a symbolic link; records are kept only in files of the data folder itself)";

bool IsSymbolicLink(const std::filesystem::path& path);

// Appends to a file made of records: lines (recordSize 0) or fixed-size records. The remains of an
// append that was cut short are first set right: a last line without its line end is closed, so
// the new line starts clean; a partial fixed-size record is dropped. A symbolic link or anything
// but a regular file is refused, and nothing is written.
RecordProblem AppendToFile(const std::filesystem::path& path, std::string_view bytes, size_t recordSize,
                           const WriteFaults& faults = {}, Sync sync = Sync::Everything);

// The bytes of a record file from an offset on, at most length of them (fewer at its end); the
// size of the whole file beside. A missing file has size 0. Links are refused.
struct FilePart {
    std::uintmax_t size = 0;
    std::string bytes;
};
model::Result<FilePart> ReadFilePart(const std::filesystem::path& path, std::uintmax_t offset, size_t length);
// Cuts a record file back to the size it had; a file already that short is left alone.
RecordProblem TruncateFile(const std::filesystem::path& path, std::uintmax_t size,
                           Sync sync = Sync::Everything);

struct LoadedFile {
    bool exists = false;
    std::string bytes;
};

// The whole file; a missing file is not a problem. Anything but a regular file, and any file
// larger than the limit, is refused.
model::Result<LoadedFile> LoadFile(const std::filesystem::path& path, std::uintmax_t limit);

// Calls visit for every line of the bytes: the text without its line end (LF or CR LF), and the
// whole line with its end as it stands.
void ForEachLine(std::string_view bytes,
                 const std::function<void(std::string_view text, std::string_view whole)>& visit);

// Messages shared by the writers.
std::string ReadErrorMessage(const std::filesystem::path& path);
std::string WriteErrorMessage(const std::filesystem::path& path);

} // namespace cw::records
