// Any bytes as one of the statistics files (the first byte chooses which): every reader copes with
// them, and the parsers take any line. Recording a game over them is the recording target's.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/game_log.h"
#include "records/overall_score.h"
#include "records/progression.h"
#include "records/record_journal.h"
#include "records/single_game_counts.h"
#include "records/statistics_store.h"
#include "scratch_folder.h"
#include "statistics_inputs.h"

using cw::fuzz::Require;
using namespace cw::records;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cw::fuzz::ScratchFolder scratch;
    const auto input = cw::fuzz::ReadStatisticsInput(data, size);
    if (!input)
        return 0;
    (void)ParseGameCounters(input->bytes);
    (void)ParseLogLine(input->bytes);
    // The journal a stopped program leaves: what reads back writes out the same.
    if (const auto pending = ParsePendingRecord(input->bytes))
        Require(ParsePendingRecord(FormatPendingRecord(*pending)) == pending);

    // Nothing here needs to survive a crash: nothing is flushed to the disk.
    scratch.Reset(input->file, input->bytes);
    const RecordFolder folder(scratch.Path(), {}, Sync::Nothing);
    (void)ReadGameStatistics(folder, 18, "Anna");
    (void)ReadPlayerStatistics(folder, "Anna");
    Notices notices;
    (void)ReadOverallScores(folder, notices);
    (void)ReadSingleGameCounts(folder, 18, "Anna", notices);
    (void)ReadLog(folder, {}, LogBrowse::Fast);
    (void)ReadLog(folder, {std::nullopt, "Anna"}, LogBrowse::All);
    (void)ReadProgression(folder, "Anna");
    return 0;
}
