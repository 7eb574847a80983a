#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/status_record.h"
#include "records/key_file.h"
#include "records/record_error.h"
#include "records/safe_file.h"

namespace cw::records {

// Sections of the settings file.
namespace SettingsSection {
inline constexpr std::string_view Preference = "Preference";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Parameters = "Parameters";
inline constexpr std::string_view ShowMessages = "Show_Messages";
inline constexpr std::string_view ShowConfirmations = "Show_Confirmations";
} // namespace SettingsSection

// The settings file (an INI file: names compared without regard to case), held in memory for the
// run and written back whole through the safe rewrite.
class SettingsFile {
public:
    // A file that could not be read leaves the object read-only, so that the player's settings
    // are never overwritten by defaults; the problem comes back beside it.
    struct Loaded;
    static Loaded Load(std::filesystem::path path, WriteFaults faults = {});

    const std::filesystem::path& Path() const { return path_; }
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The stored value, or the fallback when the key is missing.
    std::string ReadOr(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Changes the value in memory; Save writes it.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Takes the key out in memory; false when it was not there.
    bool RemoveKey(std::string_view section, std::string_view key) { return keys_.RemoveKey(section, key); }
    // Puts these lines in place of the whole section (no section when there are none).
    void ReplaceSection(std::string_view section, std::span<const KeyLine> lines);
    RecordProblem Save() const;
    RecordProblem Write(std::string_view section, std::string_view key, std::string_view value);

    const KeyFile& Keys() const { return keys_; }

private:
    SettingsFile(std::filesystem::path path, KeyFile keys, WriteFaults faults, RecordProblem unreadable)
        : path_(std::move(path)), keys_(std::move(keys)), faults_(std::move(faults)),
          unreadable_(std::move(unreadable)) {}

    std::filesystem::path path_;
    KeyFile keys_;
    WriteFaults faults_;
    RecordProblem unreadable_;
};

struct SettingsFile::Loaded {
    SettingsFile settings;
    RecordProblem problem;
};

// How a setting's text becomes a status field.
enum class SettingKind {
    Text,     // copied as it stands (cut to the field)
    Number,   // a whole number that fits the field, written zero-filled; anything else is the default
    Presence, // "Y" when the key holds any text, "N" otherwise
};

// One row of the table that drives reading the settings into the status record.
struct SettingRow {
    model::StatusField field;
    std::string_view key;
    std::string_view defaultValue;
    SettingKind kind = SettingKind::Text;
};

// Every key of section "Preference" kept in the status record, with its default.
std::span<const SettingRow> StatusSettings();
// The other keys of section "Preference" with their defaults (kept in the settings only).
std::span<const KeyLine> OtherPreferenceDefaults();

// Facts of the platform that some defaults depend on.
struct PlatformDefaults {
    // The colour of buttons, as a decimal 0x00BBGGRR value.
    long long buttonFaceColour = 15790320;
};

// Fills the status record from the settings at start: every row of the table, the fixed starting
// values, and the corrections the settings need (a retired card set becomes set 1, which is
// written back, so the settings may change and should be saved).
void ReadSettingsIntoStatus(SettingsFile& settings, model::StatusRecord& status,
                            const PlatformDefaults& platform = {});

// A "Preference" value, or its default from either table when the key is missing.
std::string PreferenceValue(const SettingsFile& settings, std::string_view key);
bool StatisticsDisabled(const SettingsFile& settings);

// Advice boxes with "Don't show this message box again": shown unless their key holds "N".
bool ShouldShowAdvice(const SettingsFile& settings, std::string_view section, std::string_view key);

} // namespace cw::records
