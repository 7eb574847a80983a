#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "records/hi_scores.h"

class QLabel;
class QListWidget;
class QMenu;
class QTableWidget;

namespace cw::gui {

class GameSession;
class QtHost;

// The "Hi-Scores" dialog: the twenty best results of a game kind (or of a series), with every game
// kind (or series) listed beside them to choose another list. Opened after a result entered a
// list, it highlights that entry and offers never to open that way again.
class TfrmHiScores final : public QDialog {
    Q_OBJECT
public:
    struct NewEntry {
        int gameCode = 0;
        int rank = 0; // 0-based
    };
    TfrmHiScores(GameSession& session, QtHost& host, int gameCode, std::optional<NewEntry> newEntry,
                 QWidget* parent)
        : TfrmHiScores(session, host, records::HiScoreKind::Game, gameCode, newEntry, parent) {}
    // The lists of a kind: game kinds, or series (whose code is the series number).
    TfrmHiScores(GameSession& session, QtHost& host, records::HiScoreKind kind, int code,
                 std::optional<NewEntry> newEntry, QWidget* parent);

    // Shows the list of a game kind; problems reading it are told and leave the grid empty.
    void ShowList(int gameCode);
    int ShownGameCode() const { return shownCode_; }
    QTableWidget& Grid() const { return *grid_; }
    QListWidget& Games() const { return *games_; }
    QMenu& Popup() const { return *popup_; }

private:
    void FillGrid(int gameCode);
    std::string NameOf(int code) const;
    int CodeOf(const std::string& name) const;
    std::vector<std::string> ListNames() const;
    records::DefaultListBasis BasisOf(int code) const;
    void HighlightRow(int row);
    void DontShowAgain();
    void ShowPopup(QPoint point);

    GameSession& session_;
    QtHost& host_;
    records::HiScoreKind kind_;
    std::optional<NewEntry> newEntry_;
    int shownCode_ = -1;
    QLabel* picture_ = nullptr;
    QLabel* heading_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QListWidget* games_ = nullptr;
    QMenu* popup_ = nullptr;
};

} // namespace cw::gui
