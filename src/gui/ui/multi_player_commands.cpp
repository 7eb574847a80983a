#include "ui/multi_player_commands.h"

#include <QAction>

#include "dialogs/multi_player_dialog.h"
#include "dialogs/multi_player_statistics_dialog.h"
#include "session/multi_player_mode.h"
#include "ui/game_session.h"
#include "ui/qt_host.h"

namespace cw::gui {

void MultiPlayerCommands::Start() {
    TfrmMultiPlayer dialog(session_, host_, &parent_);
    if (host_.RunDialog(dialog) == QDialog::Accepted && dialog.Choice()) {
        if (auto problem = session::StartMultiPlayerMode(session_.Command(), *session_.Settings(),
                                                         *dialog.Choice(), newGame_))
            host_.Tell(engine::MessageKind::Warning, problem->message, "");
    }
    RefreshCommands();
}

void MultiPlayerCommands::ShowStatistics() {
    TfrmMultiPlayerStatistics dialog(session_, &parent_);
    host_.RunDialog(dialog);
}

void MultiPlayerCommands::Quit() {
    session::QuitMultiPlayerMode(session_.Command());
    RefreshCommands();
}

void MultiPlayerCommands::RefreshCommands() {
    const bool on = session::MultiPlayerModeOn(session_.Game().mainGame);
    const bool series = session_.Command().flags.seriesInProgress;
    actions_.start->setChecked(on);
    actions_.start->setEnabled(!series);
    actions_.statistics->setEnabled(on && !series);
    actions_.quit->setEnabled(on && !series);
}

} // namespace cw::gui
