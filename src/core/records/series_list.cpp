#include "records/series_list.h"

#include <algorithm>
#include <cctype>

#include "records/fixed_text.h"

namespace cw::records {

namespace {

constexpr std::string_view Header = "[R-0530]";
constexpr std::string_view LineEnd = "\r\n";
constexpr size_t BlockLines = 10;
constexpr int NumberWidth = 4;
constexpr int CodeWidth = 4;
constexpr size_t GamesLine = 2;
constexpr size_t FileLimit = 4u << 20;
constexpr int SeriesSectionWidth = 4;

SeriesDefinition BuiltIn(int number, std::string name, std::string treeName, std::vector<int> games) {
    return SeriesDefinition{number, std::move(name), std::move(treeName), std::move(games), true};
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    ForEachLine(bytes, [&](std::string_view text, std::string_view) { lines.push_back(text); });
    return lines;
}

std::optional<std::vector<int>> ParseCodes(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty() || text.size() % CodeWidth != 0)
        return std::nullopt;
    std::vector<int> codes;
    for (size_t at = 0; at < text.size(); at += CodeWidth) {
        const std::string_view field = text.substr(at, CodeWidth);
        if (!std::all_of(field.begin(), field.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        codes.push_back(static_cast<int>(*ParseLongNumber(field)));
    }
    return codes;
}

std::optional<SeriesDefinition> ParseBlock(std::string_view first, std::string_view games) {
    if (first.size() < NumberWidth)
        return std::nullopt;
    const std::optional<long long> number = ParseLongNumber(first.substr(0, NumberWidth));
    const std::optional<std::vector<int>> codes = ParseCodes(games);
    if (!number || *number < FirstUserSeries || *number > LastUserSeries || !codes)
        return std::nullopt;
    SeriesDefinition series;
    series.number = static_cast<int>(*number);
    series.name = std::string(TrimBlanks(first.substr(NumberWidth)));
    series.treeName = series.name;
    series.games = *codes;
    return series;
}

// Latin-1 letters in one case, accented ones too.
std::string Lowered(std::string_view text) {
    constexpr unsigned char Multiplication = 0xd7;
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xc0 && byte <= 0xde && byte != Multiplication))
            c = static_cast<char>(byte + 0x20);
    }
    return out;
}

bool ValidCharacters(std::string_view name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || (byte >= 0x7f && byte < 0xa0);
    });
}

// Reads, changes and writes back the player's series; the change may refuse with a message.
template <typename Change> RecordProblem ChangeUserSeries(const RecordFolder& folder, Change change) {
    auto series = ReadUserSeries(folder);
    if (!series)
        return series.Failure();
    if (RecordProblem refused = change(*series))
        return refused;
    return folder.Replace(SeriesDefinitionsFile, SerializeUserSeries(*series));
}

} // namespace

const std::vector<SeriesDefinition>& BuiltInSeries() {
    static const std::vector<SeriesDefinition> series{
        BuiltIn(1, "Adding games", "[Adding games]", {159, 8, 5, 127}),
        BuiltIn(2, "Memory games", "[Strong memory]", {201, 204, 202, 195, 205}),
        BuiltIn(3, "World Tour", "[World Tour]", {148, 105, 210, 59, 113, 237}),
        BuiltIn(4, "Napoleon's games", "[Napoleon's games]", {240, 14, 103, 65}),
        BuiltIn(5, "Klondike variations", "[Klondike variations]", {0, 176, 206, 94}),
        BuiltIn(6, "Freecell variations", "[FreeCell variations]", {1, 28, 30}),
        BuiltIn(7, "Canfield variations", "[Canfield variations]", {11, 114, 32, 143}),
        BuiltIn(8, "Ancient games", "[Ancient games]", {177, 74, 62, 215, 239, 50}),
        BuiltIn(9, "For Children", "[For children]", {165, 207, 209, 85, 171}),
    };
    return series;
}

std::vector<SeriesDefinition> ParseUserSeries(std::string_view bytes) {
    const std::vector<std::string_view> lines = Lines(bytes);
    std::vector<SeriesDefinition> series;
    for (size_t block = 1; block + GamesLine < lines.size(); block += BlockLines)
        if (auto parsed = ParseBlock(lines[block], lines[block + GamesLine]))
            series.push_back(std::move(*parsed));
    return series;
}

std::string SerializeUserSeries(const std::vector<SeriesDefinition>& series) {
    std::string out(Header);
    out += LineEnd;
    for (const SeriesDefinition& one : series) {
        out += NumberField(one.number, NumberWidth) + PadRight(one.name, static_cast<int>(SeriesNameLimit));
        out += LineEnd;
        out += LineEnd;
        for (const int code : one.games)
            out += NumberField(code, CodeWidth);
        out += LineEnd;
        for (size_t line = GamesLine + 1; line < BlockLines; ++line)
            out += LineEnd;
    }
    return out;
}

model::Result<std::vector<SeriesDefinition>> ReadUserSeries(const RecordFolder& folder) {
    auto loaded = folder.Load(SeriesDefinitionsFile, FileLimit);
    if (!loaded)
        return loaded.Failure();
    return ParseUserSeries(loaded->bytes);
}

std::optional<SeriesDefinition> FindSeries(const RecordFolder& folder, int number) {
    for (const SeriesDefinition& series : BuiltInSeries())
        if (series.number == number)
            return series;
    auto user = ReadUserSeries(folder);
    if (!user)
        return std::nullopt;
    for (SeriesDefinition& series : *user)
        if (series.number == number)
            return std::move(series);
    return std::nullopt;
}

std::optional<std::string> CheckSeriesName(std::string_view name,
                                           const std::vector<SeriesDefinition>& userSeries,
                                           std::optional<int> ownNumber) {
    if (name.empty())
        return std::string(SeriesText::EmptyName);
    if (name.size() > SeriesNameLimit)
        return std::string(SeriesText::NameTooLong);
    if (!ValidCharacters(name))
        return std::string(SeriesText::NameCharacters);
    const std::string wanted = Lowered(name);
    auto taken = [&](const SeriesDefinition& other) {
        return other.number != ownNumber && Lowered(other.name) == wanted;
    };
    // The built-in names count too: the hi-score lists and titles show names alone.
    if (std::any_of(userSeries.begin(), userSeries.end(), taken) ||
        std::any_of(BuiltInSeries().begin(), BuiltInSeries().end(), taken))
        return std::string(SeriesText::NameTaken);
    return std::nullopt;
}

std::optional<int> FreeSeriesNumber(const std::vector<SeriesDefinition>& userSeries) {
    for (int number = FirstUserSeries; number <= LastUserSeries; ++number)
        if (std::none_of(userSeries.begin(), userSeries.end(),
                         [number](const SeriesDefinition& s) { return s.number == number; }))
            return number;
    return std::nullopt;
}

model::Result<int> AddUserSeries(const RecordFolder& folder, std::string_view name,
                                 const std::vector<int>& games) {
    int added = 0;
    const RecordProblem problem =
        ChangeUserSeries(folder, [&](std::vector<SeriesDefinition>& series) -> RecordProblem {
            if (auto refused = CheckSeriesName(name, series, std::nullopt))
                return model::Error{*refused};
            if (games.empty())
                return model::Error{std::string(SeriesText::NoGames)};
            const std::optional<int> number = FreeSeriesNumber(series);
            if (!number)
                return model::Error{std::string(SeriesText::NoFreeNumber)};
            added = *number;
            series.push_back(SeriesDefinition{added, std::string(name), std::string(name), games, false});
            return std::nullopt;
        });
    if (problem)
        return *problem;
    return added;
}

RecordProblem RenameUserSeries(const RecordFolder& folder, int number, std::string_view name) {
    return ChangeUserSeries(folder, [&](std::vector<SeriesDefinition>& series) -> RecordProblem {
        if (auto refused = CheckSeriesName(name, series, number))
            return model::Error{*refused};
        for (SeriesDefinition& one : series)
            if (one.number == number)
                one.name = one.treeName = std::string(name);
        return std::nullopt;
    });
}

RecordProblem DeleteUserSeries(const RecordFolder& folder, int number) {
    if (RecordProblem problem =
            ChangeUserSeries(folder, [&](std::vector<SeriesDefinition>& series) -> RecordProblem {
                std::erase_if(series, [number](const SeriesDefinition& s) { return s.number == number; });
                return std::nullopt;
            }))
        return problem;
    auto scores = folder.LoadKeyFile(RecordFile::SeriesHiScores);
    if (!scores)
        return scores.Failure();
    if (!scores->RemoveSection(NumberField(number, SeriesSectionWidth)))
        return std::nullopt;
    return folder.SaveKeyFile(RecordFile::SeriesHiScores, *scores);
}

} // namespace cw::records
