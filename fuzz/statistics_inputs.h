#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/record_files.h"

namespace cw::fuzz {

// An input as one of the statistics files: the first byte chooses which, the rest is its content.
struct StatisticsInput {
    std::string_view file;
    std::string_view bytes;
};

inline std::optional<StatisticsInput> ReadStatisticsInput(const std::uint8_t* data, std::size_t size) {
    using namespace cw::records;
    static constexpr std::array<std::string_view, 6> Files = {
        RecordFile::GameCounters, RecordFile::OverallScores, RecordFile::SingleGameCounts,
        RecordFile::GameLog,      RecordFile::HiScores,      "Stat_prg_Anna.dat",
    };
    if (size == 0)
        return std::nullopt;
    return StatisticsInput{Files[data[0] % Files.size()],
                           std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

} // namespace cw::fuzz
