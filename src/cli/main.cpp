#include <exception>
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

#include "cli_session.h"
#include "commands.h"
#include "model/printable_text.h"
#include "quoted.h"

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
    {"rows", "rows <game>", 1, 1, cw::cli::Rows},
    {"deck", "deck <game> <number>", 2, 2, cw::cli::Deck},
    {"deal", "deal <game> <number>", 2, 2, cw::cli::Deal},
    {"moves", "moves <game> <number> [FILE]", 2, 3, cw::cli::Moves},
    {"play", "play <game> <number> [FILE]", 2, 3, cw::cli::Play},
    {"solve",
     "solve <game> <number> [FILE] [--line] [--stats] [--nodes N] [--seconds S] | "
     "solve <game> --deals A-B [--stats] [--nodes N] [--seconds S] [--jobs J]",
     1, 10, cw::cli::Solve},
};

constexpr std::string_view Explanations =
    R"(
commands:
  games   one line per game kind: code, family, decks, name, separated by tabs
  rules   the rules of the game kind, as the window's Rules command shows them
  rows    the rule rows of the game kind: row number, name, value, separated by tabs
  deck    the shuffled deck of the deal, card codes bottom first
  deal    the opening table: one line per pile in use, its name, then its cards
  moves   the legal actions after the moves of FILE, one per line as "<card> <command>"
  play    plays the actions of FILE (or standard input), then prints the table and "won",
          "lost" (ended below the game's score to win) or "in progress"; "undo" and "redo" lines
          too, "#" starts a comment
  solve   "winnable", "not winnable" or "unknown"; with --deals one line per deal and a summary

<game> is a game code (18) or name (Spider, any case); "cardwise-cli games" lists them.
<number> is a game number of 1 to 13 digits: the same number deals the same game everywhere.

piles:
  Mazzo        the stock                     Dest1..Dest16     foundation n
  Mazzo_Vis    the waste                     Fila1..Fila40     tableau pile n
  Mazzo_Waste  a second waste                Appogg1..Appogg16 reserve n
  A move names its target with two digits: "40 Fila03" puts card 40 (and the cards on it) on
  tableau pile 3, "1 Dest01" on foundation 1, "7 Stock02" on the waste, "7 Waste" on the second
  waste; "0 Mazzo" clicks the stock; "26 FaceUp" turns up a face-down top card.

cards:
  1-13 hearts Ace to King, 14-26 diamonds, 27-39 clubs, 40-52 spades; each further deck adds 52
  (53 is the Ace of hearts of the second deck); 209-212 are jokers; 0 is an empty slot kept
  inside a pile.
  In a table a card is a group of its code in three digits and its face: "0401" is card 40 face
  up, "0400" card 40 face down.

solve searches with full knowledge: like the solvers of other patience programs it sees the
face-down cards and the order of the stock, which a player does not.
)";

void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : Commands)
        out << "  cardwise-cli " << command.usage << '\n';
    out << "  cardwise-cli help | -h | --help | --version\n";
}

int Usage() {
    PrintUsage(std::cerr);
    std::cerr << "\"cardwise-cli help\" explains the commands, piles and card codes.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.empty())
        return Usage();
    if (words[0] == "help" || words[0] == "-h" || words[0] == "--help") {
        PrintUsage(std::cout);
        std::cout << Explanations;
        return 0;
    }
    if (words[0] == "--version") {
        std::cout << "cardwise-cli " << CW_PROJECT_VERSION << '\n';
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
        } catch (const std::bad_alloc&) {
            std::cerr << "cardwise-cli: out of memory\n";
            return 1;
        } catch (const std::exception& error) {
            // Said and ended, never an abort: what no check above foresaw.
            std::cerr << "cardwise-cli: " << cw::model::PrintableText(error.what()) << '\n';
            return 1;
        }
    }
    std::cerr << "cardwise-cli: unknown command " << cw::cli::Quoted(words[0]) << '\n';
    return Usage();
}
