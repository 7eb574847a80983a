#pragma once

#include <cstdint>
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
// memory line by line, so that a change touches only its own line and every other byte of the
// file stays as it was; written back whole through a safe rewrite. A section header counts only
// as a whole line of its own, never inside another line.
class KeyFile {
public:
    explicit KeyFile(KeyFileDialect dialect = RecordDialect) : dialect_(dialect) {}
    static KeyFile Parse(std::string_view bytes, KeyFileDialect dialect = RecordDialect);
    // Lines end as they ended when read; new lines end with CR LF.
    std::string Serialize() const;
    bool Empty() const { return lines_.empty(); }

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
    enum class LineEnd : std::uint8_t { None, Lf, CrLf };
    struct Line {
        std::string text;
        LineEnd end = LineEnd::CrLf;
    };

    std::optional<size_t> FindSection(std::string_view section) const;
    // Index of the next section header after the header at index, or the line count.
    size_t SectionEnd(size_t header) const;
    std::optional<size_t> FindKey(size_t header, std::string_view key) const;
    // Length of the line's key part up to and including "=" when the line holds this key.
    std::optional<size_t> KeyPrefixLength(std::string_view text, std::string_view key) const;
    std::string_view ValueOf(std::string_view text, size_t prefixLength) const;
    bool SameName(std::string_view a, std::string_view b) const;
    std::optional<std::string> HeaderName(std::string_view text) const;
    void CloseLastLine();

    std::vector<Line> lines_;
    KeyFileDialect dialect_;
};

} // namespace cw::records
