#pragma once

#include <functional>

class QAction;
class QWidget;

namespace cw::gui {

class GameSession;
class QtHost;

// The "Multi-Player Mode" menu: starting the mode, the players' totals and quitting it.
class MultiPlayerCommands {
public:
    struct Actions {
        QAction* start;
        QAction* statistics;
        QAction* quit;
    };
    MultiPlayerCommands(GameSession& session, QtHost& host, QWidget& parent, Actions actions,
                        std::function<void()> newGame)
        : session_(session), host_(host), parent_(parent), actions_(actions), newGame_(std::move(newGame)) {}

    // "Start Multi-Player Mode": the mode's dialog, then the first player's game.
    void Start();
    // "Statistics".
    void ShowStatistics();
    // "Quit Multi-Player Mode", after asking.
    void Quit();
    // Ticks and enables the commands as the mode stands; none during a series.
    void RefreshCommands();

private:
    GameSession& session_;
    QtHost& host_;
    QWidget& parent_;
    Actions actions_;
    std::function<void()> newGame_;
};

} // namespace cw::gui
