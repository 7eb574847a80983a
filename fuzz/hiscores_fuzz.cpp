// Any bytes as the hi-score file: lists read, results enter at the place they report, clearing
// removes them, and an upgrade of an old file keeps every entry readable.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/hi_scores.h"
#include "records/record_files.h"
#include "scratch_folder.h"

using cw::fuzz::Require;
using namespace cw::records;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const cw::fuzz::ScratchFolder scratch;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    scratch.Reset(RecordFile::HiScores, bytes);
    const RecordFolder folder(scratch.Path(), {}, Sync::Nothing); // no crash to survive
    const HiScoreListId list{HiScoreKind::Game, 18, "01"};
    const DefaultListBasis basis{static_cast<int>(size % 120), 0, {2024, 1, 1, 0, 0, 0}};

    (void)HiScoreRows({ParseHiScoreEntry(bytes)});
    Notices notices;
    const auto entries = ReadHiScores(folder, list, basis, true, notices);
    if (!entries)
        return 0;
    Require(entries->size() == static_cast<size_t>(HiScoreListLength));
    (void)HiScoreRows(*entries);

    const long long score = size > 0 ? static_cast<long long>(data[0]) - 100 : 0;
    const int rank =
        RecordHiScore(folder, list, basis, {"Anna", score, 30, {2024, 1, 1, 0, 0, 0}, "7", true}, notices);
    const auto after = ReadHiScores(folder, list, basis, true, notices);
    Require(after && after->size() == static_cast<size_t>(HiScoreListLength));
    if (rank >= 0)
        Require((*after)[static_cast<size_t>(rank)].player == "Anna" &&
                (*after)[static_cast<size_t>(rank)].score == score);

    ClearHiScores(folder, 18, "Anna", notices);
    const auto cleared = ReadHiScores(folder, list, basis, true, notices);
    Require(cleared && std::none_of(cleared->begin(), cleared->end(),
                                    [](const HiScoreEntry& entry) { return entry.player == "Anna"; }));

    scratch.Reset(RecordFile::HiScores, bytes);
    auto settings = SettingsFile::Load(scratch.Path() / "Cfg.dat");
    UpgradeHiScoreFile(folder, settings.settings, notices);
    Require(ReadHiScores(folder, list, basis, false, notices).HasValue());
    return 0;
}
