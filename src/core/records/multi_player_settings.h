#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cw::records {

class SettingsFile;

namespace MultiPlayerFormat {
inline constexpr std::string_view Section = "Multi_Player_Mode";
inline constexpr int MostPlayers = 3;
inline constexpr int FewestPlayers = 2;
} // namespace MultiPlayerFormat

// Who takes turns, in turn order, and whether one cycle of turns plays one game number.
struct MultiPlayerChoice {
    std::vector<std::string> players; // two or three names
    bool sameGameNumber = false;
};

// The running totals of one player of the mode.
struct PlayerTotals {
    long long score = 0;
    long long played = 0;
    long long won = 0;
    long long seconds = 0;
    friend bool operator==(const PlayerTotals&, const PlayerTotals&) = default;
};

// The choice stored last: "Num_Players" (2 unless it says 3) names from "Player_1" on.
MultiPlayerChoice ReadMultiPlayerChoice(const SettingsFile& settings);
// Writes the choice in memory ("Player_3" empty for two players).
void SetMultiPlayerChoice(SettingsFile& settings, const MultiPlayerChoice& choice);

// What "Play" says about the names picked in the combo boxes (empty: none picked), or nothing
// when they will do.
std::optional<std::string_view> CheckMultiPlayerChoice(const std::vector<std::string>& picked);

// The place (1 to 3) of a player in the stored turn order, looked up in that order.
std::optional<int> TurnPosition(const SettingsFile& settings, std::string_view player);

PlayerTotals ReadPlayerTotals(const SettingsFile& settings, int position);
// Adds one finished game to the player's totals in memory; false when the player takes no turn.
bool AddToPlayerTotals(SettingsFile& settings, std::string_view player, bool won, long long score,
                       long long seconds);
// Every total of the three places back to 0, in memory.
void ClearPlayerTotals(SettingsFile& settings);

// One row of the players' statistics.
struct TotalsRow {
    std::string player; // the stored name, or NotFound
    PlayerTotals totals;
};
inline constexpr std::string_view PlayerNotFound = "RMPS - Player not found";
// A row per player of the stored choice, in turn order.
std::vector<TotalsRow> PlayerTotalsRows(const SettingsFile& settings);

} // namespace cw::records
