#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli_session.h"
#include "commands.h"
#include "move_file.h"
#include "quoted.h"
#include "solver/solve.h"

namespace cw::cli {

namespace {

struct SolveOptions {
    std::vector<std::string_view> positional; // game, number, file
    std::optional<std::pair<std::uint64_t, std::uint64_t>> deals;
    bool printLine = false;
    bool printStats = false;
    std::optional<int> jobs; // deals solved at once; one per processor when not given
    solver::SolverLimits limits;
};

// Bounds that keep a run inside one machine: threads beyond a few hundred only share the same
// processors, a solver past its node bound holds gigabytes, and a time limit must be a time.
constexpr int MaxJobs = 256;
constexpr std::int64_t MaxNodes = 100'000'000;
constexpr double MaxSeconds = 1'000'000.0;

// A number in 1..most (above 0 for fractions); refuses anything else, NaN and infinities too.
template <typename Number>
Number ParseNumberOption(std::string_view option, std::string_view text, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool inRange = value > 0 && value <= most; // false for NaN
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !inRange) {
        std::ostringstream bound;
        bound << std::fixed << std::setprecision(0) << most;
        throw CommandFailure{std::string(option) + " takes a number above 0 and at most " + bound.str() +
                                 ", not " + Quoted(text),
                             2};
    }
    return value;
}

std::pair<std::uint64_t, std::uint64_t> ParseRange(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        throw CommandFailure{"--deals takes a range such as 1-100, not " + Quoted(text), 2};
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    try {
        first = Session::ParseNumber(text.substr(0, dash)).Value();
        last = Session::ParseNumber(text.substr(dash + 1)).Value();
    } catch (CommandFailure& failure) {
        failure.exitStatus = 2; // a wrong option, like the others
        throw;
    }
    if (first > last)
        throw CommandFailure{"--deals: the range " + Quoted(text) + " is empty", 2};
    return {first, last};
}

SolveOptions ParseOptions(Arguments arguments) {
    SolveOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (word == "--line") {
            options.printLine = true;
        } else if (word == "--stats") {
            options.printStats = true;
        } else if (word == "--nodes" && hasValue) {
            options.limits.maxPositions = ParseNumberOption<std::int64_t>(word, arguments[++i], MaxNodes);
        } else if (word == "--seconds" && hasValue) {
            options.limits.maxSeconds = ParseNumberOption<double>(word, arguments[++i], MaxSeconds);
        } else if (word == "--jobs" && hasValue) {
            options.jobs = ParseNumberOption<int>(word, arguments[++i], MaxJobs);
        } else if (word == "--deals" && hasValue) {
            options.deals = ParseRange(arguments[++i]);
        } else if (word.starts_with("--")) {
            throw CommandFailure{"unknown or incomplete option " + Quoted(word), 2};
        } else {
            options.positional.push_back(word);
        }
    }
    if (options.jobs && !options.deals)
        throw CommandFailure{"--jobs applies only to a range of deals: give --deals A-B too", 2};
    if (options.printLine && options.deals)
        throw CommandFailure{"--line applies to one deal, not to a range of deals (--deals)", 2};
    const size_t wanted = options.deals ? 1 : 2;
    if (options.positional.size() < wanted || options.positional.size() > wanted + (options.deals ? 0 : 1))
        throw CommandFailure{
            "usage: cardwise-cli solve <game> <number> [FILE] [--line] [--stats] [--nodes N] [--seconds S]\n"
            "       cardwise-cli solve <game> --deals A-B [--stats] [--nodes N] [--seconds S] [--jobs J]",
            2};
    return options;
}

int SolveOne(const SolveOptions& options) {
    Session session = Session::Open();
    session.Start(options.positional[0], options.positional[1]);
    if (options.positional.size() > 2)
        PlayMoveFile(session, options.positional[2]);
    const solver::SolveResult result = solver::Solve(session.Commands(), options.limits);
    std::cout << solver::VerdictText(result.verdict) << '\n';
    if (options.printStats)
        std::cerr << result.positions << " positions, "
                  << static_cast<long long>(result.seconds * 1000.0 + 0.5) << " ms\n";
    if (options.printLine) {
        for (const engine::PlayAction& action : result.line)
            std::cout << action.card << ' ' << action.Command() << '\n';
    }
    return 0;
}

// What a range reports of one deal (its winning line is not kept: a long range would hold them
// all).
struct DealOutcome {
    solver::Verdict verdict = solver::Verdict::Unknown;
    double seconds = 0.0;
    std::int64_t positions = 0;
};

// Solves a range of deals with several sessions at once, each in a thread of its own; hands the
// outcomes over in deal order as they come. Deals are handed out as the workers ask, and a worker
// waits while it is too far ahead of the report, so that memory stays the same for any range.
class DealPool {
public:
    DealPool(const SolveOptions& options, int code, std::uint64_t first, std::uint64_t count, size_t workers)
        : options_(options), code_(code), first_(first), count_(count), window_(workers * WindowPerWorker) {}

    // One worker for each session.
    template <typename Report> void Run(std::vector<Session>& sessions, Report report) {
        std::vector<std::jthread> workers;
        const StopOnExit stopper{*this}; // before the workers are joined, however Run ends
        try {
            for (Session& session : sessions)
                workers.emplace_back([this, &session] { Work(session); });
        } catch (const std::system_error& error) {
            throw CommandFailure{"cannot start " + std::to_string(sessions.size()) +
                                 " threads (--jobs): " + error.what()};
        }
        for (std::uint64_t at = 0; at < count_; ++at) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return done_.contains(at) || failure_; });
            if (failure_)
                break;
            const DealOutcome result = done_.extract(at).mapped();
            reported_ = at + 1;
            room_.notify_all();
            lock.unlock();
            report(first_ + at, result);
        }
        Stop();
        workers.clear();
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    static constexpr size_t WindowPerWorker = 16;

    struct StopOnExit {
        DealPool& pool;
        ~StopOnExit() { pool.Stop(); }
    };

    // The workers end at their next deal.
    void Stop() {
        const std::lock_guard lock(mutex_);
        next_ = count_;
        room_.notify_all();
    }

    void Work(Session& session) {
        try {
            for (;;) {
                std::uint64_t at = 0;
                {
                    std::unique_lock lock(mutex_);
                    room_.wait(lock, [&] { return next_ >= count_ || next_ < reported_ + window_; });
                    if (next_ >= count_)
                        return;
                    at = next_++;
                }
                session.Start(std::to_string(code_), std::to_string(first_ + at));
                const solver::SolveResult result =
                    solver::Solve(session.Commands(), options_.limits, solver::WinningLine::AsFound);
                const std::lock_guard lock(mutex_);
                done_.emplace(at, DealOutcome{result.verdict, result.seconds, result.positions});
                ready_.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_)
                failure_ = std::current_exception();
            ready_.notify_all();
        }
    }

    const SolveOptions& options_;
    const int code_;
    const std::uint64_t first_;
    const std::uint64_t count_;
    const std::uint64_t window_;
    std::mutex mutex_;
    std::condition_variable ready_;             // an outcome is in, or a worker failed
    std::condition_variable room_;              // a deal was reported, or the pool stops
    std::map<std::uint64_t, DealOutcome> done_; // solved, not yet reported
    std::uint64_t next_ = 0;
    std::uint64_t reported_ = 0;
    std::exception_ptr failure_;
};

int SolveRange(const SolveOptions& options) {
    std::vector<Session> sessions;
    sessions.push_back(Session::Open());
    const int code = sessions.front().ResolveGame(options.positional[0]);
    const std::uint64_t count = options.deals->second - options.deals->first + 1;
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto jobs = std::min<std::uint64_t>(
        static_cast<std::uint64_t>(std::min(options.jobs.value_or(processors), MaxJobs)), count);
    while (sessions.size() < jobs)
        sessions.push_back(Session::Open());
    std::map<solver::Verdict, std::uint64_t> counts;
    double totalSeconds = 0.0;
    std::int64_t totalPositions = 0;
    DealPool(options, code, options.deals->first, count, sessions.size())
        .Run(sessions, [&](std::uint64_t number, const DealOutcome& result) {
            ++counts[result.verdict];
            totalSeconds += result.seconds;
            totalPositions += result.positions;
            std::cout << number << ' ' << solver::VerdictText(result.verdict) << ' '
                      << static_cast<long long>(result.seconds * 1000.0 + 0.5);
            if (options.printStats)
                std::cout << ' ' << result.positions;
            std::cout << std::endl;
        });
    std::cout << "winnable " << counts[solver::Verdict::Winnable] << ", not winnable "
              << counts[solver::Verdict::NotWinnable] << ", unknown " << counts[solver::Verdict::Unknown]
              << ", total " << static_cast<long long>(totalSeconds * 1000.0 + 0.5) << " ms";
    // Positions, unlike time, come out the same on every machine: what a change to the search is
    // judged by.
    if (options.printStats)
        std::cout << ", " << totalPositions << " positions";
    std::cout << '\n';
    return 0;
}

} // namespace

int Solve(Arguments arguments) {
    const SolveOptions options = ParseOptions(arguments);
    return options.deals ? SolveRange(options) : SolveOne(options);
}

} // namespace cw::cli
