#include "records/multi_player_settings.h"

#include <algorithm>
#include <charconv>

#include "model/fixed_fields.h"
#include "records/settings.h"

namespace cw::records {

namespace {

using MultiPlayerFormat::Section;

constexpr std::string_view NumPlayersKey = "Num_Players";
constexpr std::string_view SameGameNumberKey = "Same_Game_Num";
constexpr std::array<std::string_view, 4> TotalKeys = {"Stat_Score_", "Stat_Played_", "Stat_Won_",
                                                       "Stat_Time_"};

std::string PlayerKey(int position) {
    return "Player_" + std::to_string(position);
}

std::string Stored(const SettingsFile& settings, std::string_view key) {
    return model::TrimTrailingBlanks(settings.ReadOr(Section, key, ""));
}

long long Number(const SettingsFile& settings, const std::string& key) {
    const std::string text = Stored(settings, key);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

std::array<long long PlayerTotals::*, 4> TotalMembers() {
    return {&PlayerTotals::score, &PlayerTotals::played, &PlayerTotals::won, &PlayerTotals::seconds};
}

void SetTotals(SettingsFile& settings, int position, const PlayerTotals& totals) {
    const auto members = TotalMembers();
    for (size_t i = 0; i < TotalKeys.size(); ++i)
        settings.Set(Section, std::string(TotalKeys[i]) + std::to_string(position),
                     std::to_string(totals.*members[i]));
}

} // namespace

MultiPlayerChoice ReadMultiPlayerChoice(const SettingsFile& settings) {
    MultiPlayerChoice choice;
    const int count = Number(settings, std::string(NumPlayersKey)) == MultiPlayerFormat::MostPlayers
                          ? MultiPlayerFormat::MostPlayers
                          : MultiPlayerFormat::FewestPlayers;
    for (int position = 1; position <= count; ++position)
        choice.players.push_back(Stored(settings, PlayerKey(position)));
    choice.sameGameNumber = Stored(settings, SameGameNumberKey) == "Y";
    return choice;
}

void SetMultiPlayerChoice(SettingsFile& settings, const MultiPlayerChoice& choice) {
    for (int position = 1; position <= MultiPlayerFormat::MostPlayers; ++position) {
        const auto index = static_cast<size_t>(position - 1);
        settings.Set(Section, PlayerKey(position),
                     index < choice.players.size() ? choice.players[index] : "");
    }
    settings.Set(Section, SameGameNumberKey, choice.sameGameNumber ? "Y" : "N");
    settings.Set(Section, NumPlayersKey, std::to_string(choice.players.size()));
}

std::optional<std::string_view> CheckMultiPlayerChoice(const std::vector<std::string>& picked) {
    const bool three = picked.size() == static_cast<size_t>(MultiPlayerFormat::MostPlayers);
    if (std::any_of(picked.begin(), picked.end(), [](const std::string& name) { return name.empty(); }))
        return three ? "Select three Players." : "Select two Players.";
    for (size_t i = 0; i < picked.size(); ++i)
        for (size_t j = i + 1; j < picked.size(); ++j)
            if (picked[i] == picked[j])
                return "All the selected Players must be different.";
    return std::nullopt;
}

std::optional<int> TurnPosition(const SettingsFile& settings, std::string_view player) {
    const std::string name = model::TrimTrailingBlanks(player);
    if (name.empty())
        return std::nullopt;
    for (int position = 1; position <= MultiPlayerFormat::MostPlayers; ++position)
        if (Stored(settings, PlayerKey(position)) == name)
            return position;
    return std::nullopt;
}

PlayerTotals ReadPlayerTotals(const SettingsFile& settings, int position) {
    PlayerTotals totals;
    const auto members = TotalMembers();
    for (size_t i = 0; i < TotalKeys.size(); ++i)
        totals.*members[i] = Number(settings, std::string(TotalKeys[i]) + std::to_string(position));
    return totals;
}

bool AddToPlayerTotals(SettingsFile& settings, std::string_view player, bool won, long long score,
                       long long seconds) {
    const auto position = TurnPosition(settings, player);
    if (!position)
        return false;
    PlayerTotals totals = ReadPlayerTotals(settings, *position);
    totals.score += score;
    totals.played += 1;
    totals.won += won ? 1 : 0;
    totals.seconds += seconds;
    SetTotals(settings, *position, totals);
    return true;
}

void ClearPlayerTotals(SettingsFile& settings) {
    for (int position = 1; position <= MultiPlayerFormat::MostPlayers; ++position)
        SetTotals(settings, position, {});
}

std::vector<TotalsRow> PlayerTotalsRows(const SettingsFile& settings) {
    std::vector<TotalsRow> rows;
    for (const std::string& name : ReadMultiPlayerChoice(settings).players) {
        const auto position = TurnPosition(settings, name);
        if (position)
            rows.push_back({name, ReadPlayerTotals(settings, *position)});
        else
            rows.push_back({std::string(PlayerNotFound), {}});
    }
    return rows;
}

} // namespace cw::records
