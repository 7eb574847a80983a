// The peak memory of the whole program (VmHWM) while 200 moves are played in the main window with
// the solver's verdict on: each move starts a search of its position on a thread of its own and
// the next move, so many milliseconds later, cancels it. Moves at random among the legal ones, 50
// on each of four deals of FreeCell and Klondike; a deal that ends early is dealt again with the
// next number. Klondike 617 stays undecided, so its searches are the longest the window makes.
// Off screen unless QT_QPA_PLATFORM says otherwise. The goal is under 300 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <random>
#include <string>

#include "bench_program.h"
#include "engine/legal_actions.h"
#include "ui/solver_watch.h"

namespace {

using cw::bench::Program;
using cw::gui::SolverWatch;
namespace engine = cw::engine;

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr int Moves = 200;
constexpr int MovesPerDeal = 50;
constexpr std::pair<int, long long> Deals[] = {
    {FreeCell, 617}, {Klondike, 617}, {FreeCell, 7331029}, {Klondike, 3}};

// Starts the peak over from the memory in use now, so that each run counts its own.
void ResetPeak() {
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qWarning("the peak memory cannot be reset: runs after the first include the earlier ones");
}

void PlayMoves(benchmark::State& state, Program& program) {
    const int apart = static_cast<int>(state.range(0));
    engine::CommandContext& command = program.session->Command();
    SolverWatch& watch = program.window->Solver();
    std::mt19937 random(2003);
    for (auto _ : state) {
        program.Deal(Deals[0].first, std::to_string(Deals[0].second));
        cw::bench::RunEvents(apart);
        ResetPeak();
        const double window = cw::bench::StatusMegabytes("VmRSS");
        int inFlight = 0;
        for (int move = 0; move < Moves; ++move) {
            const auto [code, number] = Deals[move / MovesPerDeal];
            if (move % MovesPerDeal == 0)
                program.Deal(code, std::to_string(number));
            std::vector<engine::PlayAction> legal = engine::LegalActions(command);
            for (long long next = number + 1; legal.empty() || !command.flags.inProgress; ++next) {
                program.Deal(code, std::to_string(next));
                legal = engine::LegalActions(command);
            }
            engine::Perform(command,
                            legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)]);
            cw::bench::RunEvents(apart); // the search of the new position starts and runs meanwhile
            inFlight = std::max(inFlight, watch.SearchesInFlight());
        }
        state.counters["window_MB"] = window;
        state.counters["peak_MB"] = cw::bench::StatusMegabytes("VmHWM");
        state.counters["searches_in_flight_max"] = inFlight;
    }
}

} // namespace

int main(int argc, char** argv) {
    cw::bench::BenchFolder folder;
    QApplication application(argc, argv);
    Program program;
    program.OpenWindow(QSize(1000, 720));

    benchmark::RegisterBenchmark("VerdictMemory/200MovesApart",
                                 [&program](benchmark::State& state) { PlayMoves(state, program); })
        ->ArgName("ms")
        ->Arg(50)
        ->Arg(300)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
