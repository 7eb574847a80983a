#include "records/key_file.h"

#include <algorithm>

namespace cw::records {

namespace {

constexpr char SectionOpen = '[';
constexpr char SectionClose = ']';
constexpr char Equals = '=';
constexpr std::string_view NewLineEnd = "\r\n";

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

KeyFile KeyFile::Parse(std::string bytes, KeyFileDialect dialect) {
    KeyFile file(dialect);
    file.bytes_ = std::move(bytes);
    return file;
}

KeyFile::Line KeyFile::LineAt(size_t begin) const {
    const size_t newline = bytes_.find('\n', begin);
    if (newline == std::string::npos)
        return {begin, bytes_.size(), bytes_.size()};
    const size_t end = newline > begin && bytes_[newline - 1] == '\r' ? newline - 1 : newline;
    return {begin, end, newline + 1};
}

size_t KeyFile::LineBefore(size_t begin) const {
    if (begin < 2)
        return 0;
    const size_t newline = bytes_.rfind('\n', begin - 2);
    return newline == std::string::npos ? 0 : newline + 1;
}

std::string_view KeyFile::Text(const Line& line) const {
    return std::string_view(bytes_).substr(line.begin, line.end - line.begin);
}

bool KeyFile::SameName(std::string_view a, std::string_view b) const {
    if (a.size() != b.size())
        return false;
    if (!dialect_.ignoreCase)
        return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<std::string_view> KeyFile::HeaderName(std::string_view text) const {
    text = TrimRight(text);
    if (text.size() < 2 || text.front() != SectionOpen || text.back() != SectionClose)
        return std::nullopt;
    return text.substr(1, text.size() - 2);
}

std::optional<KeyFile::Line> KeyFile::FindSection(std::string_view section) const {
    for (size_t at = 0; at < bytes_.size();) {
        const Line line = LineAt(at);
        const std::string_view text = Text(line);
        if (IsHeader(text)) {
            const std::string_view trimmed = TrimRight(text);
            if (trimmed.size() == section.size() + 2 && trimmed.back() == SectionClose &&
                SameName(trimmed.substr(1, section.size()), section))
                return line;
        }
        at = line.next;
    }
    return std::nullopt;
}

size_t KeyFile::SectionEnd(const Line& header) const {
    size_t at = header.next;
    while (at < bytes_.size()) {
        const Line line = LineAt(at);
        if (IsHeader(Text(line)))
            break;
        at = line.next;
    }
    return at;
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

std::optional<KeyFile::Line> KeyFile::FindKey(const Line& header, std::string_view key) const {
    for (size_t at = header.next; at < bytes_.size();) {
        const Line line = LineAt(at);
        const std::string_view text = Text(line);
        if (IsHeader(text))
            break;
        if (KeyPrefixLength(text, key))
            return line;
        at = line.next;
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
    const std::string_view text = Text(*line);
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
    for (size_t at = header->next; at < bytes_.size() && foundCount < count;) {
        const Line line = LineAt(at);
        const std::string_view text = Text(line);
        if (IsHeader(text))
            break;
        for (size_t k = 0; k < count; ++k) {
            if (found[k])
                continue;
            if (const auto prefix = KeyPrefixLength(text, keys[k])) {
                values[k] = ValueOf(text, *prefix);
                found[k] = true;
                ++foundCount;
            }
        }
        at = line.next;
    }
    return foundCount == count && keys.size() <= values.size();
}

std::vector<std::string> KeyFile::ListSections() const {
    std::vector<std::string> names;
    for (size_t at = 0; at < bytes_.size();) {
        const Line line = LineAt(at);
        at = line.next;
        const std::string_view text = Text(line);
        if (!IsHeader(text))
            continue;
        std::string_view name = TrimRight(text).substr(1);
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
    for (size_t at = header->next; at < end;) {
        const Line line = LineAt(at);
        at = line.next;
        const std::string_view text = Text(line);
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
    if (!bytes_.empty() && bytes_.back() != '\n')
        bytes_ += NewLineEnd;
}

void KeyFile::AppendKeyLine(std::string_view key, std::string_view value) {
    bytes_.append(key);
    bytes_ += Equals;
    bytes_.append(value);
    bytes_ += NewLineEnd;
}

void KeyFile::AppendSection(std::string_view name, std::span<const KeyLine> lines) {
    // The separating line end: it closes an unfinished last line, or makes an empty line.
    if (!bytes_.empty())
        bytes_ += NewLineEnd;
    bytes_ += SectionOpen;
    bytes_.append(name);
    bytes_ += SectionClose;
    bytes_ += NewLineEnd;
    for (const KeyLine& line : lines)
        AppendKeyLine(line.key, line.value);
}

void KeyFile::WriteKey(std::string_view section, std::string_view key, std::string_view value) {
    const auto header = FindSection(section);
    if (!header) {
        const KeyLine line{std::string(key), std::string(value)};
        AppendSection(section, std::span(&line, 1));
        return;
    }
    // A missing key goes after the last line of the section that holds anything, so blank
    // separators stay last.
    size_t insertAt = header->next;
    for (size_t at = header->next; at < bytes_.size();) {
        const Line line = LineAt(at);
        const std::string_view text = Text(line);
        if (IsHeader(text))
            break;
        if (const auto prefix = KeyPrefixLength(text, key)) {
            bytes_.replace(line.begin + *prefix, line.end - line.begin - *prefix, value);
            return;
        }
        if (!TrimRight(text).empty())
            insertAt = line.next;
        at = line.next;
    }
    if (insertAt == bytes_.size()) {
        CloseLastLine();
        AppendKeyLine(key, value);
        return;
    }
    std::string text;
    text.reserve(key.size() + value.size() + 1 + NewLineEnd.size());
    text.append(key).append(1, Equals).append(value).append(NewLineEnd);
    bytes_.insert(insertAt, text);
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
    size_t first = header->begin;
    const size_t end = SectionEnd(*header);
    // A section carries the blank line that separates it from the next one; the last section
    // takes the blank line before it instead.
    if (end == bytes_.size() && first > 0) {
        const size_t before = LineBefore(first);
        if (TrimRight(Text(LineAt(before))).empty())
            first = before;
    }
    bytes_.erase(first, end - first);
    return true;
}

bool KeyFile::RemoveKey(std::string_view section, std::string_view key) {
    const auto header = FindSection(section);
    if (!header)
        return false;
    const auto found = FindKey(*header, key);
    if (!found)
        return false;
    bytes_.erase(found->begin, found->next - found->begin);
    return true;
}

bool KeyFile::RenameSection(std::string_view from, std::string_view to) {
    const auto header = FindSection(from);
    if (!header)
        return false;
    std::string text;
    text.reserve(to.size() + 2);
    text.append(1, SectionOpen).append(to).append(1, SectionClose);
    bytes_.replace(header->begin, header->end - header->begin, text);
    return true;
}

void KeyFile::ForEachKeyLine(const std::function<void(std::string_view section, std::string_view key,
                                                      std::string_view value)>& visit) const {
    std::string_view section;
    bool inSection = false;
    for (size_t at = 0; at < bytes_.size();) {
        const Line line = LineAt(at);
        at = line.next;
        const std::string_view text = Text(line);
        if (IsHeader(text)) {
            const auto name = HeaderName(text);
            inSection = name.has_value();
            section = name.value_or(std::string_view());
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
    // The section name as a place in the bytes: an edit may move the bytes, never those before it.
    size_t sectionBegin = 0;
    size_t sectionSize = 0;
    bool inSection = false;
    std::string value;
    for (size_t at = 0; at < bytes_.size();) {
        const Line line = LineAt(at);
        at = line.next;
        const std::string_view text = Text(line);
        if (IsHeader(text)) {
            const auto name = HeaderName(text);
            inSection = name.has_value();
            sectionBegin = name ? static_cast<size_t>(name->data() - bytes_.data()) : 0;
            sectionSize = name ? name->size() : 0;
            continue;
        }
        const size_t equals = text.find(Equals);
        if (!inSection || equals == std::string_view::npos)
            continue;
        const size_t valueBegin = line.begin + equals + 1;
        value.assign(text.substr(equals + 1));
        const std::string_view section = std::string_view(bytes_).substr(sectionBegin, sectionSize);
        if (edit(section, TrimRight(text.substr(0, equals)), value)) {
            bytes_.replace(valueBegin, line.end - valueBegin, value);
            at = valueBegin + value.size() + (line.next - line.end);
            ++changed;
        }
    }
    return changed;
}

int KeyFile::RenameKeyEverywhere(std::string_view from, std::string_view to) {
    int changed = 0;
    bool inSection = false;
    for (size_t at = 0; at < bytes_.size();) {
        const Line line = LineAt(at);
        at = line.next;
        const std::string_view text = Text(line);
        if (IsHeader(text)) {
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        const auto prefix = KeyPrefixLength(text, from);
        if (!prefix)
            continue;
        // The key and any blanks after it give way to the new name; "=" and the value stay.
        const size_t keyPart = *prefix - 1;
        bytes_.replace(line.begin, keyPart, to);
        at = line.next - keyPart + to.size();
        ++changed;
    }
    return changed;
}

} // namespace cw::records
