#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli_session.h"
#include "commands.h"
#include "engine/executor.h"
#include "engine/legal_actions.h"
#include "engine/lifecycle.h"
#include "engine/undo_log.h"
#include "engine/win_loss.h"
#include "model/piles_in_use.h"
#include "model/printable_text.h"
#include "model/table_text.h"
#include "move_file.h"
#include "move_lines.h"
#include "quoted.h"

namespace cw::cli {

namespace {

constexpr std::string_view UndoLine = "undo";
constexpr std::string_view RedoLine = "redo";

std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

std::string Describe(const engine::PlayAction& action) {
    return std::to_string(action.card) + " " + action.Command();
}

// "Dest17": a pile's name, whether or not there is such a slot.
bool LooksLikePileName(std::string_view command) {
    for (const std::string_view prefix :
         {engine::CommandName::FoundationPrefix, engine::CommandName::TableauPrefix,
          engine::CommandName::ReservePrefix}) {
        if (!command.starts_with(prefix))
            continue;
        const std::string_view digits = command.substr(prefix.size());
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    }
    return false;
}

// A move to a pile this game kind does not lay out, told as such rather than as an illegal move.
std::optional<std::string> MissingPile(const model::GameContext& game, std::string_view line) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view command = line.substr(space + 1);
    const engine::ParsedCommand parsed = engine::ParseCommand(command);
    if (parsed.kind == engine::ParsedCommand::Kind::MoveCard) {
        const auto piles = model::PilesInUse(game.rules, game.table);
        if (std::find(piles.begin(), piles.end(), parsed.target) != piles.end())
            return std::nullopt;
    } else if (!LooksLikePileName(command)) {
        return std::nullopt;
    }
    return game.status.Read(model::Status::GameName) + " has no pile " + model::PrintableText(command);
}

// Carries out one line of a move list; a message for a line that cannot be played.
std::optional<std::string> PlayLine(Session& session, const std::string& line) {
    engine::CommandContext& commands = session.Commands();
    if (line == UndoLine)
        return engine::UndoStep(commands) ? std::nullopt : std::optional<std::string>("nothing to undo");
    if (line == RedoLine)
        return engine::RedoStep(commands) ? std::nullopt : std::optional<std::string>("nothing to redo");
    if (auto missing = MissingPile(session.Context(), line))
        return missing;
    const auto action = engine::ParseAction(session.Context(), line);
    if (!action)
        return "not a move: " + Quoted(line);
    const auto legal = engine::LegalActions(commands);
    const bool allowed = std::any_of(legal.begin(), legal.end(), [&](const engine::PlayAction& candidate) {
        return candidate.kind == action->kind && candidate.card == action->card &&
               candidate.target == action->target;
    });
    if (!allowed || !engine::Perform(commands, *action))
        return "illegal move: " + Quoted(line);
    return std::nullopt;
}

} // namespace

// Plays every line of the stream; fails naming the first line that cannot be played.
void PlayMoves(Session& session, std::istream& in) {
    MoveLines lines(in);
    std::string line;
    while (lines.Next(line)) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        if (auto problem = PlayLine(session, line))
            throw CommandFailure{"line " + std::to_string(lines.Number()) + ": " + *problem};
    }
}

void PlayMoveFile(Session& session, std::string_view path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        throw CommandFailure{"the move file " + Quoted(path) + " is a folder, not a file of moves"};
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw CommandFailure{"the move file " + Quoted(path) + " is not a regular file"};
    if (std::filesystem::exists(status) && std::filesystem::file_size(path, error) > MoveLines::MaxListBytes)
        throw CommandFailure{"the move file " + Quoted(path) + " is larger than " +
                             std::to_string(MoveLines::MaxListBytes >> 20) +
                             " MB: no game has that many moves"};
    std::ifstream in{std::string(path)};
    if (!in)
        throw CommandFailure{"cannot read the move file " + Quoted(path)};
    PlayMoves(session, in);
    if (in.bad())
        throw CommandFailure{"the move file " + Quoted(path) + " could not be read to its end"};
}

int Moves(Arguments arguments) {
    Session session = Session::Open();
    session.Start(arguments[0], arguments[1]);
    if (arguments.size() > 2)
        PlayMoveFile(session, arguments[2]);
    for (const engine::PlayAction& action : engine::LegalActions(session.Commands()))
        std::cout << Describe(action) << '\n';
    return 0;
}

int Play(Arguments arguments) {
    Session session = Session::Open();
    session.Start(arguments[0], arguments[1]);
    if (arguments.size() > 2)
        PlayMoveFile(session, arguments[2]);
    else
        PlayMoves(session, std::cin);
    std::cout << model::TableText(session.Context());
    const model::GameContext& game = session.Context();
    if (!engine::IsGameWon(game))
        std::cout << "in progress\n";
    else
        std::cout << (engine::ScoreWinsGame(game) ? "won" : "lost") << '\n';
    return 0;
}

} // namespace cw::cli
