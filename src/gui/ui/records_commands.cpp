#include "ui/records_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <array>

#include "engine/command_context.h"
#include "engine/lifecycle_records.h"
#include "model/catalogue.h"
#include "records/hi_scores.h"
#include "records/statistics_store.h"
#include "session/held_game.h"
#include "session/saved_game.h"
#include "ui/game_session.h"
#include "ui/hi_scores_dialog.h"
#include "ui/qt_host.h"

namespace cw::gui {

namespace {

namespace Status = model::Status;
namespace Text = session::SavedGameText;
namespace fs = std::filesystem;

constexpr const char* StatisticsDisabledText = "The Statistics are disabled. To enable the Statistics, "
                                               "change the value in the \"Customize\" dialog box.";

QString FromText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

fs::path PathOf(const QString& file) {
    return fs::path(QDir::cleanPath(file).toStdString());
}

int CurrentGameCode(const model::GameContext& game) {
    return static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
}

} // namespace

fs::path RecordsCommands::DocumentsFolder() {
    // A dialog started in a folder that does not exist would start in its parent with the folder's
    // name as the file name.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return PathOf(folder);
}

bool RecordsCommands::StatisticsDisabled() const {
    const records::SettingsFile* settings = session_.Settings();
    return settings != nullptr && records::StatisticsDisabled(*settings);
}

QString RecordsCommands::ProposedFileName() const {
    if (!lastFile_.isEmpty() && lastFileGameCode_ == CurrentGameCode(session_.Game()))
        return QFileInfo(lastFile_).fileName();
    return QString::fromLatin1(session::ProposedSaveName(session_.Game().status).c_str());
}

void RecordsCommands::RememberFile(const QString& file) {
    lastFile_ = file;
    lastFileGameCode_ = CurrentGameCode(session_.Game());
}

bool RecordsCommands::SaveToFile() {
    if (!session_.Command().flags.inProgress)
        return false;
    FileQuestion question;
    question.save = true;
    question.title = FromText(Text::SaveTitle);
    question.folder =
        QString::fromStdString(session::SaveFolder(session_.Settings(), DocumentsFolder()).string());
    question.proposedName = ProposedFileName();
    question.filter = FromText(Text::SaveFilter);
    question.defaultSuffix = FromText(Text::Extension);
    for (;;) {
        const std::optional<QString> chosen = host_.AskFileName(question);
        if (!chosen || chosen->isEmpty())
            return false;
        QString file = *chosen;
        if (QFileInfo(file).suffix().isEmpty())
            file += "." + question.defaultSuffix;
        if (QFileInfo::exists(file)) {
            const engine::Answer answer =
                host_.Ask(engine::MessageKind::Warning, session::ReplaceQuestion(PathOf(file)),
                          engine::Buttons::YesNoCancel);
            if (answer == engine::Answer::No) {
                question.folder = QFileInfo(file).absolutePath();
                question.proposedName = QFileInfo(file).fileName();
                continue;
            }
            if (answer != engine::Answer::Yes)
                return false;
        }
        if (!session_.Program().SaveGame(PathOf(file)))
            return false;
        RememberFile(file);
        return true;
    }
}

bool RecordsCommands::OpenSavedGame() {
    if (session_.Command().flags.busy)
        return false;
    FileQuestion question;
    question.title = FromText(Text::OpenTitle);
    question.folder =
        QString::fromStdString(session::SaveFolder(session_.Settings(), DocumentsFolder()).string());
    question.filter = FromText(Text::OpenFilter);
    const std::optional<QString> chosen = host_.AskFileName(question);
    if (!chosen || chosen->isEmpty())
        return false;
    if (!session_.Program().OpenSavedGame(PathOf(*chosen)))
        return false;
    RememberFile(*chosen);
    return true;
}

bool RecordsCommands::ResumeHeldGame() {
    return session_.Program().ResumeHeldGame();
}

bool RecordsCommands::CanHold() const {
    return session::CanHoldGame(session_.Command());
}

bool RecordsCommands::SettleUnfinishedGame(bool holdRequested) {
    engine::CommandContext& command = session_.Command();
    switch (session::UnfinishedGameAtClose(command, session_.Settings(), holdRequested)) {
    case session::CloseStep::Nothing:
        return true;
    case session::CloseStep::HoldQuietly:
        return session_.Program().HoldGame();
    case session::CloseStep::Ask:
        break;
    }
    namespace Hold = session::HoldText;
    // In the order of the buttons; Escape is the last.
    constexpr std::array Choices{session::CloseChoice::PostLoss, session::CloseChoice::Hold,
                                 session::CloseChoice::Cancel};
    const int chosen =
        host_.Choose(engine::MessageKind::Confirmation, FromText(Hold::Unfinished), FromText(Hold::Note),
                     {FromText(Hold::PostLoss), FromText(Hold::Hold), FromText(Hold::Cancel)});
    const auto index = static_cast<size_t>(std::clamp(chosen, 0, static_cast<int>(Choices.size()) - 1));
    return session::CloseUnfinishedGame(command, session_.Program().DataFolder(), Choices[index]);
}

void RecordsCommands::ShowHiScores() {
    if (StatisticsDisabled()) {
        engine::Inform(host_, StatisticsDisabledText);
        return;
    }
    model::GameContext& game = session_.Game();
    int code = CurrentGameCode(game);
    if (model::GameName(game, code).empty()) {
        const std::vector<std::string> names = model::AllGameNames(game);
        if (names.empty())
            return;
        code = model::GameCodeByName(game, names.front());
    }
    const records::HiScoreSound sound = records::HiScoresDialogSound(false);
    engine::PlayCue(host_, game.status, sound.name, sound.setting);
    TfrmHiScores dialog(session_, host_, code, std::nullopt, &parent_);
    host_.RunDialog(dialog);
}

void RecordsCommands::AnnounceRecordedGame(const engine::GameResult& result,
                                           const records::RecordedGame& recorded) {
    model::GameContext& game = session_.Game();
    if (recorded.hiScoreRank < 0 || game.status.IsExactlyNo(Status::ConfirmEnterHiScores))
        return;
    const records::HiScoreSound sound = records::HiScoresDialogSound(true);
    engine::PlayCue(host_, game.status, sound.name, sound.setting);
    TfrmHiScores dialog(session_, host_, result.gameCode,
                        TfrmHiScores::NewEntry{result.gameCode, recorded.hiScoreRank}, &parent_);
    host_.RunDialog(dialog);
}

void RecordsCommands::ShowSeriesHiScores(int number, std::optional<int> newRank) {
    if (StatisticsDisabled()) {
        engine::Inform(host_, StatisticsDisabledText);
        return;
    }
    const records::HiScoreSound sound = records::HiScoresDialogSound(newRank.has_value());
    engine::PlayCue(host_, session_.Game().status, sound.name, sound.setting);
    std::optional<TfrmHiScores::NewEntry> entry;
    if (newRank)
        entry = TfrmHiScores::NewEntry{number, *newRank};
    TfrmHiScores dialog(session_, host_, records::HiScoreKind::Series, number, entry, &parent_);
    host_.RunDialog(dialog);
}

} // namespace cw::gui
