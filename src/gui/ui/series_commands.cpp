#include "ui/series_commands.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "dialogs/series_manager_dialog.h"
#include "dialogs/series_situation_dialog.h"
#include "dialogs/series_window.h"
#include "engine/host.h"
#include "ui/game_session.h"
#include "ui/latin1_text.h"
#include "ui/qt_host.h"
#include "ui/records_commands.h"

namespace cw::gui {

namespace {

namespace Text = session::SeriesPlayText;

constexpr const char* ManagerCommand = "mnuSeriesManager";
constexpr const char* NextCommand = "mnuSeriesNext";
constexpr const char* DisplayCommand = "mnuSeriesDisplay";
constexpr const char* SituationCommand = "mnuSeriesSituation";
constexpr const char* HiScoresCommand = "mnuSeriesHiScores";
constexpr const char* QuitCommand = "mnuQuitSeries";
constexpr const char* RestartCommand = "mnuRestart";
constexpr const char* MultiPlayerMenu = "mnuMultiPlayer";

} // namespace

SeriesCommands::SeriesCommands(GameSession& session, QtHost& host, RecordsCommands& records, QWidget& parent,
                               Hooks hooks)
    : session_(session), host_(host), records_(records), parent_(parent), hooks_(std::move(hooks)) {
    session::SeriesEvents events;
    events.changed = [this] { Changed(); };
    events.ended = [this](bool reopenManager) { Ended(reopenManager); };
    events.askInProgress = [this](const std::string& title) { return AskInProgress(title); };
    events.hiScoreEntered = [this](int number, int rank) { records_.ShowSeriesHiScores(number, rank); };
    // The next game is dealt once the end of the last one has run its course.
    events.later = [this](std::function<void()> step) {
        QTimer::singleShot(0, &parent_, [this, step = std::move(step)] { hooks_.runCommand(step); });
    };
    Play().SetEvents(std::move(events));
}

SeriesCommands::~SeriesCommands() {
    Play().SetEvents({});
    delete display_.data();
}

TfrmSeries* SeriesCommands::Display() const {
    return display_.data();
}

session::SeriesPlay& SeriesCommands::Play() const {
    return session_.Program().Series();
}

void SeriesCommands::Connect(const QHash<QString, QAction*>& actions) {
    actions_ = actions;
    const std::pair<const char*, void (SeriesCommands::*)()> commands[] = {
        {ManagerCommand, &SeriesCommands::OpenManager},     {NextCommand, &SeriesCommands::NextGame},
        {SituationCommand, &SeriesCommands::ShowSituation}, {HiScoresCommand, &SeriesCommands::ShowHiScores},
        {QuitCommand, &SeriesCommands::QuitSeries},
    };
    auto takeOver = [](QAction* action) {
        action->setData(true);
        action->setToolTip(action->text().remove('&').remove("..."));
        action->setStatusTip(" " + action->toolTip());
    };
    for (const auto& [name, command] : commands) {
        QAction* action = actions_.value(name);
        takeOver(action);
        QObject::connect(action, &QAction::triggered, &parent_, [this, command] { (this->*command)(); });
    }
    QAction* display = actions_.value(DisplayCommand);
    takeOver(display);
    QObject::connect(display, &QAction::triggered, &parent_, [this](bool shown) { SetDisplayShown(shown); });
    RefreshCommands();
}

void SeriesCommands::AfterStart(bool heldGameResumed) {
    Play().AfterStart(heldGameResumed);
    if (Play().InProgress())
        ShowDisplay();
}

void SeriesCommands::RefreshCommands() {
    const bool inSeries = Play().InProgress();
    auto enable = [this](const char* name, bool on) {
        if (QAction* action = actions_.value(name))
            action->setEnabled(on);
    };
    enable(ManagerCommand, true);
    enable(HiScoresCommand, true);
    enable(NextCommand, inSeries && Play().CanMoveOn());
    enable(DisplayCommand, inSeries);
    enable(SituationCommand, inSeries);
    enable(QuitCommand, inSeries);
    if (inSeries)
        enable(RestartCommand, false);
    if (QAction* display = actions_.value(DisplayCommand))
        display->setChecked(inSeries && display_ && display_->isVisible());
    if (auto* multi = parent_.findChild<QMenu*>(MultiPlayerMenu))
        multi->menuAction()->setEnabled(!inSeries);
}

void SeriesCommands::ScoreChanged() {
    if (display_ && Play().InProgress())
        display_->Refresh(Play(), session_.Game());
}

void SeriesCommands::OpenManager() {
    for (;;) {
        TfrmSeriesManager::Services services;
        services.showHiScores = [this](int number) { records_.ShowSeriesHiScores(number); };
        services.seriesInProgress = Play().Progress() ? Play().Progress()->number : 0;
        TfrmSeriesManager manager(session_, host_, services, &parent_);
        if (host_.RunDialog(manager) != QDialog::Accepted || manager.ChosenSeries() == 0)
            return;
        std::optional<std::string> refused;
        hooks_.runCommand([&] {
            refused = Play().StartSeries(manager.ChosenSeries(), manager.RandomOrder(),
                                         ToLatin1(manager.ChosenPlayer()));
        });
        if (!refused)
            break;
        engine::Warn(host_, *refused);
    }
    if (Play().InProgress())
        ShowDisplay();
}

void SeriesCommands::NextGame() {
    hooks_.runCommand([this] { Play().NextSeriesGame(); });
}

void SeriesCommands::SetDisplayShown(bool shown) {
    if (shown && Play().InProgress())
        ShowDisplay();
    else if (display_)
        display_->hide();
    RefreshCommands();
}

void SeriesCommands::ShowSituation() {
    if (!Play().InProgress())
        return;
    TfrmSeriesSituation dialog(
        Play(), session_.Game(),
        [this] {
            if (Play().Progress())
                records_.ShowSeriesHiScores(Play().Progress()->number);
        },
        &parent_);
    host_.RunDialog(dialog);
}

void SeriesCommands::ShowHiScores() {
    const int number =
        Play().Progress()
            ? Play().Progress()->number
            : QString::fromStdString(session_.ReadSetting("Preference", "Series_Num", "1")).toInt();
    records_.ShowSeriesHiScores(number > 0 ? number : 1);
}

void SeriesCommands::QuitSeries() {
    hooks_.runCommand([this] { Play().QuitSeries(true, true); });
}

void SeriesCommands::Changed() {
    if (display_)
        display_->Refresh(Play(), session_.Game());
    RefreshCommands();
}

void SeriesCommands::Ended(bool reopenManager) {
    if (display_)
        display_->hide();
    if (hooks_.clearTable)
        hooks_.clearTable();
    RefreshCommands();
    if (reopenManager)
        QTimer::singleShot(0, &parent_, [this] { OpenManager(); });
}

session::SeriesChoice SeriesCommands::AskInProgress(const std::string& title) {
    const QStringList buttons{FromLatin1(std::string(Text::NextGame)),
                              FromLatin1(std::string(Text::QuitSeries)),
                              FromLatin1(std::string(Text::Cancel))};
    const int chosen = host_.Choose(engine::MessageKind::Confirmation,
                                    FromLatin1(title) + "\n\n" + FromLatin1(std::string(Text::Unfinished)),
                                    FromLatin1(std::string(Text::QuitOrContinue)), buttons);
    if (chosen == 0 && Play().CanMoveOn())
        return session::SeriesChoice::NextGame;
    return chosen == 1 ? session::SeriesChoice::QuitSeries : session::SeriesChoice::Cancel;
}

void SeriesCommands::ShowDisplay() {
    if (!display_) {
        display_ = new TfrmSeries(&parent_);
        QObject::connect(display_, &TfrmSeries::situationRequested, &parent_, [this] { ShowSituation(); });
        QObject::connect(display_, &TfrmSeries::nextGameRequested, &parent_, [this] { NextGame(); });
        QObject::connect(display_, &TfrmSeries::quitRequested, &parent_, [this] { QuitSeries(); });
        QObject::connect(display_, &TfrmSeries::closedByPlayer, &parent_, [this] { RefreshCommands(); });
    }
    display_->Refresh(Play(), session_.Game());
    display_->show();
    RefreshCommands();
}

} // namespace cw::gui
