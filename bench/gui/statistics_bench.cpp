// Opening "Statistics" for a player with 100,000 recorded games, as the player sees it: the game
// page with its figures and charts drawn, and the "Total" page shown. Runs off screen unless
// QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <fstream>

#include "bench_program.h"
#include "dialogs/statistics_dialog.h"
#include "model/catalogue.h"
#include "records/game_counters.h"
#include "records/game_log.h"
#include "records/key_file.h"
#include "records/progression.h"
#include "records/record_folder.h"

namespace {

using cw::bench::Program;
namespace records = cw::records;

constexpr int RecordedGames = 100000;
constexpr int GameKinds = 300;

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        qFatal("cannot write %s", path.c_str());
}

// Years of play by one player over the first game kinds of the catalogue: the log, the progression
// and the counters, as recording each game would have left them. The number of games of the first
// game kind.
long long WriteHistory(const cw::model::GameContext& game, const std::string& player) {
    std::vector<int> codes;
    for (int code = 0; static_cast<int>(codes.size()) < GameKinds && code < 10000; ++code)
        if (!cw::model::GameName(game, code).empty())
            codes.push_back(code);
    std::string log;
    std::string progression;
    std::map<int, records::GameCounters> counters;
    for (int n = 0; n < RecordedGames; ++n) {
        records::LogRecord record;
        record.ended = {2004 + n / 5000, 1 + n / 420 % 12, 1 + n % 28, n % 24, n % 60, n % 60};
        record.seconds = 60 + n % 600;
        record.gameCode = codes[static_cast<size_t>(n) % codes.size()];
        record.gameName = cw::model::GameName(game, record.gameCode);
        record.player = player;
        record.won = n % 3 == 0 || n % 7 == 0;
        record.scoringMethod = "01";
        record.score = n % 200 - 52;
        record.gameNumber = std::to_string(1000000 + n);
        log += records::FormatLogLine(record) + "\r\n";
        progression += records::EncodeProgressionEntry(
            {record.gameCode, record.ended.year, record.ended.month, record.won});
        ++(record.won ? counters[record.gameCode].won : counters[record.gameCode].lost);
    }
    const std::filesystem::path& folder = game.folders.data;
    WriteBytes(folder / records::RecordFile::GameLog, log);
    WriteBytes(folder / records::ProgressionFileName(player), progression);
    records::KeyFile file;
    file.WriteKey("Version", "Version", "0300");
    for (const auto& [code, count] : counters)
        file.WriteKey(records::NumberField(code, 4), player, records::FormatGameCounters(count));
    WriteBytes(folder / records::RecordFile::GameCounters, file.Serialize());
    return counters[codes.front()].won + counters[codes.front()].lost;
}

void OpenStatistics(benchmark::State& state, Program& program, int page, long long firstKindGames) {
    const int code = 0; // the first game kind of the catalogue
    {
        // A history the dialog does not find would measure an empty dialog.
        cw::gui::TfrmStatistics check(*program.session, program.host, code, nullptr);
        const auto* total = check.findChild<QLabel*>("lblGameTotal");
        if (total == nullptr || total->text().toLongLong() != firstKindGames)
            return state.SkipWithError("the recorded games are not shown");
    }
    for (auto _ : state) {
        cw::gui::TfrmStatistics dialog(*program.session, program.host, code, nullptr);
        dialog.show();
        if (page != 0)
            dialog.Pages().setCurrentIndex(page);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.isVisible());
    }
}

} // namespace

int main(int argc, char** argv) {
    cw::bench::BenchFolder folder;
    QApplication application(argc, argv);
    Program program;
    const cw::model::GameContext& game = program.session->Game();
    const long long firstKindGames =
        WriteHistory(game, cw::model::TrimTrailingBlanks(game.status.Read(cw::model::Status::PlayerName)));

    for (const auto& [name, page] :
         {std::pair{"OpenStatistics/GamePage", 0}, std::pair{"OpenStatistics/TotalPage", 1}})
        benchmark::RegisterBenchmark(name, [&program, page = page, firstKindGames](benchmark::State& state) {
            OpenStatistics(state, program, page, firstKindGames);
        })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
