#pragma once

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/pile_ref.h"
#include "ui/card_size.h"
#include "ui/game_session.h"
#include "ui/image_library.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace cw::gui::testing {

// The program's main window as main() builds it, with its data folder in a temporary folder and the
// settings given. Message boxes are answered automatically and written down.
class WindowFixture {
public:
    // A data folder given is used instead of a fresh one: a later window sees what an earlier left.
    // With keepSettings the settings file an earlier window left is used as it stands.
    explicit WindowFixture(const std::map<std::string, std::string>& preferences = {},
                           QSize size = QSize(1000, 720), const QString& dataFolder = {},
                           bool keepSettings = false);
    ~WindowFixture();

    TfrmMain& Window() { return *window_; }
    TableWidget& Table() { return window_->Table(); }
    GameSession& Session() { return *session_; }
    model::GameContext& Game() { return session_->Game(); }
    QtHost& Host() { return host_; }
    const QString& DataFolder() const { return data_; }

    // Deals game number `number` of the game kind `code` and waits until the table is drawn.
    void Deal(int code, const std::string& number);
    void SetCardSize(ui::CardSize size);

    // The centre of a card of a pile (index from the bottom; the free place for index = size).
    QPoint CardCentre(model::PileRef pile, int index) const;
    QPoint TopCardCentre(model::PileRef pile) const;
    // Presses at one point, moves in steps and releases at another, as a mouse would.
    void Drag(QPoint from, QPoint to);
    void DoubleClick(QPoint at);
    // The table as the screen shows it, and as a full redraw draws it.
    QImage ScreenImage();
    QImage RedrawnImage();

private:
    QTemporaryDir folder_;
    QString data_;
    QtHost host_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ImageLibrary> library_;
    std::unique_ptr<TfrmMain> window_;
};

// Saves a picture of the widget into the folder CARDWISE_SCREENSHOTS names, when it names one.
void SaveScreenshot(QWidget& widget, const QString& name);

// A move or two of the game in play, by its own legal actions.
void MakeAMove(WindowFixture& fixture);
// Every card home but the King of the first suit, which lies alone on the first tableau pile.
void LayOutAlmostWon(WindowFixture& fixture);
// Wins the game in play (a one-deck game with four foundations): after a move every card goes home
// but one King, which the player double-clicks home.
void WinGameInPlay(WindowFixture& fixture);
// Gives the game in play up after a move, by "&Quit game".
void LoseGameInPlay(WindowFixture& fixture);

// A tableau pile with a face-up Ace on top.
std::optional<model::PileRef> TableauAce(const model::GameContext& game);
// Deals game numbers from 1 until the opening table passes the test; that number, or "" when none
// of the first few hundred does.
std::string FindDeal(WindowFixture& fixture, int code,
                     const std::function<bool(const model::GameContext&)>& wanted);

} // namespace cw::gui::testing
