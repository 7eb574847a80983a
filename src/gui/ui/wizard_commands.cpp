#include "ui/wizard_commands.h"

#include "catalog/rules_wizard.h"
#include "dialogs/rules_wizard_dialog.h"
#include "engine/lifecycle.h"
#include "model/fixed_fields.h"
#include "model/rule_table_loading.h"
#include "model/status_record.h"
#include "session/custom_game_removal.h"
#include "ui/game_session.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"

namespace cw::gui {

namespace {

namespace Status = model::Status;

constexpr std::string_view DeletionNote = "Note: the statistics for this game will also be deleted.";

std::string DeleteQuestion(bool inPlay, const std::string& name) {
    if (inPlay)
        return "You are now playing " + name + "." + "\r" + "Are you sure you want to delete this game?\r" +
               std::string(DeletionNote);
    return "Are you sure you want to delete this customized game\r" + name + "?" + "\r" +
           std::string(DeletionNote);
}

} // namespace

WizardCommands::WizardCommands(GameSession& session, QtHost& host, QWidget& parent, Hooks hooks)
    : session_(session), host_(host), parent_(parent), hooks_(std::move(hooks)) {}

void WizardCommands::OpenWizard() {
    model::GameContext& game = session_.Game();
    const int code = static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
    if (code < 0)
        return;
    const model::Result<int> baseCode = catalog::WizardBaseCode(game, code);
    if (!baseCode) {
        engine::Warn(host_, baseCode.Failure().message);
        return;
    }
    // What may change is the built-in game's to say; the controls start from the rules in play.
    const model::Result<model::RuleTable> baseRules = model::RuleTableOf(game, *baseCode);
    if (!baseRules) {
        engine::Warn(host_, baseRules.Failure().message);
        return;
    }
    const model::WizardPages pages = model::WizardPagesOf(*baseRules);
    const QString name = FromLatin1(model::TrimTrailingBlanks(game.status.Read(Status::GameName)));
    TfrmWizardRules wizard(host_, game, name, *baseCode, pages, catalog::InitialChoices(game.rules, pages),
                           &parent_);
    host_.RunDialog(wizard);
    if (!wizard.NewGame())
        return;
    hooks_.gamesChanged();
    OfferNewGame(wizard.NewGame()->code, FromLatin1(wizard.NewGame()->name));
}

void WizardCommands::OfferNewGame(int code, const QString& name) {
    engine::CommandContext& command = session_.Command();
    if (!command.flags.inProgress || command.flags.won)
        return;
    const std::string question =
        "Do you want to start the new game\r" + ToLatin1(name) + "\r" + "now and quit the current game?";
    if (host_.Ask(engine::MessageKind::Confirmation, question, engine::Buttons::YesNo) != engine::Answer::Yes)
        return;
    bool won = false;
    // The game given up is recorded first, so that the start does not ask about it again.
    hooks_.runCommand([&] { won = engine::EndGame(command); });
    if (!won)
        hooks_.startGame(code);
}

bool WizardCommands::DeleteCustomGame(int code, const QString& name) {
    model::GameContext& game = session_.Game();
    const bool inPlay = game.status.ReadNumber(Status::GameCode).value_or(-1) == code;
    const std::string latinName = ToLatin1(name);
    if (host_.Ask(engine::MessageKind::Warning, DeleteQuestion(inPlay, latinName), engine::Buttons::YesNo) !=
        engine::Answer::Yes)
        return false;
    if (inPlay)
        hooks_.runCommand([this] { engine::NoGame(session_.Command()); });
    const model::Result<records::Notices> deleted =
        session::DeleteCustomGameData(game, *session_.Settings(), code, latinName);
    if (!deleted) {
        engine::Warn(host_, deleted.Failure().message);
        return false;
    }
    for (const std::string& notice : *deleted)
        engine::Warn(host_, notice);
    hooks_.gamesChanged();
    return true;
}

} // namespace cw::gui
