#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cw::records {

// How names are matched: record files by exact bytes; the settings file, like any INI file,
// without regard to case and with blanks around values dropped.
struct KeyFileDialect {
    bool ignoreCase = false;
    bool trimValues = false;
};
inline constexpr KeyFileDialect RecordDialect{false, false};
inline constexpr KeyFileDialect SettingsDialect{true, true};

struct KeyLine {
    std::string key;
    std::string value;
};

// A sectioned key file: lines "[name]" open a section, lines key "=" value fill it. Held in
// memory as the file's own bytes, so that a change touches only its own line and every other byte
// of the file stays as it was; written back whole through a safe rewrite. A section header counts
// only as a whole line of its own, never inside another line. No copy of any line is made to read
// it: a long history is one block of memory, not one allocation per line.
class KeyFile {
public:
    explicit KeyFile(KeyFileDialect dialect = RecordDialect) : dialect_(dialect) {}
    static KeyFile Parse(std::string bytes, KeyFileDialect dialect = RecordDialect);
    // Lines end as they ended when read; new lines end with CR LF.
    const std::string& Serialize() const { return bytes_; }
    bool Empty() const { return bytes_.empty(); }

    bool HasSection(std::string_view section) const { return FindSection(section).has_value(); }
    // The value of the key, trailing spaces removed; nothing when the section or key is absent.
    std::optional<std::string> ReadKey(std::string_view section, std::string_view key) const;
    // The same without a copy, valid until the file changes.
    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
    // Fills the values of the keys found, without copies valid until the file changes; the others
    // keep what they hold. True when all were found.
    bool ReadKeys(std::string_view section, std::span<const std::string_view> keys,
                  std::span<std::string_view> values) const;
    // The names of all lines that begin with "[", brackets removed, in file order.
    std::vector<std::string> ListSections() const;
    // The key lines of a section, keys without trailing blanks.
    std::vector<KeyLine> ReadSectionLines(std::string_view section) const;

    // Replaces the value of the key where it stands; adds the key at the end of its section, or
    // the section at the end of the file, when missing. Values of any width are safe.
    void WriteKey(std::string_view section, std::string_view key, std::string_view value);
    void WriteSectionKeys(std::string_view section, std::span<const KeyLine> lines);
    // Appends an empty line, "[name]" and the lines, at the end of the file.
    void AppendSection(std::string_view name, std::span<const KeyLine> lines);
    bool RemoveSection(std::string_view section);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RenameSection(std::string_view from, std::string_view to);
    // Calls visit for every key line inside a section, with its value as it stands.
    void ForEachKeyLine(const std::function<void(std::string_view section, std::string_view key,
                                                 std::string_view value)>& visit) const;
    // Calls edit for every key line of every section; edit may change the
    // value. Returns how many values changed.
    int EditKeyLines(
        const std::function<bool(std::string_view section, std::string_view key, std::string& value)>& edit);
    // Renames the key in every section; a line matches only when its whole key is the name.
    int RenameKeyEverywhere(std::string_view from, std::string_view to);

private:
    // One line: its text without the line end, and where the next line begins (the size of the
    // bytes after the last line).
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        size_t next = 0;
    };

    Line LineAt(size_t begin) const;
    // Where the line before the one beginning at begin (> 0) begins.
    size_t LineBefore(size_t begin) const;
    std::string_view Text(const Line& line) const;
    std::optional<Line> FindSection(std::string_view section) const;
    // Where the section's key lines end: the next section header, or the end of the bytes.
    size_t SectionEnd(const Line& header) const;
    std::optional<Line> FindKey(const Line& header, std::string_view key) const;
    // Length of the line's key part up to and including "=" when the line holds this key.
    std::optional<size_t> KeyPrefixLength(std::string_view text, std::string_view key) const;
    std::string_view ValueOf(std::string_view text, size_t prefixLength) const;
    bool SameName(std::string_view a, std::string_view b) const;
    std::optional<std::string_view> HeaderName(std::string_view text) const;
    void CloseLastLine();
    void AppendKeyLine(std::string_view key, std::string_view value);

    std::string bytes_;
    KeyFileDialect dialect_;
};

} // namespace cw::records
