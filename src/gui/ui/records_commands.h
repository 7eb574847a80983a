#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace cw::engine {
struct GameResult;
}
namespace cw::records {
struct RecordedGame;
}

namespace cw::gui {

class GameSession;
class QtHost;

// The window's commands over saved, held and recorded games: the file dialogs and questions around
// the session's saved-game functions, the unfinished game at closing, and the hi-score lists.
class RecordsCommands {
public:
    RecordsCommands(GameSession& session, QtHost& host, QWidget& parent)
        : session_(session), host_(host), parent_(parent) {}

    // "&Save...": asks for a file (and whether to replace one) and writes the game in play.
    bool SaveToFile();
    // Asks for a saved game and continues it; a file that cannot be used is told and changes nothing.
    bool OpenSavedGame();
    // At start: continues the game held at the last exit, if any.
    bool ResumeHeldGame();
    // "&Hold and exit..." is available.
    bool CanHold() const;
    // At closing, what becomes of an unfinished game: held, posted as a loss, or the close is
    // cancelled. True when the window may close.
    bool SettleUnfinishedGame(bool holdRequested);

    // "&Hi-Scores...": the list of the game kind in play.
    void ShowHiScores();
    // After a game went into the records: the list with the new entry, when it made the list and
    // the player wants to see it.
    void AnnounceRecordedGame(const engine::GameResult& result, const records::RecordedGame& recorded);
    // The series hi-score list of a series, with its new entry highlighted when it has one.
    void ShowSeriesHiScores(int number, std::optional<int> newRank = std::nullopt);

    // The folder the file dialogs start in when the settings name none.
    static std::filesystem::path DocumentsFolder();

private:
    bool StatisticsDisabled() const;
    QString ProposedFileName() const;
    void RememberFile(const QString& file);

    GameSession& session_;
    QtHost& host_;
    QWidget& parent_;
    // The last file saved or opened, proposed by the next Save while the game kind is the same.
    QString lastFile_;
    int lastFileGameCode_ = -1;
};

} // namespace cw::gui
