#include "catalog/rules_wizard.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "model/card.h"
#include "model/catalogue.h"
#include "model/custom_games.h"
#include "model/fixed_fields.h"
#include "model/game_context.h"
#include "model/rule_rows.h"
#include "model/rule_table.h"
#include "model/text_file.h"

namespace cw::catalog {

namespace C = model::CustomGameFormat;
namespace Row = model::Row;

namespace {

constexpr size_t ShortestName = 3;
// The empty-tableau rule of a King, and the one the override writes for it: one rank below the
// base card, a King in games whose foundations start with Aces.
constexpr int KingOnEmptyTableau = model::Rank::King;
constexpr int OneBelowFoundationBase = 91;
constexpr int NoFillOfEmptyTableau = 0;

// Widths of the override string's fields, in order.
constexpr std::array<int, 7> FieldWidths = {3, 3, 1, 2, 3, 2, 3};

template <size_t N> std::optional<int> ChoiceOf(int ruleValue, const std::array<int, N>& values) {
    const auto at = std::find(values.begin(), values.end(), ruleValue);
    if (at == values.end())
        return std::nullopt;
    return static_cast<int>(at - values.begin());
}

RedealChoice RedealOf(int dealCount) {
    if (dealCount < 0)
        return {RedealKind::Unlimited, 1};
    if (dealCount <= 1)
        return {RedealKind::None, 1};
    return {RedealKind::Specified, dealCount - 1};
}

EmptyTableauChoice EmptyTableauOf(int rule) {
    if (rule == KingOnEmptyTableau || rule == OneBelowFoundationBase)
        return EmptyTableauChoice::King;
    return rule == NoFillOfEmptyTableau ? EmptyTableauChoice::None : EmptyTableauChoice::Any;
}

int StoredDealCount(const RedealChoice& redeal) {
    switch (redeal.kind) {
    case RedealKind::Unlimited:
        return -1;
    case RedealKind::None:
        return 0;
    case RedealKind::Specified:
        break;
    }
    return redeal.redeals + 1;
}

// Right-aligned with zeros, a minus sign in front; held within the width so that the fields
// after it stay in place.
std::string FixedNumber(int value, int width) {
    int largest = 1;
    for (int digit = 0; digit < width; ++digit)
        largest *= 10;
    value = std::clamp(value, -(largest / 10 - 1), largest - 1);
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

std::string Field(std::optional<int> value, int width) {
    return value ? FixedNumber(*value, width) : std::string(static_cast<size_t>(width), ' ');
}

std::optional<int> LowestFreeCode(const std::vector<model::CustomGame>& games) {
    std::set<int> used;
    for (const model::CustomGame& game : games)
        used.insert(game.code);
    for (int code = C::FirstCode; code <= C::LastCode; ++code)
        if (!used.contains(code))
            return code;
    return std::nullopt;
}

std::string FourDigits(int code) {
    return FixedNumber(code, 4);
}

std::filesystem::path FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / C::FileName;
}

// The file's lines, or only the header when there is no file yet; an error when a file is there
// but cannot be read, so that it is never replaced by a shorter one.
model::Result<std::vector<std::string>> LoadLines(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return std::vector<std::string>{std::string(C::Header)};
    model::Result<std::string> text = model::LoadTextFile(file);
    if (!text)
        return text.Failure();
    std::vector<std::string> lines = model::SplitLines(*text);
    if (lines.empty())
        lines.emplace_back(C::Header);
    return lines;
}

records::RecordProblem SaveLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                                 const records::WriteFaults& faults) {
    return records::ReplaceFile(file, model::JoinLinesCrlf(lines), faults);
}

} // namespace

bool operator==(const RedealChoice& a, const RedealChoice& b) {
    return a.kind == b.kind && (a.kind != RedealKind::Specified || a.redeals == b.redeals);
}

WizardChoices InitialChoices(const model::RuleTable& rules, const model::WizardPages& pages) {
    WizardChoices choices;
    if (pages.stock)
        choices.cardsPerClick = rules.Get(Row::TurnCount);
    if (pages.redeal)
        choices.redeal = RedealOf(rules.Get(Row::DealCount));
    if (pages.emptyTableau)
        choices.emptyTableau = EmptyTableauOf(rules.Get(Row::TableauEmptyRule));
    if (pages.tableauDirection)
        choices.tableauDirection =
            ChoiceOf(rules.Get(Row::TableauDirection), model::WizardChoice::Directions);
    if (pages.tableauMethod)
        choices.tableauMethod = ChoiceOf(rules.Get(Row::TableauBuildCode), model::WizardChoice::Methods);
    if (pages.foundationDirection)
        choices.foundationDirection =
            ChoiceOf(rules.Get(Row::FoundationDirection), model::WizardChoice::Directions);
    if (pages.foundationMethod)
        choices.foundationMethod =
            ChoiceOf(rules.Get(Row::FoundationBuildCode), model::WizardChoice::Methods);
    return choices;
}

std::string OverrideString(const WizardChoices& choices) {
    const std::optional<int> deals =
        choices.redeal ? std::optional<int>(StoredDealCount(*choices.redeal)) : std::nullopt;
    const std::optional<int> empty =
        choices.emptyTableau ? std::optional<int>(static_cast<int>(*choices.emptyTableau)) : std::nullopt;
    const std::array<std::optional<int>, 7> values = {choices.cardsPerClick,
                                                      deals,
                                                      empty,
                                                      choices.tableauDirection,
                                                      choices.tableauMethod,
                                                      choices.foundationDirection,
                                                      choices.foundationMethod};
    std::string text;
    for (size_t field = 0; field < values.size(); ++field)
        text += Field(values[field], FieldWidths[field]);
    return text;
}

std::string DealsInAllText(const RedealChoice& redeal) {
    switch (redeal.kind) {
    case RedealKind::Unlimited:
        return "";
    case RedealKind::None:
        return "(1 deal in all)";
    case RedealKind::Specified:
        break;
    }
    return "(" + std::to_string(redeal.redeals + 1) + " deals in all)";
}

model::Result<int> WizardBaseCode(const model::GameContext& context, int currentCode) {
    if (!model::IsCustomGameCode(currentCode))
        return currentCode;
    const model::CustomGameInfoResult info = model::CustomGameInfo(context, currentCode);
    if (info.baseCode < 0)
        return model::Error{"The customized game " + std::to_string(currentCode) + " was not found."};
    return info.baseCode;
}

std::string StoredGameName(std::string_view name) {
    std::string stored(model::TrimBlanks(name));
    // A line break would split the block; the file holds one line per field.
    std::replace_if(
        stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    if (stored.size() > static_cast<size_t>(C::NameWidth))
        stored.resize(static_cast<size_t>(C::NameWidth));
    return model::TrimTrailingBlanks(stored);
}

std::optional<std::string> NameProblem(const model::GameContext& context, std::string_view name) {
    const std::string stored = StoredGameName(name);
    if (stored.size() < ShortestName)
        return std::string(WizardText::NameTooShort);
    if (model::GameCodeByName(context, stored) >= 0)
        return std::string(WizardText::NameExists);
    return std::nullopt;
}

model::Result<NewCustomGame> AddCustomGame(const model::GameContext& context, std::string_view name,
                                           int baseCode, const WizardChoices& choices,
                                           const records::WriteFaults& faults) {
    if (std::optional<std::string> problem = NameProblem(context, name))
        return model::Error{*problem};
    const std::filesystem::path file = FileIn(context.folders.data);
    model::Result<std::vector<std::string>> lines = LoadLines(file);
    if (!lines)
        return lines.Failure();
    const std::optional<int> code = LowestFreeCode(model::ParseCustomGames(*lines));
    if (!code)
        return model::Error{std::string(WizardText::NoFreeCode)};
    // A last block cut short is completed first, so that the new one starts where blocks start.
    const size_t blocks = (lines->size() - 1 + C::BlockLines - 1) / C::BlockLines;
    lines->resize(1 + blocks * C::BlockLines);
    const size_t first = lines->size();
    lines->resize(first + C::BlockLines);
    const std::string stored = StoredGameName(name);
    (*lines)[first] = FourDigits(*code) + model::PadRight(stored, C::NameWidth) + FourDigits(baseCode);
    (*lines)[first + 1] = OverrideString(choices);
    if (records::RecordProblem problem = SaveLines(file, *lines, faults))
        return *problem;
    return NewCustomGame{*code, stored};
}

model::Result<bool> RemoveCustomGameBlock(const std::filesystem::path& dataFolder, int code,
                                          const records::WriteFaults& faults) {
    const std::filesystem::path file = FileIn(dataFolder);
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return false;
    model::Result<std::vector<std::string>> lines = LoadLines(file);
    if (!lines)
        return lines.Failure();
    const std::string head = FourDigits(code);
    for (size_t first = 1; first < lines->size(); first += C::BlockLines) {
        if (!(*lines)[first].starts_with(head))
            continue;
        const size_t last = std::min(lines->size(), first + C::BlockLines);
        lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(first),
                     lines->begin() + static_cast<std::ptrdiff_t>(last));
        if (records::RecordProblem problem = SaveLines(file, *lines, faults))
            return *problem;
        return true;
    }
    return false;
}

} // namespace cw::catalog
