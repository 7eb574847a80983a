// Any bytes as one of the statistics files (the first byte chooses which): a whole game is still
// recorded over them, the player renamed and the statistics cleared. Slower than the readers'
// target by nature: one game is a journal, two appends and several safe rewrites.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/game_log.h"
#include "records/record_files.h"
#include "records/statistics_store.h"
#include "scratch_folder.h"
#include "statistics_inputs.h"

using cw::fuzz::Require;
using namespace cw::records;

namespace {

FinishedGame AGame() {
    FinishedGame game;
    game.gameCode = 18;
    game.gameName = "Spider";
    game.player = "Anna";
    game.won = true;
    game.score = 40;
    game.gameNumber = "123";
    game.dealtFromRandomNumber = true;
    game.seconds = 60;
    game.ended = {2024, 2, 29, 23, 59, 59};
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cw::fuzz::ScratchFolder scratch;
    const auto input = cw::fuzz::ReadStatisticsInput(data, size);
    if (!input)
        return 0;
    scratch.Reset(input->file, input->bytes);
    // The journal and the lock still do their whole work; only the flushes to the disk, which
    // no crash of a scratch folder needs, are left out.
    const RecordFolder folder(scratch.Path(), {}, Sync::Nothing);

    const RecordedGame recorded = RecordFinishedGame(folder, AGame());
    Require(recorded.recorded);
    const auto counters = ReadGameStatistics(folder, 18, "Anna");
    Require(counters && counters->won >= 1);
    bool logged = false;
    ForEachLogRecord(folder, [&](const LogRecord& record) { logged = logged || record.player == "Anna"; });
    Require(logged);

    Notices notices;
    RenamePlayerInRecords(folder, "Anna", "Bob", {}, notices);
    ClearStatistics(folder, 18, "Bob", notices);
    Require(ReadGameStatistics(folder, 18, "Bob")->won == 0);
    return 0;
}
