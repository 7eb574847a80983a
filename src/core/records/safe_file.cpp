#include "records/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cw::records {

namespace fs = std::filesystem;

namespace {

constexpr mode_t NewFileMode = 0644;
constexpr size_t SinkBufferSize = 64 * 1024;
constexpr std::string_view TemporaryPattern = "rplXXXXXX";
constexpr std::string_view LineEnd = "\r\n";

Fault Ask(const WriteFaults& faults, WriteStep step) {
    return faults ? faults(step) : Fault::None;
}

std::string WithReason(std::string message, int error) {
    if (error != 0)
        message += "\r(" + std::string(std::strerror(error)) + ")";
    return message;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncContent(int fd, Sync sync) {
    return sync == Sync::Nothing || ::fsync(fd) == 0;
}

class DescriptorSink final : public ContentSink {
public:
    // The buffer grows with what is put, up to its size: a small file costs a small buffer, not
    // 64 KB allocated and touched at each of the many rewrites that one finished game makes.
    explicit DescriptorSink(int fd) : fd_(fd) {}

    void Put(std::string_view bytes) override {
        if (failed_)
            return;
        if (buffer_.size() + bytes.size() > SinkBufferSize)
            Drain();
        if (bytes.size() >= SinkBufferSize) {
            failed_ = failed_ || !WriteAll(fd_, bytes);
            return;
        }
        buffer_.append(bytes);
    }

    // True when every byte reached the file.
    bool Finish() {
        Drain();
        return !failed_;
    }
    int LastError() const { return error_; }

private:
    void Drain() {
        if (!failed_ && !buffer_.empty() && !WriteAll(fd_, buffer_)) {
            failed_ = true;
            error_ = errno;
        }
        buffer_.clear();
    }

    int fd_;
    std::string buffer_;
    bool failed_ = false;
    int error_ = 0;
};

// A temporary file beside the target, removed again unless it is kept on purpose.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        std::string pattern = (target.parent_path() / TemporaryPattern).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ >= 0) {
            path_ = pattern;
            ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
        }
    }
    ~TemporaryFile() {
        Close();
        if (!kept_ && !path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Created() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    const fs::path& Path() const { return path_; }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Leaves the file where it is: after the rename, or as a crash would.
    void Keep() { kept_ = true; }
    // A crash in the middle of writing leaves part of the content.
    void CutInHalf() {
        struct stat info {};
        if (::fstat(fd_, &info) == 0)
            (void)::ftruncate(fd_, info.st_size / 2);
    }

private:
    int fd_ = -1;
    fs::path path_;
    bool kept_ = false;
};

mode_t ModeFor(const fs::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return NewFileMode;
}

std::string RenameErrorMessage(const fs::path& from, const fs::path& to) {
    return "Error in renaming the file: " + from.string() + "\r" + "to:" + " " + to.string();
}

// Opens for appending without ever waiting on a pipe or device, and never through a symbolic link:
// a planted link must not lead the append (or the tail repair) into a file elsewhere.
int OpenForAppend(const fs::path& path, bool& created) {
    created = false;
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, NewFileMode);
        created = fd >= 0;
    }
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// What must be written before the new records so that they start clean.
std::optional<std::string> RepairTail(int fd, size_t recordSize) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    const auto size = static_cast<size_t>(info.st_size);
    if (recordSize > 0) {
        if (size % recordSize != 0 && ::ftruncate(fd, static_cast<off_t>(size - size % recordSize)) != 0)
            return std::nullopt;
        return std::string();
    }
    if (size == 0)
        return std::string();
    char last = 0;
    if (::pread(fd, &last, 1, static_cast<off_t>(size - 1)) != 1)
        return std::nullopt;
    return last == '\n' ? std::string() : std::string(LineEnd);
}

} // namespace

// The rename has happened by then: a folder that cannot be flushed is no failure.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool IsSymbolicLink(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string ReadErrorMessage(const fs::path& path) {
    return "Error in reading the file: " + path.string();
}
std::string WriteErrorMessage(const fs::path& path) {
    return "Write error on file: " + path.string();
}

RecordProblem ReplaceFile(const fs::path& path, std::string_view content, const WriteFaults& faults,
                          Sync sync) {
    return ReplaceFile(
        path,
        [content](ContentSink& sink) -> RecordProblem {
            sink.Put(content);
            return std::nullopt;
        },
        faults, sync);
}

RecordProblem ReplaceFile(const fs::path& path, const ContentProducer& produce, const WriteFaults& faults,
                          Sync sync) {
    if (Ask(faults, WriteStep::CreateTemporary) != Fault::None)
        return model::Error{"Error creating temp file."};
    TemporaryFile temporary(path);
    if (!temporary.Created())
        return model::Error{WithReason("Error creating temp file.", errno)};

    DescriptorSink sink(temporary.Descriptor());
    if (RecordProblem problem = produce(sink))
        return problem;
    if (!sink.Finish())
        return model::Error{WithReason(WriteErrorMessage(path), sink.LastError())};
    if (const Fault fault = Ask(faults, WriteStep::WriteContent); fault != Fault::None) {
        if (fault == Fault::Abandon) {
            temporary.CutInHalf();
            temporary.Keep();
        }
        return model::Error{WriteErrorMessage(path)};
    }

    if (const Fault fault = Ask(faults, WriteStep::FlushContent); fault != Fault::None) {
        if (fault == Fault::Abandon)
            temporary.Keep();
        return model::Error{WriteErrorMessage(path)};
    }
    if (::fchmod(temporary.Descriptor(), ModeFor(path)) != 0 || !SyncContent(temporary.Descriptor(), sync))
        return model::Error{WithReason(WriteErrorMessage(path), errno)};
    temporary.Close();

    if (const Fault fault = Ask(faults, WriteStep::ReplaceOriginal); fault != Fault::None) {
        if (fault == Fault::Abandon)
            temporary.Keep();
        return model::Error{RenameErrorMessage(temporary.Path(), path)};
    }
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0)
        return model::Error{WithReason(RenameErrorMessage(temporary.Path(), path), errno)};
    temporary.Keep();

    if (Ask(faults, WriteStep::SyncFolder) == Fault::Abandon)
        return model::Error{WriteErrorMessage(path)};
    if (sync == Sync::Everything)
        SyncFolder(path.parent_path());
    return std::nullopt;
}

RecordProblem AppendToFile(const fs::path& path, std::string_view bytes, size_t recordSize,
                           const WriteFaults& faults, Sync sync) {
    bool created = false;
    const int fd = OpenForAppend(path, created);
    if (fd < 0 && errno == ELOOP)
        return model::Error{"Open error: " + path.string() + std::string(NotOwnFileReason)};
    if (fd < 0 && errno == EINVAL)
        return model::Error{"Open error: " + path.string() + "\r(not a regular file)"};
    if (fd < 0)
        return model::Error{WithReason("Open error: " + path.string(), errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    const std::optional<std::string> prefix = RepairTail(fd, recordSize);
    if (!prefix)
        return model::Error{WithReason(WriteErrorMessage(path), errno)};
    const std::string whole = *prefix + std::string(bytes);
    if (const Fault fault = Ask(faults, WriteStep::WriteContent); fault != Fault::None) {
        if (fault == Fault::Abandon)
            WriteAll(fd, std::string_view(whole).substr(0, whole.size() / 2));
        return model::Error{WriteErrorMessage(path)};
    }
    if (!WriteAll(fd, whole))
        return model::Error{WithReason(WriteErrorMessage(path), errno)};
    if (Ask(faults, WriteStep::FlushContent) != Fault::None || !SyncContent(fd, sync))
        return model::Error{WriteErrorMessage(path)};
    if (created && sync == Sync::Everything)
        SyncFolder(path.parent_path());
    return std::nullopt;
}

model::Result<FilePart> ReadFilePart(const fs::path& path, std::uintmax_t offset, size_t length) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT)
        return FilePart{};
    if (fd < 0)
        return model::Error{WithReason(ReadErrorMessage(path), errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return model::Error{ReadErrorMessage(path) + "\r(not a regular file)"};
    FilePart part{static_cast<std::uintmax_t>(info.st_size), {}};
    if (offset >= part.size)
        return part;
    part.bytes.resize(std::min<std::uintmax_t>(length, part.size - offset));
    const ssize_t got = ::pread(fd, part.bytes.data(), part.bytes.size(), static_cast<off_t>(offset));
    if (got < 0)
        return model::Error{WithReason(ReadErrorMessage(path), errno)};
    part.bytes.resize(static_cast<size_t>(got));
    return part;
}

RecordProblem TruncateFile(const fs::path& path, std::uintmax_t size, Sync sync) {
    // A file that cannot be opened for writing but needs no cut is no problem.
    struct stat before {};
    if (::lstat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode) &&
        static_cast<std::uintmax_t>(before.st_size) <= size)
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT)
        return std::nullopt;
    if (fd < 0)
        return model::Error{WithReason(WriteErrorMessage(path), errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return model::Error{WriteErrorMessage(path) + "\r(not a regular file)"};
    if (static_cast<std::uintmax_t>(info.st_size) <= size)
        return std::nullopt;
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || !SyncContent(fd, sync))
        return model::Error{WithReason(WriteErrorMessage(path), errno)};
    return std::nullopt;
}

model::Result<LoadedFile> LoadFile(const fs::path& path, std::uintmax_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return LoadedFile{};
        return model::Error{WithReason(ReadErrorMessage(path), errno)};
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return model::Error{ReadErrorMessage(path) + "\r(not a regular file)"};
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return model::Error{ReadErrorMessage(path) + "\r(the file is too large)"};

    // Read straight into the string: no chunk buffer and no copy. One byte more than the size
    // tells a file that grew meanwhile.
    LoadedFile loaded{true, {}};
    size_t filled = 0;
    loaded.bytes.resize(static_cast<size_t>(info.st_size) + 1);
    for (;;) {
        if (filled == loaded.bytes.size()) {
            if (filled > limit)
                return model::Error{ReadErrorMessage(path) + "\r(the file is too large)"};
            loaded.bytes.resize(std::min<std::uintmax_t>(filled * 2, limit + 1));
        }
        const ssize_t got = ::read(fd, loaded.bytes.data() + filled, loaded.bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return model::Error{WithReason(ReadErrorMessage(path), errno)};
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    if (filled > limit)
        return model::Error{ReadErrorMessage(path) + "\r(the file is too large)"};
    loaded.bytes.resize(filled);
    return loaded;
}

void ForEachLine(std::string_view bytes,
                 const std::function<void(std::string_view text, std::string_view whole)>& visit) {
    while (!bytes.empty()) {
        const size_t newline = bytes.find('\n');
        const size_t wholeLength = newline == std::string_view::npos ? bytes.size() : newline + 1;
        const std::string_view whole = bytes.substr(0, wholeLength);
        std::string_view text = whole;
        if (!text.empty() && text.back() == '\n') {
            text.remove_suffix(1);
            if (!text.empty() && text.back() == '\r')
                text.remove_suffix(1);
        }
        visit(text, whole);
        bytes.remove_prefix(wholeLength);
    }
}

} // namespace cw::records
