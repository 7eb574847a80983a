#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/command_context.h"
#include "engine/legal_actions.h"

namespace cw::solver {

// How far a search may go before it gives up with an unknown verdict.
struct SolverLimits {
    std::int64_t maxPositions = 1'000'000;
    double maxSeconds = 20.0;
    // Set from another thread to end the search early with an unknown verdict.
    const std::atomic<bool>* cancel = nullptr;
};

enum class Verdict { Winnable, NotWinnable, Unknown };

struct SolveResult {
    Verdict verdict = Verdict::Unknown;
    std::vector<engine::PlayAction> line; // the winning actions from the position searched
    std::int64_t positions = 0;           // distinct positions expanded
    double seconds = 0.0;
};

// What a caller wants of a winning line: as short as a walk along it can make it, or only to know
// that there is one (the line is then as found, which spares the walk).
enum class WinningLine { Shortened, AsFound };

// Searches the position of the game in play for a win, through the same judgement and executor as
// play. Like the solvers of other patience programs it knows the face-down cards and the stock
// order. The game context is left as it was.
SolveResult Solve(engine::CommandContext& context, const SolverLimits& limits,
                  WinningLine wanted = WinningLine::Shortened);

// "winnable", "not winnable", "unknown".
const char* VerdictText(Verdict verdict);

} // namespace cw::solver
