// The time from a player's move to the solver's verdict of the new position in the status bar of
// the main window (1000x720, off screen unless QT_QPA_PLATFORM says otherwise), with the window's
// own search limits. Deals of FreeCell and Klondike spread over the game numbers; the moves are
// the first few of each deal, either along the solver's winning line (the verdict of a good
// player's position; at random where the solver found none) or picked at random among the legal
// ones (positions that may be lost or hard to decide). One iteration is one move; each deal reports its
// median, fastest and slowest, and a summary of all the moves of a game kind ends the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_program.h"
#include "engine/legal_actions.h"
#include "ui/solver_watch.h"

namespace {

using cw::bench::Program;
using cw::gui::SolverWatch;
namespace engine = cw::engine;
namespace solver = cw::solver;

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr int MovesPerDeal = 6;
constexpr const char* Numbers[] = {"3", "617", "52004", "7331029", "480215367", "1234567890123"};

enum class Moves { AlongTheLine, AtRandom };

bool IsVerdict(const QString& text) {
    return text == SolverWatch::WinnableText || text == SolverWatch::NotWinnableText ||
           text == SolverWatch::UnknownText;
}

// Lets the window run until the watch has decided the position in play; false after a minute.
bool WaitForVerdict(SolverWatch& watch) {
    QEventLoop loop;
    bool decided = false;
    QObject::connect(&watch, &SolverWatch::Decided, &loop, [&] {
        decided = true;
        loop.quit();
    });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
    return decided;
}

std::optional<engine::PlayAction> ChooseMove(Program& program, Moves moves, std::mt19937& random) {
    engine::CommandContext& command = program.session->Command();
    if (!command.flags.inProgress)
        return std::nullopt;
    if (moves == Moves::AlongTheLine) {
        const solver::SolveResult* result = program.window->Solver().Result();
        if (result && !result->line.empty())
            return result->line.front();
    }
    const std::vector<engine::PlayAction> legal = engine::LegalActions(command);
    if (legal.empty())
        return std::nullopt;
    return legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)];
}

using Samples = std::map<std::string, std::vector<double>>; // milliseconds by game kind and way of moving

double Percentile(std::vector<double> values, double part) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(part * static_cast<double>(values.size() - 1) + 0.5)];
}

void VerdictAfterMove(benchmark::State& state, Program& program, int code, const char* number, Moves moves,
                      std::vector<double>& kindSamples) {
    SolverWatch& watch = program.window->Solver();
    const auto* label = program.window->findChild<QLabel*>("lblVerdict");
    std::mt19937 random(static_cast<unsigned>(std::stoull(number) % 1'000'003));
    std::vector<double> samples;
    int unknown = 0;
    program.Deal(code, number);
    watch.WaitForResult(60'000);
    for (auto _ : state) {
        const std::optional<engine::PlayAction> move = ChooseMove(program, moves, random);
        if (!move) {
            state.SkipWithError("the deal ended before its moves were played");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        if (!engine::Perform(program.session->Command(), *move) ||
            !program.session->Command().flags.inProgress) {
            state.SkipWithError("the move changed nothing or ended the game");
            break;
        }
        if (!WaitForVerdict(watch)) {
            state.SkipWithError("no verdict within a minute");
            break;
        }
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        if (!IsVerdict(label->text()))
            state.SkipWithError("the status bar shows no verdict");
        unknown += label->text() == SolverWatch::UnknownText;
        samples.push_back(seconds * 1000.0);
    }
    if (samples.empty())
        return;
    kindSamples.insert(kindSamples.end(), samples.begin(), samples.end());
    state.counters["median_ms"] = Percentile(samples, 0.5);
    state.counters["min_ms"] = Percentile(samples, 0.0);
    state.counters["max_ms"] = Percentile(samples, 1.0);
    state.counters["cant_tell"] = unknown;
}

void PrintSummary(const Samples& samples) {
    std::printf("\nMove to verdict, all deals (ms):\n%-22s %6s %8s %8s %8s %8s %8s\n", "", "moves", "min",
                "p10", "median", "p90", "max");
    for (const auto& [name, values] : samples)
        if (!values.empty())
            std::printf("%-22s %6zu %8.1f %8.1f %8.1f %8.1f %8.1f\n", name.c_str(), values.size(),
                        Percentile(values, 0.0), Percentile(values, 0.1), Percentile(values, 0.5),
                        Percentile(values, 0.9), Percentile(values, 1.0));
    std::printf("Peak memory of the run (VmHWM): %.0f MB\n", cw::bench::StatusMegabytes("VmHWM"));
}

} // namespace

int main(int argc, char** argv) {
    cw::bench::BenchFolder folder;
    QApplication application(argc, argv);
    Program program;
    program.OpenWindow(QSize(1000, 720));

    Samples samples;
    for (const auto& [kind, code] : {std::pair{"FreeCell", FreeCell}, std::pair{"Klondike", Klondike}})
        for (const auto& [way, moves] :
             {std::pair{"AlongTheLine", Moves::AlongTheLine}, std::pair{"AtRandom", Moves::AtRandom}}) {
            std::vector<double>& kindSamples = samples[std::string(kind) + "/" + way];
            for (const char* number : Numbers)
                benchmark::RegisterBenchmark(
                    (std::string("VerdictAfterMove/") + kind + "/" + way + "/" + number).c_str(),
                    [&program, code = code, number, moves = moves, &kindSamples](benchmark::State& state) {
                        VerdictAfterMove(state, program, code, number, moves, kindSamples);
                    })
                    ->Iterations(MovesPerDeal)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary(samples);
    return 0;
}
