#include "model/custom_games.h"

#include <algorithm>
#include <array>

#include "model/fixed_fields.h"
#include "model/game_context.h"
#include "model/rule_rows.h"
#include "model/text_file.h"

namespace cw::model {

namespace C = CustomGameFormat;

namespace {

// Override string fields (characters counted from 1).
struct OverrideField {
    int first;
    int width;
};
constexpr OverrideField TurnCountField{1, 3};
constexpr OverrideField DealCountField{4, 3};
constexpr OverrideField EmptyTableauField{7, 1};
constexpr OverrideField TableauDirectionField{8, 2};
constexpr OverrideField TableauMethodField{10, 3};
constexpr OverrideField FoundationDirectionField{13, 2};
constexpr OverrideField FoundationMethodField{15, 3};

// The empty-tableau rule meaning one rank below the base rank of foundation 1.
constexpr int OneBelowFoundationBase = 91;

std::optional<int> FieldNumber(std::string_view overrides, OverrideField field) {
    return ParseNumber(FieldAt(overrides, field.first, field.width));
}

template <size_t N>
std::optional<int> Translate(std::optional<int> choice, const std::array<int, N>& values) {
    if (!choice || *choice < 0 || static_cast<size_t>(*choice) >= N)
        return std::nullopt;
    return values[static_cast<size_t>(*choice)];
}

std::optional<int> EmptyTableauRule(std::string_view overrides) {
    const std::string_view field = FieldAt(overrides, EmptyTableauField.first, EmptyTableauField.width);
    if (field == "1")
        return OneBelowFoundationBase;
    if (field == "2")
        return Rank::Any;
    if (field == "3")
        return 0;
    return std::nullopt;
}

void SetBlock(RuleTable& rules, int firstRow, int count, std::optional<int> value) {
    if (!value)
        return;
    for (int pile = 0; pile < count; ++pile)
        rules.Set(firstRow, pile, *value);
}

std::optional<CustomGame> ParseBlock(const std::vector<std::string>& lines, size_t first) {
    const std::string& head = lines[first];
    const std::optional<int> code = ParseNumber(FieldAt(head, C::CodeFirst, C::CodeWidth));
    const std::optional<int> base = ParseNumber(FieldAt(head, C::BaseFirst, C::BaseWidth));
    if (!code || !base)
        return std::nullopt;
    CustomGame game;
    game.code = *code;
    game.name = TrimTrailingBlanks(FieldAt(head, C::NameFirst, C::NameWidth));
    game.baseCode = *base;
    if (first + 1 < lines.size())
        game.overrides = lines[first + 1];
    return game;
}

} // namespace

std::optional<std::vector<CustomGame>> ReadCustomGames(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text)
        return std::nullopt;
    return ParseCustomGames(SplitLines(*text));
}

std::vector<CustomGame> ParseCustomGames(const std::vector<std::string>& lines) {
    std::vector<CustomGame> games;
    for (size_t first = 1; first < lines.size(); first += C::BlockLines) {
        if (std::optional<CustomGame> game = ParseBlock(lines, first))
            games.push_back(std::move(*game));
    }
    return games;
}

CustomGameInfoResult CustomGameInfo(const GameContext& context, int code) {
    const std::optional<std::vector<CustomGame>> games = ReadCustomGames(context.folders.data / C::FileName);
    if (!games)
        return {};
    for (const CustomGame& game : *games) {
        if (game.code == code)
            return {game.baseCode, game.overrides};
    }
    return {};
}

std::optional<std::vector<CustomGame>> ListCustomGames(const GameContext& context) {
    std::optional<std::vector<CustomGame>> games = ReadCustomGames(context.folders.data / C::FileName);
    if (games)
        std::stable_sort(games->begin(), games->end(),
                         [](const CustomGame& a, const CustomGame& b) { return a.name < b.name; });
    return games;
}

void ApplyCustomOverrides(RuleTable& rules, std::string_view overrides) {
    if (const std::optional<int> turn = FieldNumber(overrides, TurnCountField))
        rules.Set(Row::TurnCount, *turn);
    if (const std::optional<int> deals = FieldNumber(overrides, DealCountField))
        rules.Set(Row::DealCount, *deals);
    const TableShape shape = rules.Shape();
    SetBlock(rules, Row::TableauEmptyRule, shape.tableau, EmptyTableauRule(overrides));
    SetBlock(rules, Row::TableauDirection, shape.tableau,
             Translate(FieldNumber(overrides, TableauDirectionField), WizardChoice::Directions));
    SetBlock(rules, Row::TableauBuildCode, shape.tableau,
             Translate(FieldNumber(overrides, TableauMethodField), WizardChoice::Methods));
    SetBlock(rules, Row::FoundationDirection, shape.foundations,
             Translate(FieldNumber(overrides, FoundationDirectionField), WizardChoice::Directions));
    SetBlock(rules, Row::FoundationBuildCode, shape.foundations,
             Translate(FieldNumber(overrides, FoundationMethodField), WizardChoice::Methods));
}

} // namespace cw::model
