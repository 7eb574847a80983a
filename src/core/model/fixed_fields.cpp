#include "model/fixed_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace cw::model {

std::string_view FieldAt(std::string_view line, int first, int length) {
    if (first < 1 || length <= 0 || static_cast<size_t>(first - 1) >= line.size())
        return {};
    return line.substr(static_cast<size_t>(first - 1), static_cast<size_t>(length));
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string TrimTrailingBlanks(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

std::optional<int> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string AsciiLowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string PadRight(std::string_view text, int width) {
    std::string out(text.substr(0, static_cast<size_t>(width < 0 ? 0 : width)));
    out.resize(static_cast<size_t>(width < 0 ? 0 : width), ' ');
    return out;
}

} // namespace cw::model
