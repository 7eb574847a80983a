#pragma once

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "session/requested_game.h"
#include "ui/qt_host.h"
#include "ui/table_input.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;
class QToolButton;

namespace cw::gui {

class CardCounterWindow;
class CardImages;
class ChooserCommands;
class CounterPanel;
class FavouritesCommands;
class GameSession;
class ImageLibrary;
class MultiPlayerCommands;
class PileStatus;
class RecordsCommands;
class SeriesCommands;
class SolverWatch;
class SoundPlayer;
class StatisticsCommands;
class StatusPanels;
class TableWidget;
class TutorCommands;
class WinnableDeals;
class WizardCommands;

// The counter panels of the tool-bar row.
enum class Counter { Time, Moves, Score };

// The main window: menus, tool bars, counters, the card table, the status bar and the one-second
// timer, and the commands they run.
class TfrmMain final : public QMainWindow, public IHostWindow, public ITableInputHost {
    Q_OBJECT
public:
    TfrmMain(GameSession& session, QtHost& host, ImageLibrary& library);
    ~TfrmMain() override;

    // Window creation; the message that stops the program when it fails.
    std::optional<QString> FormCreate();
    // Position, size and full-screen mode from the settings.
    void RestorePlacement();
    // The first activation: the held game, else the game asked for on the command line, else the
    // game the settings hold, or the default game on a first start.
    void FirstActivation();
    void SetRequestedGame(const session::RequestedGame& game) { requestedGame_ = game; }

    void RefreshTitle();
    static QString ExpandProductPlaceholders(QString text);
    void SetToolBarSize(bool large, bool save);
    void SetToolBarFlat(bool flat, bool save);
    // "XP style" or the classic "Win 98 style" pictures; written to the settings.
    void SetToolBarStyle(bool xp);
    void ShowCounterPanel(Counter counter, bool show, bool save);
    void PlaceCounterPanels();
    void LayOutWindow();
    void ToggleFullScreen();
    void EnableAutoplayCommand(bool on);
    void EnableUndoRedoCommands(bool on);
    void EnableRestartCommand(bool on);
    void EnableSaveCommand(bool on);
    void Pause(bool on);
    // Card size, face set and back as the status record holds them, fitted to the game kind.
    void ApplyCardSize();

    // The parts tests and other windows reach.
    TableWidget& Table() { return *table_; }
    TableInput& Input() { return *input_; }
    CardImages& Images() { return *images_; }
    GameSession& Session() { return session_; }
    ChooserCommands& Chooser() { return *chooser_; }
    SeriesCommands& Series() { return *series_; }
    QAction* Action(const QString& objectName) const;
    CounterPanel& Panel(Counter counter) const { return *panels_[static_cast<size_t>(counter)]; }
    StatusPanels& Status() const { return *statusPanels_; }
    SolverWatch& Solver() const { return *solverWatch_; }
    TutorCommands& Tutor() const { return *tutor_; }
    PileStatus& PileTexts() const { return *pileStatus_; }
    CardCounterWindow& CardCounter() const { return *cardCounter_; }
    QToolBar* VisibleToolBar() const;
    void TimerTick();

    // IHostWindow
    void RedrawRequested(const engine::RedrawRequest& request) override;
    void ShowGameWonDialog() override;
    QWidget* DialogParent() override { return this; }
    bool AnimationRunning() const override;
    void FinishAnimations() override;
    void AnimateDeal() override;
    void PlayWinningAnimation() override;
    void AnnounceHand(const engine::ScoredHand& hand) override;
    void ShowCribbageSquare(const engine::CribbageSquare& square) override;

    // A winning animation by name ("(Random)", "Festoons", ...) for so many seconds, ended early by
    // a click or key; the number of cards it strewed.
    int RunWinningAnimation(const QString& name, int seconds, std::optional<int> moveDelay = std::nullopt);
    SoundPlayer& Sounds() const { return *sounds_; }

    // ITableInputHost
    void ShowTablePopup(QPoint point) override;
    void PointerOver(QPoint point) override;
    void AfterMove() override;
    bool GameRunning() const override;
    bool Paused() const override;
    void SetDragCursor(bool dragging) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct CommandEntry;
    using Handler = void (TfrmMain::*)();

    void BuildActions();
    void BuildMenus();
    void BuildToolBars();
    void BuildCounterPanels();
    void BuildStatusBar();
    void BuildPopupMenus();
    void LoadCursors();
    QAction* AddAction(const CommandEntry& entry);
    QToolBar* MakeToolBar(const QString& name, bool large);
    QIcon ToolIcon(const QString& command, bool large) const;
    void RefreshCommands();
    void RefreshCounters();
    void RefreshStatusTexts();
    void StartGameOfSettings();
    bool CloseQuery();
    void SavePlacement();
    void RunCommand(const std::function<void()>& command);

    // Command handlers.
    void mnuNewGameClick();
    void mnuRestartClick();
    void mnuExitClick();
    void mnuUndoClick();
    void mnuRedoClick();
    void mnuPauseClick();
    void mnuQuitGameClick();
    void mnuAutoPlayClick();
    void mnuCompleteClick();
    void mnuWinnableDealsClick();
    void SetUpWinnableDeals();
    // What the status bar says about the numbers drawn for winnable deals.
    void ShowDrawnNumbers(const std::vector<std::string>& skipped, bool proven);
    // Tells the player at once when nothing is left to do, and offers a way on.
    void CheckNoMoves();
    // Automatic play: the switch at start, per game kind when the settings ask for it.
    void SetUpAutoplay();
    int CurrentGameCode() const;
    bool AutoplayPerGame() const;
    void StoreAutoplayChoice(int gameCode);
    void LoadAutoplayChoice(int gameCode);
    void mnuShowMoveClick();
    void mnuDemoClick();
    void mnuShowHiddenCardsClick();
    void mnuShowPilesInfoClick();
    // Runs end at the next click or key on the table; that input does nothing else.
    void UntilNextInput(std::function<void()> end);
    QIcon PileKindIcon(model::PileRef pile) const;
    void FitCardSizeToGame();
    // The size the player and the screen leave, made smaller until the dealt table fits the window;
    // true when the drawn size changed.
    bool FitCardSizeToWindow();
    void RefitAfterResize();
    // An advice box with "Don't show this message box again", remembered under the key.
    void Advise(std::string_view key, const QString& text);
    void mnuFullScreenClick();
    void mnuAboutClick();
    void mnuOpenGameClick();
    void mnuOpenSavedGameClick();
    void mnuFastSearchClick();
    void mnuSelectNumberClick();
    void mnuRandomFavoriteClick();
    void mnuRandomAllClick();
    void mnuSaveClick();
    void mnuHoldAndExitClick();
    void mnuHiScoresClick();
    void mnuStatisticsClick();
    void mnuLogStatisticsClick();
    void mnuPlayersClick();
    void mnuStartMultiPlayerClick();
    void mnuMultiPlayerStatisticsClick();
    void mnuQuitMultiPlayerClick();
    void mnuCustomizeClick();
    // The Customize dialog at a page (0 General, 1 Cards, 2 Decks, 3 Backgrounds).
    void OpenCustomize(int page);
    // The options of the settings and the status record on the window: tool bar, counters, status
    // bar, highlight, pointer.
    void ApplyWindowOptions();
    // Card set, size, back and background as the status record holds them, on the table now.
    void ApplyLooks();
    // A random card set, back and background at each new game, when the player asked for them.
    void SetUpRandomLooks();
    void ChooseRandomLooks(bool backgroundsOnly);
    void mnuRulesClick();
    void mnuCardCounterClick();
    void mnuRulesWizardClick();
    void mnuAddFavoriteClick();
    void mnuOrganizeFavoritesClick();
    // Starts a game chosen among the favourites, for the current player.
    void StartFavouriteGame(int code);
    void NotYetAvailable();

    GameSession& session_;
    QtHost& host_;
    ImageLibrary& library_;
    std::unique_ptr<CardImages> images_;
    std::unique_ptr<SoundPlayer> sounds_;
    TableWidget* table_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    std::unique_ptr<TableInput> input_;
    std::unique_ptr<RecordsCommands> records_;
    std::unique_ptr<ChooserCommands> chooser_;
    std::unique_ptr<StatisticsCommands> statistics_;
    std::unique_ptr<FavouritesCommands> favourites_;
    std::unique_ptr<WizardCommands> wizard_;
    std::unique_ptr<SeriesCommands> series_;
    std::unique_ptr<MultiPlayerCommands> multiPlayer_;
    QHash<QString, QAction*> actions_;
    QToolBar* toolBarLarge_ = nullptr;
    QToolBar* toolBarSmall_ = nullptr;
    QWidget* countersRow_ = nullptr;
    std::array<CounterPanel*, 3> panels_{};
    StatusPanels* statusPanels_ = nullptr;
    QLabel* verdictLabel_ = nullptr;
    QLabel* dealNoteLabel_ = nullptr;
    // The scoring patiences' information area: the last hand made, and the total.
    QLabel* handLabel_ = nullptr;
    QLabel* handTotalLabel_ = nullptr;
    std::unique_ptr<WinnableDeals> winnableDeals_;
    engine::IGameSetup* plainSetup_ = nullptr;
    std::unique_ptr<SolverWatch> solverWatch_;
    std::unique_ptr<TutorCommands> tutor_;
    PileStatus* pileStatus_ = nullptr;
    CardCounterWindow* cardCounter_ = nullptr;
    QMenu* popMain_ = nullptr;
    QMenu* popTB_ = nullptr;
    QTimer timer1_;
    QTimer refitTimer_;   // a drag resizes many times; the cards are fitted once it rests
    QTimer noMovesTimer_; // the table is looked at once the command that changed it is done
    std::optional<std::size_t> noMovesToldFor_;
    bool largeToolBar_ = true;
    bool xpStyle_ = true;
    bool watchingScreen_ = false;
    bool pauseJustStarted_ = false;
    bool firstActivationPending_ = true;
    bool statusBarBeforeFullScreen_ = true;
    bool holdRequested_ = false;
    int hintTicks_ = 0;
    int lastGameCode_ = -1;
    int lastSuitsInPlay_ = -1;
    bool cardSizeFitted_ = false;
    std::array<QCursor, 2> tableCursors_; // the chosen pointer and its dragging look
    std::optional<session::RequestedGame> requestedGame_;
};

} // namespace cw::gui
