#include <charconv>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli_session.h"
#include "commands.h"
#include "engine/solver.h"
#include "move_file.h"

namespace cw::cli {

namespace {

struct SolveOptions {
    std::vector<std::string_view> positional; // game, number, file
    std::optional<std::pair<std::uint64_t, std::uint64_t>> deals;
    bool printLine = false;
    bool printStats = false;
    engine::SolverLimits limits;
};

template <typename Number> Number ParseNumberOption(std::string_view option, std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw CommandFailure{
            std::string(option) + " takes a positive number, not \"" + std::string(text) + "\"", 2};
    return value;
}

std::pair<std::uint64_t, std::uint64_t> ParseRange(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        throw CommandFailure{"--deals takes a range such as 1-100", 2};
    const auto first = Session::ParseNumber(text.substr(0, dash)).Value();
    const auto last = Session::ParseNumber(text.substr(dash + 1)).Value();
    if (first > last)
        throw CommandFailure{"--deals: the range " + std::string(text) + " is empty", 2};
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
            options.limits.maxPositions = ParseNumberOption<std::int64_t>(word, arguments[++i]);
        } else if (word == "--seconds" && hasValue) {
            options.limits.maxSeconds = ParseNumberOption<double>(word, arguments[++i]);
        } else if (word == "--deals" && hasValue) {
            options.deals = ParseRange(arguments[++i]);
        } else if (word.starts_with("--")) {
            throw CommandFailure{"unknown or incomplete option \"" + std::string(word) + "\"", 2};
        } else {
            options.positional.push_back(word);
        }
    }
    const size_t wanted = options.deals ? 1 : 2;
    if (options.positional.size() < wanted || options.positional.size() > wanted + (options.deals ? 0 : 1))
        throw CommandFailure{
            "usage: cardwise-cli solve <game> <number> [FILE] [--line] [--stats] [--nodes N] [--seconds S]\n"
            "       cardwise-cli solve <game> --deals A-B [--stats] [--nodes N] [--seconds S]",
            2};
    return options;
}

int SolveOne(const SolveOptions& options) {
    Session session = Session::Open();
    session.Start(options.positional[0], options.positional[1]);
    if (options.positional.size() > 2)
        PlayMoveFile(session, options.positional[2]);
    const engine::SolveResult result = engine::Solve(session.Commands(), options.limits);
    std::cout << engine::VerdictText(result.verdict) << '\n';
    if (options.printStats)
        std::cerr << result.positions << " positions, "
                  << static_cast<long long>(result.seconds * 1000.0 + 0.5) << " ms\n";
    if (options.printLine) {
        for (const engine::PlayAction& action : result.line)
            std::cout << action.card << ' ' << action.Command() << '\n';
    }
    return 0;
}

int SolveRange(const SolveOptions& options) {
    Session session = Session::Open();
    const int code = session.ResolveGame(options.positional[0]);
    std::map<engine::Verdict, int> counts;
    double totalSeconds = 0.0;
    std::int64_t totalPositions = 0;
    for (std::uint64_t number = options.deals->first; number <= options.deals->second; ++number) {
        session.Start(std::to_string(code), std::to_string(number));
        const engine::SolveResult result =
            engine::Solve(session.Commands(), options.limits, engine::WinningLine::AsFound);
        ++counts[result.verdict];
        totalSeconds += result.seconds;
        totalPositions += result.positions;
        std::cout << number << ' ' << engine::VerdictText(result.verdict) << ' '
                  << static_cast<long long>(result.seconds * 1000.0 + 0.5);
        if (options.printStats)
            std::cout << ' ' << result.positions;
        std::cout << '\n';
    }
    std::cout << "winnable " << counts[engine::Verdict::Winnable] << ", not winnable "
              << counts[engine::Verdict::NotWinnable] << ", unknown " << counts[engine::Verdict::Unknown]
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
