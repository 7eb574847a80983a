#include "records/record_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "records/latin1.h"

namespace cw::records {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DamagedSuffix = ".damaged";
constexpr int MaxDamagedCopies = 1000;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string RenameMessage(const fs::path& from, const fs::path& to) {
    return "Error in renaming the file: " + from.string() + "\r" + "to:" + " " + to.string();
}

// Calls visit with each entry name of the folder until it returns true. Read with a small buffer
// of its own: every record operation looks its files up, most of them missing ones, and a
// directory stream costs an allocation of 32 KB each time.
template <typename Visit> void VisitEntries(const fs::path& folder, Visit visit) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    alignas(dirent64) char buffer[4096];
    bool done = false;
    for (ssize_t got; !done && (got = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; !done && at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            done = visit(std::string_view(entry->d_name));
        }
    }
    ::close(fd);
}

} // namespace

std::string ProgressionFileName(std::string_view player) {
    return std::string(RecordFile::ProgressionPrefix) + Latin1ToUtf8(player) +
           std::string(RecordFile::ProgressionSuffix);
}

RecordFolder RecordFolder::WithEntriesSyncedLater() const {
    RecordFolder later = *this;
    later.sync_ = sync_ == Sync::Nothing ? Sync::Nothing : Sync::ContentOnly;
    return later;
}

void RecordFolder::SyncEntries() const {
    if (sync_ != Sync::Nothing)
        records::SyncFolder(folder_);
}

RecordFolder RecordFolder::ForOneOperation() const {
    RecordFolder operation = *this;
    operation.listing_ = std::make_shared<Listing>();
    return operation;
}

std::optional<std::string> RecordFolder::EntryIgnoringCase(std::string_view name) const {
    std::optional<std::string> found;
    const auto matches = [&](std::string_view entry) {
        if (SameIgnoringCase(entry, name))
            found = std::string(entry);
        return found.has_value();
    };
    if (!listing_) {
        VisitEntries(folder_, matches);
        return found;
    }
    if (!listing_->names) {
        listing_->names.emplace();
        VisitEntries(folder_, [&](std::string_view entry) {
            listing_->names->emplace_back(entry);
            return false;
        });
    }
    for (const std::string& entry : *listing_->names)
        if (matches(entry))
            break;
    return found;
}

void RecordFolder::ForgetListing() const {
    if (listing_)
        listing_->names.reset();
}

RecordFolder::Located RecordFolder::Locate(std::string_view name) const {
    fs::path exact = folder_ / fs::path(std::string(name));
    struct stat info {};
    if (::lstat(exact.c_str(), &info) == 0)
        return {std::move(exact), S_ISLNK(info.st_mode)};
    if (std::optional<std::string> found = EntryIgnoringCase(name)) {
        fs::path path = folder_ / *found;
        const bool link = IsSymbolicLink(path);
        return {std::move(path), link};
    }
    return {std::move(exact), false};
}

fs::path RecordFolder::File(std::string_view name) const {
    return Locate(name).path;
}

bool RecordFolder::Exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(File(name), error);
}

model::Result<LoadedFile> RecordFolder::Load(std::string_view name, std::uintmax_t limit) const {
    const Located file = Locate(name);
    if (file.link)
        return model::Error{ReadErrorMessage(file.path) + std::string(NotOwnFileReason)};
    return LoadFile(file.path, limit);
}

model::Result<KeyFile> RecordFolder::LoadKeyFile(std::string_view name) const {
    model::Result<LoadedFile> loaded = Load(name, KeyFileLimit);
    if (!loaded)
        return loaded.Failure();
    return KeyFile::Parse(std::move(loaded->bytes), RecordDialect);
}

RecordProblem RecordFolder::SaveKeyFile(std::string_view name, const KeyFile& file) const {
    return Replace(name, file.Serialize());
}

RecordProblem RecordFolder::Replace(std::string_view name, std::string_view content) const {
    return Replace(name, [content](ContentSink& sink) -> RecordProblem {
        sink.Put(content);
        return std::nullopt;
    });
}

// The rename would only replace the link, yet the player put it there for a reason: it stays.
RecordProblem RecordFolder::Replace(std::string_view name, const ContentProducer& produce) const {
    const Located file = Locate(name);
    if (file.link)
        return model::Error{WriteErrorMessage(file.path) + std::string(NotOwnFileReason)};
    return ReplaceFile(file.path, produce, faults_, sync_);
}

RecordProblem RecordFolder::Append(std::string_view name, std::string_view bytes, size_t recordSize) const {
    return AppendToFile(File(name), bytes, recordSize, faults_, sync_);
}

RecordProblem RecordFolder::Truncate(std::string_view name, std::uintmax_t size) const {
    return TruncateFile(File(name), size, sync_);
}

RecordProblem RecordFolder::CreateEmptyFile(std::string_view name) const {
    return Exists(name) ? std::nullopt : Replace(name, std::string_view());
}

RecordProblem RecordFolder::Remove(std::string_view name) const {
    const fs::path path = File(name);
    std::error_code error;
    ForgetListing();
    fs::remove(path, error);
    if (error)
        return model::Error{"Error in deleting the file: " + path.string() + "\r(" + error.message() + ")"};
    return std::nullopt;
}

RecordProblem RecordFolder::Rename(std::string_view from, std::string_view to) const {
    const fs::path source = File(from);
    const fs::path target = File(to);
    std::error_code error;
    // A target that differs from the source only in case is the source itself on some systems.
    if (fs::exists(target, error) && !fs::equivalent(source, target, error))
        return model::Error{RenameMessage(source, target) + "\r(the file already exists)"};
    ForgetListing();
    if (::rename(source.c_str(), target.c_str()) != 0)
        return model::Error{RenameMessage(source, target) + "\r(" + std::strerror(errno) + ")"};
    return std::nullopt;
}

model::Result<fs::path> RecordFolder::KeepDamagedCopy(std::string_view name, std::string_view bytes) const {
    const fs::path source = File(name);
    std::error_code error;
    for (int copy = 0; copy < MaxDamagedCopies; ++copy) {
        fs::path target = source;
        target += std::string(DamagedSuffix) + (copy == 0 ? std::string() : "-" + std::to_string(copy));
        if (fs::exists(fs::symlink_status(target, error)))
            continue;
        if (RecordProblem problem = ReplaceFile(target, bytes, faults_, sync_))
            return *problem;
        return target;
    }
    return model::Error{WriteErrorMessage(source.string() + std::string(DamagedSuffix))};
}

RecordProblem RecordFolder::SetAside(std::string_view name) const {
    const fs::path source = File(name);
    std::error_code error;
    for (int copy = 0; copy < MaxDamagedCopies; ++copy) {
        fs::path target = source;
        target += std::string(DamagedSuffix) + (copy == 0 ? std::string() : "-" + std::to_string(copy));
        if (fs::exists(fs::symlink_status(target, error)))
            continue;
        ForgetListing();
        if (::rename(source.c_str(), target.c_str()) != 0)
            return model::Error{RenameMessage(source, target) + "\r(" + std::strerror(errno) + ")"};
        return std::nullopt;
    }
    return model::Error{RenameMessage(source, source.string() + std::string(DamagedSuffix))};
}

} // namespace cw::records
