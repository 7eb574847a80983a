#include <iostream>
#include <string_view>
#include <vector>

#include "cli_session.h"
#include "commands.h"

namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    size_t minArguments;
    size_t maxArguments;
    int (*run)(cw::cli::Arguments);
};

constexpr Command Commands[] = {
    {"games", "games", 0, 0, cw::cli::Games},
    {"rules", "rules <game>", 1, 1, cw::cli::Rules},
    {"deck", "deck <game> <number>", 2, 2, cw::cli::Deck},
    {"deal", "deal <game> <number>", 2, 2, cw::cli::Deal},
    {"moves", "moves <game> <number> [FILE]", 2, 3, cw::cli::Moves},
    {"play", "play <game> <number> [FILE]", 2, 3, cw::cli::Play},
    {"solve",
     "solve <game> <number> [FILE] [--line] [--stats] [--nodes N] [--seconds S] | "
     "solve <game> --deals A-B [--stats] [--nodes N] [--seconds S] [--jobs J]",
     1, 10, cw::cli::Solve},
};

void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : Commands)
        out << "  cardwise-cli " << command.usage << '\n';
    out << "solve searches with full knowledge: like the solvers of other patience programs it sees the\n"
           "face-down cards and the order of the stock, which a player does not.\n";
}

int Usage() {
    PrintUsage(std::cerr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.empty())
        return Usage();
    if (words[0] == "help" || words[0] == "--help") {
        PrintUsage(std::cout);
        return 0;
    }
    for (const Command& command : Commands) {
        if (words[0] != command.name)
            continue;
        const cw::cli::Arguments arguments(words.data() + 1, words.size() - 1);
        if (arguments.size() < command.minArguments || arguments.size() > command.maxArguments) {
            std::cerr << "usage: cardwise-cli " << command.usage << '\n';
            return 2;
        }
        try {
            return command.run(arguments);
        } catch (const cw::cli::CommandFailure& failure) {
            std::cerr << "cardwise-cli: " << failure.message << '\n';
            return failure.exitStatus;
        }
    }
    std::cerr << "cardwise-cli: unknown command \"" << words[0] << "\"\n";
    return Usage();
}
