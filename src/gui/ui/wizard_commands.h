#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace cw::gui {

class GameSession;
class QtHost;

// "&Rules Wizard..." and the removal of a game kind it made.
class WizardCommands {
public:
    struct Hooks {
        // Runs a command that changes the game, then refreshes the window.
        std::function<void(const std::function<void()>&)> runCommand;
        // Starts a game kind for the current player; false when none was started.
        std::function<bool(int code)> startGame;
        // The player's games changed: lists and menus that show them follow.
        std::function<void()> gamesChanged;
    };
    WizardCommands(GameSession& session, QtHost& host, QWidget& parent, Hooks hooks);

    // Opens the wizard on the game in play; a game made there is offered to be started at once.
    void OpenWizard();
    // Asks, then removes a player's game and every record of it; true when it was removed.
    bool DeleteCustomGame(int code, const QString& name);

private:
    void OfferNewGame(int code, const QString& name);

    GameSession& session_;
    QtHost& host_;
    QWidget& parent_;
    Hooks hooks_;
};

} // namespace cw::gui
