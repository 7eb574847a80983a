#include "records/key_file.h"

#include <algorithm>

namespace cw::records {

namespace {

constexpr char SectionOpen = '[';
constexpr char SectionClose = ']';
constexpr char Equals = '=';

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRightSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsHeader(std::string_view text) {
    return !text.empty() && text.front() == SectionOpen;
}

} // namespace

KeyFile KeyFile::Parse(std::string_view bytes, KeyFileDialect dialect) {
    KeyFile file(dialect);
    file.lines_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    while (!bytes.empty()) {
        const size_t newline = bytes.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text.assign(bytes);
            line.end = LineEnd::None;
            bytes = {};
        } else {
            std::string_view text = bytes.substr(0, newline);
            line.end = LineEnd::Lf;
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                line.end = LineEnd::CrLf;
            }
            line.text.assign(text);
            bytes.remove_prefix(newline + 1);
        }
        file.lines_.push_back(std::move(line));
    }
    return file;
}

std::string KeyFile::Serialize() const {
    size_t size = 0;
    for (const Line& line : lines_)
        size += line.text.size() + 2;
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += line.text;
        if (line.end == LineEnd::CrLf)
            out += "\r\n";
        else if (line.end == LineEnd::Lf)
            out += '\n';
    }
    return out;
}

bool KeyFile::SameName(std::string_view a, std::string_view b) const {
    if (a.size() != b.size())
        return false;
    if (!dialect_.ignoreCase)
        return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<std::string> KeyFile::HeaderName(std::string_view text) const {
    text = TrimRight(text);
    if (text.size() < 2 || text.front() != SectionOpen || text.back() != SectionClose)
        return std::nullopt;
    return std::string(text.substr(1, text.size() - 2));
}

std::optional<size_t> KeyFile::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = lines_[i].text;
        if (!IsHeader(text))
            continue;
        const std::string_view trimmed = TrimRight(text);
        if (trimmed.size() == section.size() + 2 && trimmed.back() == SectionClose &&
            SameName(trimmed.substr(1, section.size()), section))
            return i;
    }
    return std::nullopt;
}

size_t KeyFile::SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !IsHeader(lines_[i].text))
        ++i;
    return i;
}

std::optional<size_t> KeyFile::KeyPrefixLength(std::string_view text, std::string_view key) const {
    size_t start = 0;
    if (dialect_.trimValues)
        start = text.size() - TrimLeft(text).size();
    if (key.empty() || text.size() < start + key.size() || !SameName(text.substr(start, key.size()), key))
        return std::nullopt;
    size_t at = start + key.size();
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at >= text.size() || text[at] != Equals)
        return std::nullopt;
    return at + 1;
}

std::string_view KeyFile::ValueOf(std::string_view text, size_t prefixLength) const {
    const std::string_view value = text.substr(prefixLength);
    return dialect_.trimValues ? TrimLeft(TrimRight(value)) : TrimRightSpaces(value);
}

std::optional<size_t> KeyFile::FindKey(size_t header, std::string_view key) const {
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        if (KeyPrefixLength(lines_[i].text, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> KeyFile::FindValue(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const auto line = FindKey(*header, key);
    if (!line)
        return std::nullopt;
    const std::string& text = lines_[*line].text;
    return ValueOf(text, *KeyPrefixLength(text, key));
}

std::optional<std::string> KeyFile::ReadKey(std::string_view section, std::string_view key) const {
    if (const auto value = FindValue(section, key))
        return std::string(*value);
    return std::nullopt;
}

// One pass over the section for all the keys, not one search of the whole file for each.
bool KeyFile::ReadKeys(std::string_view section, std::span<const std::string_view> keys,
                       std::span<std::string_view> values) const {
    const size_t count = std::min(keys.size(), values.size());
    const auto header = FindSection(section);
    if (!header)
        return count == 0 && keys.size() <= values.size();
    std::vector<bool> found(count, false);
    size_t foundCount = 0;
    const size_t end = SectionEnd(*header);
    for (size_t i = *header + 1; i < end && foundCount < count; ++i) {
        const std::string_view text = lines_[i].text;
        for (size_t k = 0; k < count; ++k) {
            if (found[k])
                continue;
            if (const auto prefix = KeyPrefixLength(text, keys[k])) {
                values[k] = ValueOf(text, *prefix);
                found[k] = true;
                ++foundCount;
            }
        }
    }
    return foundCount == count && keys.size() <= values.size();
}

std::vector<std::string> KeyFile::ListSections() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (!IsHeader(line.text))
            continue;
        std::string_view name = TrimRight(line.text).substr(1);
        if (!name.empty() && name.back() == SectionClose)
            name.remove_suffix(1);
        names.emplace_back(name);
    }
    return names;
}

std::vector<KeyLine> KeyFile::ReadSectionLines(std::string_view section) const {
    std::vector<KeyLine> result;
    const auto header = FindSection(section);
    if (!header)
        return result;
    const size_t end = SectionEnd(*header);
    for (size_t i = *header + 1; i < end; ++i) {
        const std::string_view text = lines_[i].text;
        const size_t equals = text.find(Equals);
        if (equals == std::string_view::npos)
            continue;
        std::string_view key = TrimRight(text.substr(0, equals));
        if (dialect_.trimValues)
            key = TrimLeft(key);
        result.push_back({std::string(key), std::string(ValueOf(text, equals + 1))});
    }
    return result;
}

void KeyFile::CloseLastLine() {
    if (!lines_.empty() && lines_.back().end == LineEnd::None)
        lines_.back().end = LineEnd::CrLf;
}

void KeyFile::AppendSection(std::string_view name, std::span<const KeyLine> lines) {
    // The separating line end: it closes an unfinished last line, or makes an empty line.
    if (!lines_.empty() && lines_.back().end == LineEnd::None)
        CloseLastLine();
    else if (!lines_.empty())
        lines_.push_back({std::string(), LineEnd::CrLf});
    lines_.push_back({std::string(1, SectionOpen) + std::string(name) + SectionClose, LineEnd::CrLf});
    for (const KeyLine& line : lines)
        lines_.push_back({line.key + Equals + line.value, LineEnd::CrLf});
}

void KeyFile::WriteKey(std::string_view section, std::string_view key, std::string_view value) {
    const auto header = FindSection(section);
    if (!header) {
        const KeyLine line{std::string(key), std::string(value)};
        AppendSection(section, std::span(&line, 1));
        return;
    }
    if (const auto found = FindKey(*header, key)) {
        std::string& text = lines_[*found].text;
        text.resize(*KeyPrefixLength(text, key));
        text += value;
        return;
    }
    // After the last line of the section that holds anything, so blank separators stay last.
    size_t at = SectionEnd(*header);
    while (at > *header + 1 && TrimRight(lines_[at - 1].text).empty())
        --at;
    if (at == lines_.size())
        CloseLastLine();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::string(key) + Equals + std::string(value), LineEnd::CrLf});
}

void KeyFile::WriteSectionKeys(std::string_view section, std::span<const KeyLine> lines) {
    if (!HasSection(section)) {
        AppendSection(section, lines);
        return;
    }
    for (const KeyLine& line : lines)
        WriteKey(section, line.key, line.value);
}

bool KeyFile::RemoveSection(std::string_view section) {
    const auto header = FindSection(section);
    if (!header)
        return false;
    size_t first = *header;
    const size_t end = SectionEnd(*header);
    // A section carries the blank line that separates it from the next one; the last section
    // takes the blank line before it instead.
    if (end == lines_.size() && first > 0 && TrimRight(lines_[first - 1].text).empty())
        --first;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

bool KeyFile::RemoveKey(std::string_view section, std::string_view key) {
    const auto header = FindSection(section);
    if (!header)
        return false;
    const auto found = FindKey(*header, key);
    if (!found)
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*found));
    return true;
}

bool KeyFile::RenameSection(std::string_view from, std::string_view to) {
    const auto header = FindSection(from);
    if (!header)
        return false;
    lines_[*header].text = std::string(1, SectionOpen) + std::string(to) + SectionClose;
    return true;
}

void KeyFile::ForEachKeyLine(const std::function<void(std::string_view section, std::string_view key,
                                                      std::string_view value)>& visit) const {
    std::string_view section;
    bool inSection = false;
    for (const Line& line : lines_) {
        const std::string_view text = line.text;
        if (IsHeader(text)) {
            const std::string_view trimmed = TrimRight(text);
            inSection = trimmed.size() >= 2 && trimmed.back() == SectionClose;
            section = inSection ? trimmed.substr(1, trimmed.size() - 2) : std::string_view();
            continue;
        }
        const size_t equals = text.find(Equals);
        if (inSection && equals != std::string_view::npos)
            visit(section, TrimRight(text.substr(0, equals)), text.substr(equals + 1));
    }
}

int KeyFile::EditKeyLines(
    const std::function<bool(std::string_view section, std::string_view key, std::string& value)>& edit) {
    int changed = 0;
    std::string section;
    bool inSection = false;
    for (Line& line : lines_) {
        if (IsHeader(line.text)) {
            const auto name = HeaderName(line.text);
            inSection = name.has_value();
            section = name.value_or(std::string());
            continue;
        }
        const size_t equals = line.text.find(Equals);
        if (!inSection || equals == std::string::npos)
            continue;
        const std::string key(TrimRight(std::string_view(line.text).substr(0, equals)));
        std::string value = line.text.substr(equals + 1);
        if (edit(section, key, value)) {
            line.text.resize(equals + 1);
            line.text += value;
            ++changed;
        }
    }
    return changed;
}

int KeyFile::RenameKeyEverywhere(std::string_view from, std::string_view to) {
    int changed = 0;
    bool inSection = false;
    for (Line& line : lines_) {
        if (IsHeader(line.text)) {
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        const auto prefix = KeyPrefixLength(line.text, from);
        if (!prefix)
            continue;
        line.text = std::string(to) + line.text.substr(*prefix - 1);
        ++changed;
    }
    return changed;
}

} // namespace cw::records
