#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "session/series_play.h"

class QAction;
class QWidget;

namespace cw::gui {

class GameSession;
class QtHost;
class RecordsCommands;
class TfrmSeries;

// The window's side of a series: the series manager, the series display, the situation and the
// series hi-scores, the "Series in progress" question and the commands of the "Series" menu.
class SeriesCommands {
public:
    struct Hooks {
        // Runs a command that changes the game, then refreshes the window.
        std::function<void(const std::function<void()>&)> runCommand;
        std::function<void()> clearTable;
    };
    SeriesCommands(GameSession& session, QtHost& host, RecordsCommands& records, QWidget& parent,
                   Hooks hooks);
    ~SeriesCommands();

    // Gives the series commands among the window's actions their work.
    void Connect(const QHash<QString, QAction*>& actions);
    // At start: the series of the held game goes on, or a series left behind is dropped.
    void AfterStart(bool heldGameResumed);
    // Which commands a series allows; "&Restart game" and the multi-player mode wait for its end.
    void RefreshCommands();
    void ScoreChanged();

    void OpenManager();
    void NextGame();
    void SetDisplayShown(bool shown);
    void ShowSituation();
    void ShowHiScores();
    void QuitSeries();

    session::SeriesPlay& Play() const;
    TfrmSeries* Display() const;

private:
    void Changed();
    void Ended(bool reopenManager);
    session::SeriesChoice AskInProgress(const std::string& title);
    void ShowDisplay();

    GameSession& session_;
    QtHost& host_;
    RecordsCommands& records_;
    QWidget& parent_;
    Hooks hooks_;
    QHash<QString, QAction*> actions_;
    QPointer<TfrmSeries> display_;
};

} // namespace cw::gui
