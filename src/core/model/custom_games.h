#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/rule_rows.h"
#include "model/rule_table.h"

namespace cw::model {

struct GameContext;

// The player's own game kinds (file GAM_CUST.DAT in the data folder): a name, the built-in game
// they come from and a string of overrides of a few of its rules.
namespace CustomGameFormat {
inline constexpr std::string_view FileName = "GAM_CUST.DAT";
inline constexpr std::string_view Header = "[R-0301]";
inline constexpr int FirstCode = 8000;
inline constexpr int LastCode = 9999;
inline constexpr int Family = 800;
inline constexpr int BlockLines = 30;
inline constexpr int CodeFirst = 1, CodeWidth = 4;
inline constexpr int NameFirst = 5, NameWidth = 50;
inline constexpr int BaseFirst = 55, BaseWidth = 4;
inline constexpr int OverrideLength = 17;
} // namespace CustomGameFormat

// The override string numbers its directions and building methods its own way: these are the rule
// values of its choices 0, 1, ...
namespace WizardChoice {
inline constexpr std::array<int, 3> Directions = {Direction::Up, Direction::Down, Direction::UpOrDown};
inline constexpr std::array<int, 5> Methods = {BuildCode::InSuit, BuildCode::AlternateColours,
                                               BuildCode::AnySuit, BuildCode::SameColour,
                                               BuildCode::AnySuitButOwn};
} // namespace WizardChoice

constexpr bool IsCustomGameCode(int code) {
    return code >= CustomGameFormat::FirstCode;
}

struct CustomGame {
    int code = 0;
    std::string name; // trailing blanks removed
    int baseCode = -1;
    std::string overrides; // block line 1 as written (17 characters when the wizard wrote it)
};

// Every readable block of the file's lines (header first) in file order. Blocks whose code or base
// code does not read as a number are left out.
std::vector<CustomGame> ParseCustomGames(const std::vector<std::string>& lines);

// Every readable block of the file in file order; nothing when the file does not exist. Blocks
// whose code or base code does not read as a number are left out.
std::optional<std::vector<CustomGame>> ReadCustomGames(const std::filesystem::path& file);

// Base code and override string of a player's game.
struct CustomGameInfoResult {
    int baseCode = -1; // -1 when the file or the block is missing
    std::string overrides;
};
CustomGameInfoResult CustomGameInfo(const GameContext& context, int code);

// Every player's game sorted by name; nothing when GAM_CUST.DAT does not exist.
std::optional<std::vector<CustomGame>> ListCustomGames(const GameContext& context);

// Puts the overrides into the base game's rules. The pile counts of the base game decide how
// many piles each field reaches; a field that does not read as a known value keeps the base rule.
void ApplyCustomOverrides(RuleTable& rules, std::string_view overrides);

} // namespace cw::model
