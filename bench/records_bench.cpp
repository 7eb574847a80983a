#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "records/game_counters.h"
#include "records/game_log.h"
#include "records/hi_scores.h"
#include "records/progression.h"
#include "records/protected_value.h"
#include "records/statistics_store.h"

namespace {

using namespace cw::records;
namespace fs = std::filesystem;

constexpr int LoggedGames = 100000;
constexpr int GameKinds = 400;
constexpr std::array<const char*, 5> Players = {"Anna", "Bob", "Carla", "Dan", "Eve"};

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int GameCode(int n) {
    return 1 + n % GameKinds;
}

// A data folder as years of play leave it: a log of 100,000 games by five players over 400 game
// kinds, with their counters, hi-score lists and overall scores.
class YearsOfRecords {
public:
    YearsOfRecords() {
        std::string pattern = (fs::temp_directory_path() / "cw-records-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        WriteLog();
        WriteCounters();
        WriteHiScores();
        WriteOverallScores();
    }
    ~YearsOfRecords() {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    const fs::path& Path() const { return folder_; }

private:
    void WriteLog() const {
        std::string log;
        log.reserve(static_cast<size_t>(LoggedGames) * (LogLineWidth + 2));
        for (int n = 0; n < LoggedGames; ++n) {
            LogRecord record;
            record.ended = {2004 + n / 5000, 1 + n % 12, 1 + n % 28, n % 24, n % 60, n % 60};
            record.seconds = 60 + n % 600;
            record.gameCode = GameCode(n);
            record.gameName = "Game " + std::to_string(record.gameCode);
            record.player = Players[static_cast<size_t>(n) % Players.size()];
            record.won = n % 3 == 0;
            record.scoringMethod = "01";
            record.score = n % 200 - 52;
            record.gameNumber = std::to_string(1000000 + n);
            log += FormatLogLine(record) + "\r\n";
        }
        WriteBytes(folder_ / "Stat_log.dat", log);
    }

    void WriteCounters() const {
        KeyFile file;
        file.WriteKey("Version", "Version", "0300");
        for (int code = 1; code <= GameKinds; ++code) {
            for (const char* player : Players)
                file.WriteKey(NumberField(code, 4), player, FormatGameCounters({50, 100, 5, 9, 1, 0, 12345}));
        }
        WriteBytes(folder_ / "Stat.dat", file.Serialize());
    }

    void WriteHiScores() const {
        KeyFile file;
        file.WriteKey("Version", "Version", "0300");
        const auto entries = DefaultHiScores(HiScoreKind::Game, {52, 0, {2024, 1, 1, 0, 0, 0}});
        for (int code = 1; code <= GameKinds; ++code) {
            for (size_t rank = 0; rank < entries.size(); ++rank)
                file.WriteKey(NumberField(code, 4), "01-" + NumberField(static_cast<long long>(rank + 1), 2),
                              entries[rank].text);
        }
        WriteBytes(folder_ / "Stat_scr.dat", file.Serialize());
    }

    void WriteOverallScores() const {
        KeyFile file;
        file.WriteKey("Version", "VOvS", "0300");
        for (const char* player : Players) {
            for (int code = 1; code <= GameKinds; ++code) {
                file.WriteKey(player, "GS-" + NumberField(code, 4), ProtectNumber(30, ProtectedScoreWidth));
                file.WriteKey(player, "GT-" + NumberField(code, 4), ProtectNumber(90, ProtectedScoreWidth));
            }
            file.WriteKey(player, "T01", ProtectNumber(30 * GameKinds, ProtectedScoreWidth));
            file.WriteKey(player, "T02", ProtectNumber(90 * GameKinds, ProtectedScoreWidth));
            file.WriteKey(player, "T03", ProtectTotals(30 * GameKinds, 90 * GameKinds));
        }
        WriteBytes(folder_ / "Stat_glo.dat", file.Serialize());
    }

    fs::path folder_;
};

const YearsOfRecords& Records() {
    static const YearsOfRecords records;
    return records;
}

// The end of a game: the log line, the progression entry, the counters, the single-game counts,
// the hi-score list and the overall score, each file written safely and flushed to the disk.
void BM_RecordFinishedGame(benchmark::State& state) {
    const RecordFolder folder(Records().Path());
    FinishedGame game;
    game.gameName = "Game";
    game.player = "Anna";
    game.gameNumber = "1234567890123";
    game.dealtFromRandomNumber = true;
    game.ended = {2024, 6, 1, 12, 0, 0};
    int n = 0;
    for (auto _ : state) {
        game.gameCode = GameCode(n);
        game.won = n % 2 == 0;
        game.score = n % 100;
        game.seconds = 100 + n % 50;
        ++n;
        const RecordedGame recorded = RecordFinishedGame(folder, game);
        if (!recorded.notices.empty())
            state.SkipWithError(recorded.notices.front().c_str());
        benchmark::DoNotOptimize(recorded);
    }
}
BENCHMARK(BM_RecordFinishedGame)->Unit(benchmark::kMillisecond)->Iterations(50);

// One player's won and lost games per game kind, counted from the whole log.
void BM_PlayerStatisticsFromLog(benchmark::State& state) {
    const RecordFolder folder(Records().Path());
    for (auto _ : state) {
        std::map<int, std::pair<int, int>> perGame;
        ForEachLogRecord(folder, [&](const LogRecord& record) {
            if (record.player == "Carla")
                ++(record.won ? perGame[record.gameCode].first : perGame[record.gameCode].second);
        });
        benchmark::DoNotOptimize(perGame);
    }
}
BENCHMARK(BM_PlayerStatisticsFromLog)->Unit(benchmark::kMillisecond);

// A missing progression file rebuilt from the whole log.
void BM_RebuildProgressionFromLog(benchmark::State& state) {
    const RecordFolder folder(Records().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(RebuildProgression(folder, "Dan"));
}
BENCHMARK(BM_RebuildProgressionFromLog)->Unit(benchmark::kMillisecond);

// The log dialog: the newest 5,000 games of one player.
void BM_ReadLogFast(benchmark::State& state) {
    const RecordFolder folder(Records().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLog(folder, {std::nullopt, "Eve"}, LogBrowse::Fast));
}
BENCHMARK(BM_ReadLogFast)->Unit(benchmark::kMillisecond);

// The statistics dialog's "Total" page: every game kind of one player from Stat.dat.
void BM_ReadPlayerStatistics(benchmark::State& state) {
    const RecordFolder folder(Records().Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadPlayerStatistics(folder, "Bob"));
}
BENCHMARK(BM_ReadPlayerStatistics)->Unit(benchmark::kMillisecond);

// The hi-score dialog: one game kind's list from a file of 400 lists.
void BM_ReadHiScores(benchmark::State& state) {
    const RecordFolder folder(Records().Path());
    const HiScoreListId list{HiScoreKind::Game, GameKinds / 2, "01"};
    Notices notices;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadHiScores(folder, list, {52, 0, {2024, 1, 1, 0, 0, 0}}, false, notices));
}
BENCHMARK(BM_ReadHiScores)->Unit(benchmark::kMillisecond);

} // namespace
