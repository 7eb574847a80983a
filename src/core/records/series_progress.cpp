#include "records/series_progress.h"

#include "records/fixed_text.h"
#include "records/key_file.h"
#include "records/series_list.h"

namespace cw::records {

namespace {

constexpr std::string_view SeriesSection = "Series";
constexpr std::string_view GamesSection = "Games";
constexpr std::string_view ScoresSection = "Scores";
constexpr std::string_view LineEnd = "\r\n";
constexpr int CountWidth = 3;
constexpr int BuiltInCodeWidth = 3;
constexpr int UserCodeWidth = 4;
constexpr size_t FileLimit = 1u << 20;

// Fields of a score line's value, 1-based; the line's own positions are 4 more (after "nnn=").
constexpr int SecondsAt = 1;
constexpr int SecondsWidth = 6;
constexpr int ResultAt = 8;
constexpr int ResultWidth = 5;
constexpr int MethodAt = 13;
constexpr int MethodWidth = 2;
constexpr int ScoreAt = 16;
constexpr int ScoreWidth = 6;
constexpr int MaxMarkAt = 24;
constexpr std::string_view WonText = "Won  ";
constexpr std::string_view LostText = "Lost ";

std::string Position(int position) {
    return NumberField(position, CountWidth);
}

int ReadCount(const KeyFile& file, std::string_view key) {
    const std::optional<std::string> value = file.ReadKey(SeriesSection, key);
    const std::optional<long long> number = value ? ParseLongNumber(*value) : std::nullopt;
    return number && *number >= 0 && *number < 1000 ? static_cast<int>(*number) : 0;
}

void AppendLine(std::string& out, std::string_view text) {
    out += text;
    out += LineEnd;
}

} // namespace

std::optional<int> SeriesProgress::CodeAt(int position) const {
    if (position < 1 || position > GameCount())
        return std::nullopt;
    const std::optional<long long> code = ParseLongNumber(codes[static_cast<size_t>(position - 1)]);
    if (!code || *code < 0)
        return std::nullopt;
    return static_cast<int>(*code);
}

std::optional<SeriesGameResult> SeriesProgress::ResultAt(int position) const {
    if (position < 1 || position > static_cast<int>(scoreLines.size()))
        return std::nullopt;
    return ParseSeriesScoreLine(scoreLines[static_cast<size_t>(position - 1)]);
}

SeriesProgress NewSeriesProgress(int number, std::string_view player, const std::vector<int>& games) {
    SeriesProgress progress;
    progress.number = number;
    progress.player = std::string(player);
    const int width = number < FirstUserSeries ? BuiltInCodeWidth : UserCodeWidth;
    for (const int code : games)
        progress.codes.push_back(NumberField(code, width));
    progress.scoreLines.resize(games.size());
    return progress;
}

std::string SeriesScoreLine(const SeriesGameResult& result) {
    std::string line = NumberField(result.seconds, SecondsWidth) + " ";
    line += result.won ? WonText : LostText;
    line += PadRight(result.scoringMethod, MethodWidth) + " ";
    line += PadRight(std::to_string(result.score), ScoreWidth) + " ";
    line += result.reachedMax ? " Y" : " N";
    return line;
}

std::optional<SeriesGameResult> ParseSeriesScoreLine(std::string_view value) {
    const std::optional<long long> seconds = ParseLongNumber(FieldAt(value, SecondsAt, SecondsWidth));
    const std::optional<long long> score = ParseLongNumber(FieldAt(value, ScoreAt, ScoreWidth));
    if (!seconds || !score)
        return std::nullopt;
    SeriesGameResult result;
    result.seconds = *seconds;
    result.score = *score;
    result.won = FieldAt(value, ResultAt, 3) == WonText.substr(0, 3);
    result.scoringMethod = std::string(FieldAt(value, MethodAt, MethodWidth));
    result.reachedMax = FieldAt(value, MaxMarkAt, 1) == "Y";
    return result;
}

std::string SerializeSeriesProgress(const SeriesProgress& progress) {
    std::string out;
    AppendLine(out, "[" + std::string(SeriesSection) + "]");
    AppendLine(out, "Number=" + std::to_string(progress.number));
    AppendLine(out, "Player=" + progress.player);
    AppendLine(out, "NumGames=" + Position(progress.GameCount()));
    AppendLine(out, "Played=" + Position(progress.played));
    AppendLine(out, "");
    AppendLine(out, "[" + std::string(GamesSection) + "]");
    for (int position = 1; position <= progress.GameCount(); ++position)
        AppendLine(out, Position(position) + "=" + progress.codes[static_cast<size_t>(position - 1)]);
    AppendLine(out, "");
    AppendLine(out, "[" + std::string(ScoresSection) + "]");
    for (int position = 1; position <= progress.GameCount(); ++position) {
        const size_t index = static_cast<size_t>(position - 1);
        AppendLine(out, Position(position) + "=" +
                            (index < progress.scoreLines.size() ? progress.scoreLines[index] : ""));
    }
    return out;
}

SeriesProgress ParseSeriesProgress(std::string_view bytes) {
    const KeyFile file = KeyFile::Parse(std::string(bytes));
    SeriesProgress progress;
    const std::optional<std::string> number = file.ReadKey(SeriesSection, "Number");
    progress.number = number ? static_cast<int>(ParseLongNumber(*number).value_or(0)) : 0;
    progress.player = file.ReadKey(SeriesSection, "Player").value_or("");
    progress.played = ReadCount(file, "Played");
    const int count = ReadCount(file, "NumGames");
    for (int position = 1; position <= count; ++position) {
        progress.codes.push_back(
            std::string(TrimBlanks(file.ReadKey(GamesSection, Position(position)).value_or(""))));
        progress.scoreLines.push_back(file.ReadKey(ScoresSection, Position(position)).value_or(""));
    }
    return progress;
}

SeriesTotals TotalsOf(const SeriesProgress& progress) {
    SeriesTotals totals;
    for (int position = 1; position <= progress.GameCount(); ++position) {
        const std::optional<SeriesGameResult> result = progress.ResultAt(position);
        if (!result) {
            totals.allWon = totals.allMax = false;
            continue;
        }
        totals.score += result->score;
        totals.seconds += result->seconds;
        totals.allWon = totals.allWon && result->won;
        totals.allMax = totals.allMax && result->reachedMax;
    }
    if (progress.GameCount() == 0)
        totals.allWon = totals.allMax = false;
    return totals;
}

model::Result<std::optional<SeriesProgress>> ReadSeriesProgress(const RecordFolder& folder) {
    auto loaded = folder.Load(SeriesInProgressFile, FileLimit);
    if (!loaded)
        return loaded.Failure();
    if (!loaded->exists)
        return std::optional<SeriesProgress>();
    return std::optional<SeriesProgress>(ParseSeriesProgress(loaded->bytes));
}

RecordProblem WriteSeriesProgress(const RecordFolder& folder, const SeriesProgress& progress) {
    return folder.Replace(SeriesInProgressFile, SerializeSeriesProgress(progress));
}

RecordProblem RemoveSeriesProgress(const RecordFolder& folder) {
    return folder.Remove(SeriesInProgressFile);
}

} // namespace cw::records
