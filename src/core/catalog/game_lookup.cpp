#include "catalog/game_lookup.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "model/catalogue.h"
#include "model/fixed_fields.h"
#include "model/printable_text.h"

namespace cw::catalog {

namespace {

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string Quoted(std::string_view text) {
    return "\"" + model::PrintableText(text) + "\"";
}

std::string Suggestion(const std::vector<std::string>& names) {
    if (names.empty())
        return {};
    std::string text = "; did you mean ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " or " : ", ";
        text += Quoted(names[i]);
    }
    return text + "?";
}

} // namespace

std::vector<std::string> CloseGameNames(const model::GameContext& context, std::string_view text,
                                        size_t limit) {
    const std::string wanted = model::AsciiLowered(model::TrimBlanks(text));
    if (wanted.empty())
        return {};
    // A slip of one letter in four is a typing error; more is another word.
    const size_t tolerance = std::max<size_t>(1, wanted.size() / 4);
    struct Candidate {
        size_t distance;
        bool startsOtherwise; // names that begin with the text come first among those holding it
        size_t length;
        std::string name;
    };
    std::vector<Candidate> candidates;
    for (std::string& name : model::AllGameNames(context)) {
        const std::string lowered = model::AsciiLowered(name);
        const size_t distance = EditDistance(wanted, lowered);
        const bool holdsText = wanted.size() >= 3 && lowered.find(wanted) != std::string::npos;
        if (distance <= tolerance || holdsText)
            candidates.push_back({std::min(distance, tolerance + 1), !lowered.starts_with(wanted),
                                  name.size(), std::move(name)});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.distance, a.startsOtherwise, a.length, a.name) <
               std::tie(b.distance, b.startsOtherwise, b.length, b.name);
    });
    std::vector<std::string> names;
    for (size_t i = 0; i < candidates.size() && i < limit; ++i)
        names.push_back(std::move(candidates[i].name));
    return names;
}

model::Result<int> LookUpGame(const model::GameContext& context, std::string_view codeOrName) {
    const std::string_view trimmed = model::TrimBlanks(codeOrName);
    if (model::AllDigits(trimmed)) {
        int code = -1;
        if (trimmed.size() <= 5)
            code = std::stoi(std::string(trimmed));
        if (code >= 0 && !model::GameName(context, code).empty())
            return code;
        return model::Error{"there is no game with the code " + Quoted(trimmed)};
    }
    const int code = model::GameCodeByName(context, trimmed);
    if (code >= 0 && !model::GameName(context, code).empty())
        return code;
    if (trimmed.empty())
        return model::Error{"a game code or name is needed"};
    return model::Error{"unknown game " + Quoted(trimmed) + Suggestion(CloseGameNames(context, trimmed))};
}

} // namespace cw::catalog
