#include "catalogue_source.h"

#include "latin1.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "model/fixed_fields.h"
#include "model/rule_rows.h"
#include "model/text_file.h"

namespace cw::tools {

namespace {

using model::RowInfo;

constexpr std::pair<std::string_view, int> NamedValues[] = {
    {"Ace", 1},
    {"Jack", 11},
    {"Queen", 12},
    {"King", 13},
    {"Any", -1},
    {"Unlimited", -1},
    {"Never", 0},
    {"OneBelowBase", 91},
    {"Down", model::Direction::Down},
    {"Up", model::Direction::Up},
    {"UpOrDown", model::Direction::UpOrDown},
    {"InSuit", model::BuildCode::InSuit},
    {"SameColour", model::BuildCode::SameColour},
    {"AnySuit", model::BuildCode::AnySuit},
    {"Alternate", model::BuildCode::AlternateColours},
    {"NoBuilding", model::BuildCode::NoBuilding},
    {"AnySuitButOwn", model::BuildCode::AnySuitButOwn},
    {"CompleteSuit", model::BuildCode::CompleteSuit},
    {"CompleteAlternating", model::BuildCode::CompleteAlternating},
    {"OneApartKingStops", model::BuildCode::OneApartKingStops},
    {"Yes", 1},
    {"No", 0},
};

constexpr std::string_view KnownFlags[] = {SourceFlag::Narrow, SourceFlag::New, SourceFlag::Featured,
                                           SourceFlag::Original, SourceFlag::Children};

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        size_t end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The text after "rules" and one blank, inner spacing kept.
std::string RulesLine(std::string_view raw) {
    constexpr std::string_view Keyword = "rules";
    std::string_view text = raw.substr(raw.find(Keyword) + Keyword.size());
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return model::TrimTrailingBlanks(text);
}

const RowInfo* RowNamed(std::string_view name) {
    for (const RowInfo& info : model::NamedRows()) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

// The state of one file being read.
class SourceReader {
public:
    SourceReader(const std::string& fileName, std::vector<std::string>& problems)
        : fileName_(fileName), problems_(problems) {}

    std::vector<SourceBlock> Read(std::string_view text) {
        const std::vector<std::string> lines = model::SplitLines(text);
        for (size_t i = 0; i < lines.size(); ++i) {
            line_ = static_cast<int>(i) + 1;
            if (const std::optional<std::string> line = Utf8ToLatin1(lines[i]))
                ReadLine(*line);
            else
                Problem("only UTF-8 text with Latin-1 characters can be written to the installed files");
        }
        return std::move(blocks_);
    }

private:
    SourcePlace Here() const { return {fileName_, line_}; }
    void Problem(const std::string& what) { problems_.push_back(Here().Text() + ": " + what); }
    SourceBlock* Current() { return blocks_.empty() ? nullptr : &blocks_.back(); }

    void ReadLine(std::string_view raw) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#'))
            return;
        const std::vector<std::string_view> words = Words(line);
        const std::string_view keyword = words.front();
        const std::string_view rest = Trim(line.substr(keyword.size()));
        if (keyword == "family")
            ReadFamily(rest);
        else if (keyword == "template")
            StartBlock(SourceBlock::Kind::Template, rest);
        else if (keyword == "game")
            StartGame(rest);
        else if (Current() == nullptr)
            Problem("\"" + std::string(keyword) + "\" outside a game or template");
        else if (keyword == "base")
            ReadBase(rest);
        else if (keyword == "flags")
            ReadFlags(words);
        else if (keyword == "allow-zero")
            ReadAllowedZeros(words);
        else if (keyword == "describe")
            ReadPileText(rest);
        else if (keyword == "rules")
            Current()->rulesText.push_back(RulesLine(raw));
        else
            ReadSetting(line);
    }

    void ReadFamily(std::string_view rest) {
        const std::optional<int> family = WholeNumber(rest);
        if (!family) {
            Problem("the family is not a number");
            return;
        }
        if (Current() == nullptr)
            fileFamily_ = *family;
        else if (Current()->kind == SourceBlock::Kind::Game)
            Current()->family = *family;
        else
            Problem("a template has no family");
    }

    void StartBlock(SourceBlock::Kind kind, std::string_view name) {
        SourceBlock block;
        block.kind = kind;
        block.place = Here();
        block.name = std::string(name);
        if (kind == SourceBlock::Kind::Game)
            block.family = fileFamily_;
        if (name.empty())
            Problem("a name is needed");
        blocks_.push_back(std::move(block));
    }

    void StartGame(std::string_view rest) {
        const std::vector<std::string_view> words = Words(rest);
        const std::optional<int> code = words.empty() ? std::nullopt : WholeNumber(words.front());
        StartBlock(SourceBlock::Kind::Game, code ? Trim(rest.substr(words.front().size())) : rest);
        if (!code)
            Problem("\"game\" is followed by the game code and the name");
        Current()->code = code.value_or(-1);
    }

    void ReadBase(std::string_view rest) {
        if (!Current()->base.empty())
            Problem("a second base");
        Current()->base = std::string(rest);
        Current()->basePlace = Here();
    }

    void ReadFlags(const std::vector<std::string_view>& words) {
        for (size_t i = 1; i < words.size(); ++i) {
            bool known = false;
            for (std::string_view flag : KnownFlags)
                known = known || flag == words[i];
            if (!known)
                Problem("unknown flag \"" + std::string(words[i]) + "\"");
            else
                Current()->flags.emplace(words[i]);
        }
    }

    void ReadAllowedZeros(const std::vector<std::string_view>& words) {
        for (size_t i = 1; i < words.size(); ++i) {
            const RowInfo* info = RowNamed(words[i]);
            if (info == nullptr)
                Problem("unknown rule row \"" + std::string(words[i]) + "\"");
            else
                Current()->allowedZeros.insert(info->first);
        }
    }

    void ReadPileText(std::string_view rest) {
        const size_t equals = rest.find('=');
        if (equals == std::string_view::npos) {
            Problem("\"describe\" is followed by a pile key, \"=\" and the text");
            return;
        }
        Current()->pileTexts.push_back(
            {std::string(Trim(rest.substr(0, equals))), std::string(Trim(rest.substr(equals + 1))), Here()});
    }

    void ReadSetting(std::string_view line) {
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Problem("not understood: " + std::string(line));
            return;
        }
        const std::string_view target = Trim(line.substr(0, equals));
        const std::optional<std::pair<int, int>> rows = TargetRows(target);
        if (!rows)
            return;
        std::vector<int> values;
        for (std::string_view word : Words(line.substr(equals + 1))) {
            const std::optional<int> value = SourceValue(word);
            if (!value) {
                Problem("\"" + std::string(word) + "\" is not a value");
                return;
            }
            values.push_back(*value);
        }
        const int count = rows->second - rows->first + 1;
        if (values.size() != 1 && values.size() != static_cast<size_t>(count)) {
            Problem(std::string(target) + " needs one value or " + std::to_string(count));
            return;
        }
        for (int i = 0; i < count; ++i)
            Current()->settings.push_back(
                {rows->first + i, values.size() == 1 ? values[0] : values[static_cast<size_t>(i)], Here()});
    }

    // The first and last row named by "Name", "Name[n]", "Name[a-b]" or "Name[*]".
    std::optional<std::pair<int, int>> TargetRows(std::string_view target) {
        const size_t bracket = target.find('[');
        const std::string_view name = Trim(target.substr(0, bracket));
        const RowInfo* info = RowNamed(name);
        if (info == nullptr) {
            Problem("unknown rule row \"" + std::string(name) + "\"");
            return std::nullopt;
        }
        const bool isBlock = info->count > 1;
        if (isBlock != (bracket != std::string_view::npos)) {
            Problem(isBlock ? std::string(name) + " is set per pile: " + std::string(name) + "[n] = ..."
                            : std::string(name) + " is a single row");
            return std::nullopt;
        }
        if (!isBlock)
            return std::pair{info->first, info->first};
        if (!target.ends_with(']')) {
            Problem("\"]\" missing");
            return std::nullopt;
        }
        const std::string_view inside = target.substr(bracket + 1, target.size() - bracket - 2);
        if (inside == "*")
            return std::pair{info->first, info->first + info->count - 1};
        const size_t dash = inside.find('-');
        const std::optional<int> from = WholeNumber(inside.substr(0, dash));
        const std::optional<int> to =
            dash == std::string_view::npos ? from : WholeNumber(inside.substr(dash + 1));
        if (!from || !to || *from < 1 || *to < *from || *to > info->count) {
            Problem("pile numbers of " + std::string(name) + " run from 1 to " + std::to_string(info->count));
            return std::nullopt;
        }
        return std::pair{info->first + *from - 1, info->first + *to - 1};
    }

    const std::string& fileName_;
    std::vector<std::string>& problems_;
    std::vector<SourceBlock> blocks_;
    std::optional<int> fileFamily_;
    int line_ = 0;
};

} // namespace

std::optional<int> SourceValue(std::string_view word) {
    for (const auto& [name, value] : NamedValues) {
        if (name == word)
            return value;
    }
    const std::optional<int> number = WholeNumber(word);
    if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
        *number > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return number;
}

std::vector<SourceBlock> ParseCatalogueSource(std::string_view text, const std::string& fileName,
                                              std::vector<std::string>& problems) {
    return SourceReader(fileName, problems).Read(text);
}

} // namespace cw::tools
