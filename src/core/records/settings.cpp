#include "records/settings.h"

#include <array>

#include "model/card.h"
#include "records/fixed_text.h"

namespace cw::records {

namespace fs = std::filesystem;
namespace Status = model::Status;

namespace {

constexpr std::uintmax_t SettingsFileLimit = 16ull << 20;
constexpr std::string_view Yes = "Y";
constexpr std::string_view No = "N";
constexpr std::string_view StandardScoring = "01";
constexpr long long RetiredCardSet = 5;
constexpr long long FirstCardSet = 1;
constexpr long long NoCardBack = 0;
constexpr long long FirstCardBack = 1;
constexpr long long UnsetColour = 0;

using Kind = SettingKind;

constexpr std::array StatusRows{
    SettingRow{Status::CardBack, "Back_Card", "11", Kind::Number},
    SettingRow{Status::CardFaceSet, "Card", "1", Kind::Number},
    SettingRow{Status::DefaultBackground, "Background_def", "N"},
    SettingRow{Status::BackgroundColour, "Background_Col", "0", Kind::Number},
    SettingRow{Status::BackgroundPicture, "Background_bmp", "0", Kind::Number},
    SettingRow{Status::FixedBackgroundColour, "Background_Fixed_Col", "32768", Kind::Number},
    SettingRow{Status::GameCode, "Game", "18", Kind::Number},
    SettingRow{Status::ShowTime, "Show_Time", "Y"},
    SettingRow{Status::AnimateMoves, "Cards_Animate", "Y"},
    SettingRow{Status::Language, "Language", "20000", Kind::Number},
    SettingRow{Status::MoveSpeed, "Speed_Move_Card", "10", Kind::Number},
    SettingRow{Status::PlayerName, "UserDefault", "Player 1"},
    SettingRow{Status::CardSize, "Card_Size", "B"},
    SettingRow{Status::FadeBackground, "Fade_Background", "Y"},
    SettingRow{Status::ShowScore, "Show_Score", "Y"},
    SettingRow{Status::UndoSetting, "Undo_Enabled", "0"},
    SettingRow{Status::SoundsEnabled, "Sounds_Enabled", "Y"},
    SettingRow{Status::SoundAbout, "Sounds_About", "Y"},
    SettingRow{Status::SoundAutoplay, "Sounds_Autoplay", "Y"},
    SettingRow{Status::SoundGameWon, "Sounds_GameWon", "Y"},
    SettingRow{Status::SoundNewGame, "Sounds_NewGame", "N"},
    SettingRow{Status::SoundRedo, "Sounds_Redo", "Y"},
    SettingRow{Status::SoundRestart, "Sounds_Restart", "Y"},
    SettingRow{Status::SoundSplash, "Sounds_Splash", "Y"},
    SettingRow{Status::SoundShuffle, "Sounds_Shuffle", "Y"},
    SettingRow{Status::SoundUndo, "Sounds_Undo", "Y"},
    SettingRow{Status::RandomBackground, "Random_Background", "N"},
    SettingRow{Status::SoundHiScores, "Sounds_HiScores", "Y"},
    SettingRow{Status::CursorNumber, "Cursor", "10", Kind::Number},
    SettingRow{Status::SoundNewHiScores, "Sounds_NewHiScores", "Y"},
    SettingRow{Status::SoundPairing, "Sounds_Pairing", "Y"},
    SettingRow{Status::SoundStock, "Sounds_Stock", "Y"},
    SettingRow{Status::SoundTableau, "Sounds_Tableau", "Y"},
    // Its default is whatever Cards_Animate holds; see FollowAnimation.
    SettingRow{Status::ShadowedCards, "Cards_Shadowed", ""},
    SettingRow{Status::IrregularPiles, "Piles_TT", "N"},
    SettingRow{Status::SoundFaceUp, "Sounds_FaceUp", "Y"},
    SettingRow{Status::SoundCardDown, "Sounds_CardDown", "Y"},
    SettingRow{Status::SoundCardUp, "Sounds_CardUp", "Y"},
    SettingRow{Status::SoundRedeal, "Sounds_Redeal", "Y"},
    SettingRow{Status::SoundFoundation, "Sounds_Foundation", "Y"},
    SettingRow{Status::ConfirmQuitGame, "ConfirmQuitGame", "N"},
    SettingRow{Status::ConfirmEnterHiScores, "ConfirmEnterHiScores", "Y"},
    SettingRow{Status::RandomCardFaces, "Random_Card", "N"},
    SettingRow{Status::RandomCardBacks, "Random_Deck", "N"},
    SettingRow{Status::GameName, "Game_name", "Spider"},
    SettingRow{Status::AutomaticFaceUp, "Automatic_FaceUp", "Y"},
    SettingRow{Status::DealAnimation, "Deal_Animation", "Y"},
    SettingRow{Status::RedealAnimation, "Redeal_Animation", "Y"},
    SettingRow{Status::VerticalScrollBar, "VertScrollBar", "Y"},
    SettingRow{Status::ShowToolTips, "Show_ToolTips", "Y"},
    SettingRow{Status::ShowPileSizes, "ShowPilesSize", "N"},
    SettingRow{Status::CustomizedBackgroundSet, "Customized_Background", "", Kind::Presence},
    SettingRow{Status::RightClickToFoundations, "RightClick_To_Foundations", "Y"},
    SettingRow{Status::RightClickToTableaus, "RightClick_To_Tableaus", "Y"},
    SettingRow{Status::DoubleClickToFoundations, "DoubleClick_To_Foundations", "Y"},
    SettingRow{Status::DoubleClickToTableaus, "DoubleClick_To_Tableaus", "N"},
    SettingRow{Status::SoundRedealWithoutAnimation, "Sounds_Redeal_Without_Animation", "Y"},
    SettingRow{Status::ShowMainPopupMenu, "Show_Main_Popup_Menu", "Y"},
    SettingRow{Status::ShowPartialHiddenCards, "Show_Partial_Hidden_Card", "Y"},
    SettingRow{Status::CustomizedDeckSet, "Customized_Deck", "", Kind::Presence},
    SettingRow{Status::CustomizedCardSetSet, "Customized_Cards_Set", "", Kind::Presence},
    SettingRow{Status::AdditionalCardSetSet, "Additional_Cards_Set", "", Kind::Presence},
    SettingRow{Status::AdditionalDeckSet, "Additional_Deck", "", Kind::Presence},
    SettingRow{Status::AdditionalBackgroundSet, "Additional_Background", "", Kind::Presence},
};

const std::array<KeyLine, 29>& OtherRows() {
    static const std::array<KeyLine, 29> rows{{
        {"Winning_Animations", "(Random)"},
        {"Winning_Animations_Time", "30"},
        {"Move_Cards_DragAndDrop", "Y"},
        {"Show_Total_Moves", "N"},
        {"ConfirmQuit", "N"},
        {"ConfirmSaveAndExit", "N"},
        {"ConfirmSaveAndExitType", "0"},
        {"Tips_StartUp", "N"},
        {"Tips_Num", ""},
        {"Disable_Statistics", "N"},
        {"AutoPlay_All_Games", "1"},
        {"AutoPlay", "Y"},
        {"HighLights_Foundations_Mark", "0"},
        {"HighLights_Foundations_Color", "0"},
        {"CardCounter_Visible", "N"},
        {"CardCounter_Left", "-1"},
        {"CardCounter_Top", "-1"},
        {"CardCounter_Stock", "N"},
        {"CardCounter_Tableau", "Y"},
        {"CardCounter_HighLight", "Y"},
        {"CardCounter_Inverse", "N"},
        {"Customized_Cards_Set", ""},
        {"Additional_Cards_Set", ""},
        {"Customized_Deck", ""},
        {"Additional_Deck", ""},
        {"Customized_Background", ""},
        {"Additional_Background", ""},
        {"Show_Stat_Progression", "Y"},
        {"Dir_Save", ""},
    }};
    return rows;
}

// A number that fits the field, or nothing.
std::optional<long long> FittingNumber(std::string_view text, int width) {
    const auto value = ParseLongNumber(text);
    if (!value || NumberField(*value, width) != model::FixedWidthNumber(*value, width))
        return std::nullopt;
    return value;
}

void ApplyRow(const SettingsFile& settings, const SettingRow& row, model::StatusRecord& status) {
    const std::optional<std::string> stored = settings.Read(SettingsSection::Preference, row.key);
    switch (row.kind) {
    case Kind::Text:
        status.Write(row.field, stored.value_or(std::string(row.defaultValue)));
        return;
    case Kind::Presence:
        status.Write(row.field, stored && !stored->empty() ? Yes : No);
        return;
    case Kind::Number: {
        auto value = stored ? FittingNumber(*stored, row.field.length) : std::nullopt;
        status.WriteNumber(row.field, value.value_or(*ParseLongNumber(row.defaultValue)));
        return;
    }
    }
}

// The corrections some settings need after the table has been read.
void Correct(SettingsFile& settings, model::StatusRecord& status, const PlatformDefaults& platform) {
    if (status.ReadNumber(Status::CardBack) == NoCardBack)
        status.WriteNumber(Status::CardBack, FirstCardBack);
    if (status.ReadNumber(Status::CardFaceSet) == RetiredCardSet) {
        status.WriteNumber(Status::CardFaceSet, FirstCardSet);
        settings.Set(SettingsSection::Preference, "Card", std::to_string(FirstCardSet));
    }
    if (status.ReadNumber(Status::BackgroundColour) == UnsetColour)
        status.WriteNumber(Status::BackgroundColour, platform.buttonFaceColour);
    // FollowAnimation: shadows are on when the player never chose, exactly when animation is.
    if (!settings.Read(SettingsSection::Preference, "Cards_Shadowed"))
        status.Write(Status::ShadowedCards, status.Read(Status::AnimateMoves));
    status.Write(Status::ScoringMode, StandardScoring);
    status.Write(Status::ShowLowMemoryWarning, Yes);
}

} // namespace

SettingsFile::Loaded SettingsFile::Load(fs::path path, WriteFaults faults) {
    model::Result<LoadedFile> loaded = LoadFile(path, SettingsFileLimit);
    if (!loaded) {
        model::Error error = loaded.Failure();
        return {SettingsFile(std::move(path), KeyFile(SettingsDialect), std::move(faults), error), error};
    }
    return {SettingsFile(std::move(path), KeyFile::Parse(std::move(loaded->bytes), SettingsDialect), std::move(faults),
                         std::nullopt),
            std::nullopt};
}

std::optional<std::string> SettingsFile::Read(std::string_view section, std::string_view key) const {
    return keys_.ReadKey(section, key);
}

std::string SettingsFile::ReadOr(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    return Read(section, key).value_or(std::string(fallback));
}

void SettingsFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    keys_.WriteKey(section, key, value);
}

void SettingsFile::ReplaceSection(std::string_view section, std::span<const KeyLine> lines) {
    keys_.RemoveSection(section);
    if (!lines.empty())
        keys_.AppendSection(section, lines);
}

RecordProblem SettingsFile::Save() const {
    if (unreadable_)
        return model::Error{"The settings are not saved, because the settings file could not be read:\r" +
                            unreadable_->message};
    return ReplaceFile(path_, keys_.Serialize(), faults_);
}

RecordProblem SettingsFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    Set(section, key, value);
    return Save();
}

std::span<const SettingRow> StatusSettings() {
    return StatusRows;
}
std::span<const KeyLine> OtherPreferenceDefaults() {
    return OtherRows();
}

void ReadSettingsIntoStatus(SettingsFile& settings, model::StatusRecord& status,
                            const PlatformDefaults& platform) {
    for (const SettingRow& row : StatusRows)
        ApplyRow(settings, row, status);
    Correct(settings, status, platform);
}

std::string PreferenceValue(const SettingsFile& settings, std::string_view key) {
    if (auto stored = settings.Read(SettingsSection::Preference, key))
        return *stored;
    for (const SettingRow& row : StatusRows) {
        if (row.key == key)
            return std::string(row.defaultValue);
    }
    for (const KeyLine& row : OtherRows()) {
        if (row.key == key)
            return row.value;
    }
    return {};
}

bool StatisticsDisabled(const SettingsFile& settings) {
    return PreferenceValue(settings, "Disable_Statistics") == Yes;
}

bool ShouldShowAdvice(const SettingsFile& settings, std::string_view section, std::string_view key) {
    return settings.Read(section, key) != std::optional<std::string>(std::string(No));
}

} // namespace cw::records
