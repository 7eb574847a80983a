#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace cw::fuzz {

// A folder for the files one input is written to; kept in memory-backed storage when there is
// some, so that the safe rewrites stay fast.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "cw-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& Path() const { return path_; }

    // Empties the folder and writes one file. The records leave only files behind, each gone
    // with one call; anything else is taken down whole.
    void Reset(std::string_view name, std::string_view bytes) const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_, error))
            if (::unlink(entry.path().c_str()) != 0)
                std::filesystem::remove_all(entry.path(), error);
        std::ofstream out(path_ / std::string(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

// Stops the run so that libFuzzer keeps the input that broke a rule.
inline void Require(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace cw::fuzz
