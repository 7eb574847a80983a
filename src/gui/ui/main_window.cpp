#include "ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "catalog/random_game.h"
#include "dialogs/card_counter_window.h"
#include "dialogs/cribbage_square_dialog.h"
#include "dialogs/customize_dialog.h"
#include "dialogs/fast_search_window.h"
#include "dialogs/rules_window.h"
#include "engine/auto_play.h"
#include "engine/command_context.h"
#include "engine/lifecycle.h"
#include "engine/no_moves.h"
#include "engine/position_state.h"
#include "engine/stock.h"
#include "engine/undo_log.h"
#include "model/catalogue.h"
#include "model/rule_rows.h"
#include "records/data_folder.h"
#include "records/environment.h"
#include "records/random_looks.h"
#include "records/settings.h"
#include "ui/card_images.h"
#include "ui/chooser_commands.h"
#include "ui/counter_panel.h"
#include "ui/fan_steps.h"
#include "ui/favourites_commands.h"
#include "ui/game_session.h"
#include "ui/image_library.h"
#include "ui/layout_fit.h"
#include "ui/multi_player_commands.h"
#include "ui/pile_status.h"
#include "ui/records_commands.h"
#include "ui/series_commands.h"
#include "ui/solver_watch.h"
#include "ui/sound_player.h"
#include "ui/statistics_commands.h"
#include "ui/status_panels.h"
#include "ui/table_widget.h"
#include "ui/tutor_commands.h"
#include "ui/winnable_deals.h"
#include "ui/winning_animation.h"
#include "ui/wizard_commands.h"

namespace cw::gui {

namespace {

using records::SettingsSection::Preference;
namespace Status = model::Status;

constexpr const char* ProductName = "Cardwise 2003";
constexpr const char* ProductVersion = "16.2";
constexpr const char* GameKindCount = "384";
constexpr const char* NotAvailableYet = "Not available yet";
constexpr const char* ExitQuestion = "Exit Cardwise 2003?";
constexpr const char* NoHiddenCards = "No hidden cards to show.";
// "AutoPlay_All_Games": one switch per game kind.
constexpr std::string_view PerGameAutoplay = "2";
constexpr const char* FullScreenHelp =
    "To turn off full-screen mode and switch to the regular view, press F11 or Esc.";
constexpr int TitleGameNameLength = 50;
constexpr int TitlePlayerLength = 30;
constexpr int PanelGap = 5;
constexpr int PanelRightMargin = 15;
constexpr int ButtonClearance = 3;
constexpr int DefaultPlacement = 50;
constexpr QSize FirstWindowSize(960, 660);
constexpr QSize MinimumWindowSize(320, 240);
constexpr int HintTicks = 3;
constexpr int DefaultWinningSeconds = 30;
// The setting of "Deal only winnable games".
constexpr std::string_view WinnableDealsKey = "Winnable_Deals_Only";
constexpr const char* NoMovesText = "There are no more moves in this game.";
constexpr const char* NoMovesNote =
    "You can take moves back, play this deal again from the start or deal a new game.";
// While the core is in the middle of a sequence, the table is looked at again a little later.
constexpr int NoMovesRetryMilliseconds = 50;
constexpr int TimerMilliseconds = 1000;
// How long a resized window rests before its cards are fitted to it.
constexpr int RefitMilliseconds = 120;
constexpr int LargeIcon = 24;
constexpr int SmallIcon = 16;
// Play states in which a hint is on the table: the hint display and the tutor's second hint state.
constexpr int SecondHintState = 2;
constexpr int HintStates[] = {model::PlayState::HintDisplay, SecondHintState};
// The cursor number of the standard arrow; table pointers are 10-15, their dragging looks 20-25.
constexpr int StandardCursor = 10;

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

} // namespace

// One command of the menus and tool bars.
struct TfrmMain::CommandEntry {
    const char* name;    // the control name: "mnuNewGame"
    const char* caption; // "&New game"
    const char* shortcut;
    const char* icon; // tool-bar command ("NEW") or menu picture ("MN_PAUSE"); may be empty
    const char* hint; // status-bar text; a space is put in front
    Handler handler;  // null: the command comes with a later part of the program
    bool checkable = false;
    const char* buttonText = "";
};

TfrmMain::TfrmMain(GameSession& session, QtHost& host, ImageLibrary& library)
    : session_(session), host_(host), library_(library), images_(std::make_unique<CardImages>(library)) {
    setObjectName("frmMain");
    setWindowTitle(ProductName);
}

TfrmMain::~TfrmMain() {
    if (plainSetup_)
        session_.Command().setup = plainSetup_;
    session_.Program().Recorder().SetAfterRecord({});
    host_.SetSoundPlayer(nullptr);
    host_.Attach(nullptr);
}

QAction* TfrmMain::Action(const QString& objectName) const {
    return actions_.value(objectName, nullptr);
}

bool TfrmMain::GameRunning() const {
    return session_.Command().flags.inProgress;
}
bool TfrmMain::Paused() const {
    return table_ && table_->Paused();
}

QString TfrmMain::ExpandProductPlaceholders(QString text) {
    for (const auto& [placeholder, value] :
         {std::pair{"[Program]", ProductName}, std::pair{"[Program_sw]", ProductName},
          std::pair{"[GameNum_sw]", GameKindCount}}) {
        const int at = text.indexOf(placeholder);
        if (at >= 0)
            text.replace(at, static_cast<int>(std::strlen(placeholder)), value);
    }
    return text;
}

std::optional<QString> TfrmMain::FormCreate() {
    const QString libraryFile =
        QString::fromStdString((session_.Game().folders.program / "SOL.rcc").string());
    if (auto error = library_.Open(libraryFile))
        return error;
    host_.Attach(this);
    sounds_ = std::make_unique<SoundPlayer>(
        QString::fromStdString((session_.Game().folders.program / "sounds").string()));
    host_.SetSoundPlayer(sounds_.get());
    records_ = std::make_unique<RecordsCommands>(session_, host_, *this);
    ChooserCommands::Hooks chooserHooks;
    chooserHooks.runCommand = [this](const std::function<void()>& command) { RunCommand(command); };
    chooserHooks.services.favourites = [this] {
        return favourites_ ? favourites_->List() : catalog::FavouriteList{};
    };
    chooserHooks.services.organizeFavourites = [this] { mnuOrganizeFavoritesClick(); };
    chooserHooks.services.showRules = [this](int code, const QString& name) {
        ShowRules(this, session_, code, name);
    };
    chooserHooks.services.showStatistics = [this](int code) { statistics_->ShowStatistics(code); };
    chooserHooks.services.openSavedGame = [this] {
        RunCommand([this] { records_->OpenSavedGame(); });
        return session_.Command().flags.inProgress;
    };
    chooserHooks.services.deleteCustomGame = [this](int code, const QString& name) {
        return wizard_->DeleteCustomGame(code, name);
    };
    chooser_ = std::make_unique<ChooserCommands>(session_, host_, library_, *images_, *this,
                                                 std::move(chooserHooks));
    statistics_ = std::make_unique<StatisticsCommands>(session_, host_, *this, *chooser_);
    session_.Program().Recorder().SetAfterRecord(
        [this](model::GameContext&, const engine::GameResult& result, const records::RecordedGame& recorded) {
            records_->AnnounceRecordedGame(result, recorded);
            chooser_->RecordsChanged();
        });
    setWindowIcon(library_.Icon("TB_NEW_LARGE"));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The counters come down here when the tool bar leaves them no room.
    countersRow_ = new QWidget(central);
    countersRow_->setObjectName("pnlCountersRow");
    countersRow_->hide();
    column->addWidget(countersRow_);
    auto* layout = new QHBoxLayout();
    column->addLayout(layout, 1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scrollBar_ = new QScrollBar(Qt::Vertical, central);
    scrollBar_->setObjectName("scrBarMain");
    scrollBar_->hide();
    table_ = new TableWidget(session_, *images_, library_, *scrollBar_, central);
    layout->addWidget(table_, 1);
    layout->addWidget(scrollBar_);
    setCentralWidget(central);
    input_ = std::make_unique<TableInput>(session_, *table_, *images_, *this);
    table_->SetInput(input_.get());
    connect(table_, &TableWidget::pauseEndRequested, this, [this] { Pause(false); });

    xpStyle_ = session_.ReadSetting(Preference, "ToolBar_XP", "Y") == "Y";
    BuildActions();
    multiPlayer_ = std::make_unique<MultiPlayerCommands>(
        session_, host_, *this,
        MultiPlayerCommands::Actions{Action("mnuStartMultiPlayer"), Action("mnuMultiPlayerStatistics"),
                                     Action("mnuQuitMultiPlayer")},
        [this] { mnuNewGameClick(); });
    BuildMenus();
    BuildToolBars();
    BuildCounterPanels();
    BuildStatusBar();
    tutor_ = std::make_unique<TutorCommands>(session_.Command(), *solverWatch_, *table_, *this, [this] {
        RefreshCommands();
        RefreshCounters();
        RefreshStatusTexts();
    });
    pileStatus_ = new PileStatus(session_, *table_, *statusPanels_, *this, [this] { return GameRunning(); });
    cardCounter_ = new CardCounterWindow(this, session_, library_, *table_, [this] {
        if (GameRunning())
            input_->PressStockKey();
    });
    connect(cardCounter_, &CardCounterWindow::closedByPlayer, this,
            [this] { actions_.value("mnuCardCounter")->setChecked(false); });
    BuildPopupMenus();
    favourites_ = std::make_unique<FavouritesCommands>(session_, host_, library_,
                                                       *menuBar()->findChild<QMenu*>("mnuFavorites"), *this,
                                                       [this](int code) { StartFavouriteGame(code); });
    favourites_->Load();
    WizardCommands::Hooks wizardHooks;
    wizardHooks.runCommand = [this](const std::function<void()>& command) { RunCommand(command); };
    wizardHooks.startGame = [this](int code) { return chooser_->StartGame(code); };
    wizardHooks.gamesChanged = [this] {
        if (chooser_->FastSearch())
            chooser_->FastSearch()->Refresh();
        favourites_->Load();
        RefreshCommands();
    };
    wizard_ = std::make_unique<WizardCommands>(session_, host_, *this, std::move(wizardHooks));
    series_ = std::make_unique<SeriesCommands>(
        session_, host_, *records_, *this,
        SeriesCommands::Hooks{[this](const std::function<void()>& command) { RunCommand(command); },
                              [this] { table_->ClearTable(); }});
    series_->Connect(actions_);
    SetUpAutoplay();
    SetUpWinnableDeals();

    SetUpRandomLooks();
    ApplyWindowOptions();
    actions_.value("tbRestoreAfterFS")->setVisible(false);
    ChooseRandomLooks(true);
    ApplyCardSize();
    RefreshCommands();
    RefreshCounters();
    RefreshTitle();

    refitTimer_.setSingleShot(true);
    refitTimer_.setInterval(RefitMilliseconds);
    connect(&refitTimer_, &QTimer::timeout, this, [this] { RefitAfterResize(); });
    noMovesTimer_.setSingleShot(true);
    noMovesTimer_.setInterval(0);
    connect(&noMovesTimer_, &QTimer::timeout, this, [this] { CheckNoMoves(); });
    timer1_.setInterval(TimerMilliseconds);
    connect(&timer1_, &QTimer::timeout, this, [this] { TimerTick(); });
    timer1_.start();
    engine::PlayCue(host_, session_.Game().status, "Splash", Status::SoundSplash);
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Menus and tool bars

void TfrmMain::BuildActions() {
    static const CommandEntry Commands[] = {
        {"mnuNewGame", "&New game", "F2", "NEW", "Deal a new game of this kind", &TfrmMain::mnuNewGameClick,
         false, "New"},
        {"mnuOpenGame", "&Open a game...", "Ctrl+F12", "OPEN", "Choose a game to play among all the games",
         &TfrmMain::mnuOpenGameClick, false, "Open"},
        {"mnuOpenSavedGame", "Open a sa&ved game...", "", "", "Continue a game saved to a file",
         &TfrmMain::mnuOpenSavedGameClick},
        {"mnuFastSearch", "Games &Fast Search...", "Ctrl+Shift+S", "", "Find a game by its name",
         &TfrmMain::mnuFastSearchClick, true},
        {"mnuRestart", "&Restart game", "Ctrl+F2", "RESTART", "Play this deal again from the start",
         &TfrmMain::mnuRestartClick, false, "Restart"},
        {"mnuSelectNumber", "S&elect a game number...", "F3", "MN_SELECT", "Play a deal by its number",
         &TfrmMain::mnuSelectNumberClick},
        {"mnuRandomFavorite", "From &favorite games", "Ctrl+Shift+F", "", "A random game of your favourites",
         &TfrmMain::mnuRandomFavoriteClick},
        {"mnuRandomAll", "From &all games", "Ctrl+Shift+A", "", "A random game of any kind",
         &TfrmMain::mnuRandomAllClick},
        {"mnuSave", "&Save...", "Ctrl+Shift+F12", "SAVE", "Save this game to a file", &TfrmMain::mnuSaveClick,
         false, "Save"},
        {"mnuPlayers", "&Players...", "Ctrl+L", "MN_PLAYERS", "Choose or add a player",
         &TfrmMain::mnuPlayersClick},
        {"mnuHoldAndExit", "&Hold and exit...", "", "", "Keep this game for the next start and exit",
         &TfrmMain::mnuHoldAndExitClick},
        {"mnuExit", "E&xit", "", "EXIT", "Close the program", &TfrmMain::mnuExitClick, false, "Exit"},
        {"mnuUndo", "&Undo", "Ctrl+Z", "UNDO", "Take back the last move", &TfrmMain::mnuUndoClick, false,
         "Undo"},
        {"mnuRedo", "&Redo", "Ctrl+Y", "REDO", "Play the move taken back again", &TfrmMain::mnuRedoClick,
         false, "Redo"},
        {"mnuInsertBookmark", "Insert &bookmark", "", "MN_BOOKMARK", "Mark this position to come back to",
         nullptr},
        {"mnuGoToBookmark", "Go &to bookmark", "", "", "Go back to the marked position", nullptr},
        {"mnuPause", "P&ause", "Ctrl+P", "MN_PAUSE", "Stop the clock and hide the table",
         &TfrmMain::mnuPauseClick, true},
        {"mnuQuitGame", "&Quit game", "Ctrl+Q", "", "Give up this game", &TfrmMain::mnuQuitGameClick},
        {"mnuAutoPlay", "Auto&play", "F7", "AUTOPLAY",
         "Automatically move cards that can be played to the foundations.", &TfrmMain::mnuAutoPlayClick, true,
         "Autoplay"},
        {"mnuComplete", "Co&mplete the game", "F6", "", "Send every card that can go to the foundations",
         &TfrmMain::mnuCompleteClick},
        {"mnuWinnableDeals", "Deal only &winnable games", "", "",
         "New and random game numbers are drawn until the solver proves the deal winnable",
         &TfrmMain::mnuWinnableDealsClick, true},
        {"mnuStartMultiPlayer", "Start Multi-Player Mode", "", "", "Take turns with other players",
         &TfrmMain::mnuStartMultiPlayerClick, true},
        {"mnuMultiPlayerStatistics", "Statistics", "", "", "The scores of the players",
         &TfrmMain::mnuMultiPlayerStatisticsClick},
        {"mnuQuitMultiPlayer", "Quit Multi-Player Mode", "", "", "Play alone again",
         &TfrmMain::mnuQuitMultiPlayerClick},
        {"mnuShowMove", "Show a legal &move", "M", "", "Show a move you can make",
         &TfrmMain::mnuShowMoveClick},
        {"mnuDemo", "Game &Demo", "", "", "Watch the game play by itself", &TfrmMain::mnuDemoClick},
        {"mnuShowPilesInfo", "Show piles' info", "", "",
         "Show the kind and size of every pile until the next click", &TfrmMain::mnuShowPilesInfoClick},
        {"mnuShowHiddenCards", "Show hidden cards", "", "", "Show the face-down cards until the next click",
         &TfrmMain::mnuShowHiddenCardsClick},
        {"mnuFullScreen", "Full Screen", "F11", "", "Show the table on the whole screen",
         &TfrmMain::mnuFullScreenClick, true},
        {"mnuSeriesManager", "Series &Manager...", "", "MN_SERIES", "Choose a series of games", nullptr},
        {"mnuSeriesNext", "&Next game", "", "", "The next game of the series", nullptr},
        {"mnuSeriesDisplay", "Series &Display", "", "", "Show the series window", nullptr, true},
        {"mnuSeriesSituation", "S&ituation...", "", "", "How the series stands", nullptr},
        {"mnuSeriesHiScores", "Se&ries Hi-Scores...", "", "", "The best series scores", nullptr},
        {"mnuQuitSeries", "&Quit Series", "", "", "Stop playing the series", nullptr},
        {"mnuStatistics", "&Game statistics...", "F4", "STAT", "Games won and lost",
         &TfrmMain::mnuStatisticsClick, false, "Stats"},
        {"mnuHiScores", "&Hi-Scores...", "F9", "", "The best scores of this game",
         &TfrmMain::mnuHiScoresClick},
        {"mnuLogStatistics", "&Log statistics...", "", "", "Every game played",
         &TfrmMain::mnuLogStatisticsClick},
        {"mnuGameInformation", "Game &information...", "F5", "", "About this game kind", nullptr},
        {"mnuAddFavorite", "&Add to Favorites...", "Ctrl+A", "MN_FAVORITES",
         "Keep this game among your favourites", &TfrmMain::mnuAddFavoriteClick},
        {"mnuOrganizeFavorites", "&Organize Favorites...", "Ctrl+F", "", "Arrange your favourite games",
         &TfrmMain::mnuOrganizeFavoritesClick},
        {"mnuCustomize", "C&ustomize...", "Ctrl+U", "MN_CUSTOMIZE", "Cards, backs, background and options",
         &TfrmMain::mnuCustomizeClick},
        {"mnuRulesWizard", "&Rules Wizard...", "Ctrl+R", "MN_RULESWIZARD", "Make a game kind of your own",
         &TfrmMain::mnuRulesWizardClick},
        {"mnuCardCounter", "&Card Counter...", "F8", "MN_CARDCOUNTER", "Show which cards are still to come",
         &TfrmMain::mnuCardCounterClick, true},
        {"mnuComments", "Co&mments...", "", "", "Your notes on this game", nullptr},
        {"mnuRules", "&Rules", "F1", "RULES", "The rules of this game", &TfrmMain::mnuRulesClick, false,
         "Rules"},
        {"mnuContents", "&Contents", "", "", "The help", nullptr},
        {"mnuTips", "&Tip of the Day...", "", "", "A tip on playing", nullptr},
        {"mnuAbout", "A&bout [Program]...", "", "", "The program and its version", &TfrmMain::mnuAboutClick},
        {"tbRestoreAfterFS", "Restore", "", "RESTORE_AFTER_F11", "Leave full-screen mode",
         &TfrmMain::mnuFullScreenClick},
    };
    for (const CommandEntry& entry : Commands)
        AddAction(entry);
}

QIcon TfrmMain::ToolIcon(const QString& command, bool large) const {
    if (command.isEmpty())
        return {};
    if (command.startsWith("MN_"))
        return library_.Icon(command);
    // The classic look ("Win 98 style") has pictures of its own.
    const QString name = (xpStyle_ ? "" : "2000_") + ("TB_" + command) + (large ? "_LARGE" : "_SMALL");
    return library_.Icon(name, name + "_DIS");
}

QAction* TfrmMain::AddAction(const CommandEntry& entry) {
    auto* action = new QAction(ExpandProductPlaceholders(entry.caption), this);
    action->setObjectName(entry.name);
    if (*entry.shortcut)
        action->setShortcut(QKeySequence(entry.shortcut));
    action->setProperty("picture", QString(entry.icon));
    action->setIcon(ToolIcon(entry.icon, false));
    action->setCheckable(entry.checkable);
    if (*entry.buttonText)
        action->setIconText(entry.buttonText);
    action->setStatusTip(QString(" ") + entry.hint);
    if (entry.handler) {
        const Handler handler = entry.handler;
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        action->setToolTip(QString(entry.caption).remove('&').remove("..."));
        action->setData(true);
    } else {
        // A command of a later part of the program: present, visibly unavailable.
        action->setEnabled(false);
        action->setToolTip(NotAvailableYet);
        action->setStatusTip(QString(" ") + NotAvailableYet);
        action->setData(false);
    }
    addAction(action); // shortcuts work without the menu bar too (full screen)
    actions_.insert(entry.name, action);
    return action;
}

void TfrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    auto menu = [&](QMenu* parent, const QString& title) {
        QMenu* m = parent ? parent->addMenu(title) : bar->addMenu(title);
        m->setToolTipsVisible(true);
        return m;
    };
    auto add = [&](QMenu* m, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (std::string_view(name) == "-")
                m->addSeparator();
            else
                m->addAction(actions_.value(name));
        }
    };
    QMenu* file = menu(nullptr, "&File");
    add(file, {"mnuNewGame", "mnuOpenGame", "mnuOpenSavedGame", "mnuFastSearch", "mnuRestart", "-",
               "mnuSelectNumber"});
    QMenu* random = menu(file, "R&andom game");
    add(random, {"mnuRandomFavorite", "mnuRandomAll"});
    QMenu* byType = menu(random, "From game type");
    byType->setObjectName("mnuRandomType");
    chooser_->FillRandomFamilyMenu(*byType);
    add(file, {"-", "mnuSave", "-", "mnuPlayers", "-", "mnuHoldAndExit", "mnuExit"});

    QMenu* game = menu(nullptr, "&Game");
    add(game, {"mnuUndo", "mnuRedo", "-", "mnuInsertBookmark", "mnuGoToBookmark", "-", "mnuPause",
               "mnuQuitGame", "-", "mnuAutoPlay", "mnuComplete", "mnuWinnableDeals"});
    QMenu* multi = menu(game, "Multi-Player Mode");
    multi->setObjectName("mnuMultiPlayer");
    add(multi, {"mnuStartMultiPlayer", "mnuMultiPlayerStatistics", "mnuQuitMultiPlayer"});
    QMenu* tutor = menu(game, "Tut&or");
    add(tutor, {"mnuShowMove", "mnuDemo", "-", "mnuShowPilesInfo", "mnuShowHiddenCards"});
    add(game, {"-", "mnuFullScreen"});

    add(menu(nullptr, "S&eries"), {"mnuSeriesManager", "-", "mnuSeriesNext", "mnuSeriesDisplay",
                                   "mnuSeriesSituation", "mnuSeriesHiScores", "-", "mnuQuitSeries"});
    add(menu(nullptr, "&Statistics"),
        {"mnuStatistics", "mnuHiScores", "mnuLogStatistics", "-", "mnuGameInformation"});
    QMenu* favourites = menu(nullptr, "F&avorites");
    favourites->setObjectName("mnuFavorites");
    add(favourites, {"mnuAddFavorite", "mnuOrganizeFavorites"});
    add(menu(nullptr, "&Tools"), {"mnuCustomize", "mnuRulesWizard", "-", "mnuCardCounter", "mnuComments"});
    add(menu(nullptr, "&Help"), {"mnuRules", "mnuContents", "-", "mnuTips", "-", "mnuAbout"});
}

QToolBar* TfrmMain::MakeToolBar(const QString& name, bool large) {
    auto* bar = new QToolBar(name, this);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(large ? LargeIcon : SmallIcon, large ? LargeIcon : SmallIcon));
    bar->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    std::vector<const char*> buttons =
        large ? std::vector<const char*>{"mnuNewGame", "mnuOpenGame",   "-",        "mnuRestart",
                                         "-",          "mnuUndo",       "mnuRedo",  "mnuAutoPlay",
                                         "-",          "mnuStatistics", "mnuRules", "-",
                                         "mnuExit"}
              : std::vector<const char*>{
                    "mnuNewGame", "mnuOpenGame", "-", "mnuRestart",    "mnuSave",  "-", "mnuUndo",
                    "mnuRedo",    "mnuAutoPlay", "-", "mnuStatistics", "mnuRules", "-", "mnuExit"};
    buttons.insert(buttons.end(), {"-", "tbRestoreAfterFS"});
    for (const char* name : buttons) {
        if (std::string_view(name) == "-") {
            bar->addSeparator();
            continue;
        }
        QAction* action = actions_.value(name);
        bar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setObjectName(QString("tb") + (name + 3) + (large ? "Large" : "Small"));
    }
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void TfrmMain::BuildToolBars() {
    // Actions carry the small pictures for the menus; the large bar draws the same pictures bigger.
    toolBarLarge_ = MakeToolBar("toolBarLarge", true);
    toolBarSmall_ = MakeToolBar("toolBarSmall", false);
    for (QToolBar* bar : {toolBarLarge_, toolBarSmall_}) {
        bar->installEventFilter(this);
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](QPoint point) { popTB_->exec(bar->mapToGlobal(point)); });
    }
}

void TfrmMain::BuildCounterPanels() {
    const std::array<std::array<const char*, 3>, 3> names{{
        {"pnlTempo", "Time:", "lblTempo"},
        {"pnlMoves", "Moves:", "lblMoves"},
        {"pnlScore", "Score:", "lblScore"},
    }};
    for (size_t i = 0; i < names.size(); ++i) {
        panels_[i] = new CounterPanel(names[i][0], names[i][1], names[i][2], this);
        const auto counter = static_cast<Counter>(i);
        connect(panels_[i], &CounterPanel::hideRequested, this,
                [this, counter] { ShowCounterPanel(counter, false, true); });
    }
}

void TfrmMain::BuildStatusBar() {
    statusBar()->setObjectName("coolBarStatusBar");
    statusPanels_ = new StatusPanels(library_, statusBar());
    statusBar()->addWidget(statusPanels_, 1);
    verdictLabel_ = new QLabel(statusBar());
    verdictLabel_->setObjectName("lblVerdict");
    verdictLabel_->setAccessibleName("Verdict of the solver");
    dealNoteLabel_ = new QLabel(statusBar());
    dealNoteLabel_->setObjectName("lblDealNote");
    dealNoteLabel_->setAccessibleName("Numbers passed over");
    handLabel_ = new QLabel(statusBar());
    handLabel_->setObjectName("lblHand");
    handLabel_->setAccessibleName("Hand scored");
    handTotalLabel_ = new QLabel(statusBar());
    handTotalLabel_->setObjectName("lblHandTotal");
    handTotalLabel_->setAccessibleName("Total of the hands");
    statusBar()->addPermanentWidget(handLabel_);
    statusBar()->addPermanentWidget(handTotalLabel_);
    statusBar()->addPermanentWidget(dealNoteLabel_);
    statusBar()->addPermanentWidget(verdictLabel_);
    solverWatch_ = std::make_unique<SolverWatch>(session_.Command());
    connect(solverWatch_.get(), &SolverWatch::TextChanged, verdictLabel_, &QLabel::setText);
    statusBar()->setSizeGripEnabled(true);
}

void TfrmMain::BuildPopupMenus() {
    popMain_ = new QMenu(this);
    popMain_->setObjectName("popMain");
    popMain_->setToolTipsVisible(true);
    popMain_->addAction(actions_.value("mnuPause"));
    popMain_->addAction(actions_.value("mnuQuitGame"));
    popMain_->addSeparator();
    for (const char* caption : {"Game information...", "Favorite games..."}) {
        QAction* item = popMain_->addAction(caption);
        item->setEnabled(false);
        item->setToolTip(NotAvailableYet);
    }
    static const std::pair<const char*, const char*> LookItems[] = {
        {"popChangeCardSet", "Change card set"},
        {"popChangeDeck", "Change deck"},
        {"popChangeBackground", "Change background"}};
    for (int page = 1; const auto& [name, caption] : LookItems)
        popMain_->addAction(caption, this, [this, page = page++] { OpenCustomize(page); })
            ->setObjectName(name);
    QAction* counter = popMain_->addAction("Card counter");
    counter->setEnabled(false);
    counter->setToolTip(NotAvailableYet);

    popTB_ = new QMenu(this);
    popTB_->setObjectName("popTB");
    auto* sizes = new QActionGroup(popTB_);
    QAction* large = popTB_->addAction("Large icons", this, [this] { SetToolBarSize(true, true); });
    QAction* small = popTB_->addAction("Small icons", this, [this] { SetToolBarSize(false, true); });
    for (QAction* item : {large, small}) {
        item->setCheckable(true);
        sizes->addAction(item);
    }
    large->setObjectName("popTBLarge");
    small->setObjectName("popTBSmall");
    popTB_->addSeparator();
    auto* flatness = new QActionGroup(popTB_);
    QAction* flat = popTB_->addAction("Flat button", this, [this] { SetToolBarFlat(true, true); });
    QAction* raised = popTB_->addAction("No flat button", this, [this] { SetToolBarFlat(false, true); });
    for (QAction* item : {flat, raised}) {
        item->setCheckable(true);
        flatness->addAction(item);
    }
    flat->setChecked(true);
    // Buttons are flat on this system, as on every system since Windows XP.
    raised->setEnabled(false);
    popTB_->addSeparator();
    auto* looks = new QActionGroup(popTB_);
    QAction* xp = popTB_->addAction("XP style", this, [this] { SetToolBarStyle(true); });
    QAction* classic = popTB_->addAction("Win 98 style", this, [this] { SetToolBarStyle(false); });
    for (QAction* item : {xp, classic}) {
        item->setCheckable(true);
        looks->addAction(item);
    }
    xp->setObjectName("popTBXPStyle");
    classic->setObjectName("popTBWin98Style");
    (xpStyle_ ? xp : classic)->setChecked(true);
    popTB_->addSeparator();
    QAction* showTime =
        popTB_->addAction("Show time", this, [this] { ShowCounterPanel(Counter::Time, true, true); });
    showTime->setObjectName("popTBShowTime");
    QAction* showMoves =
        popTB_->addAction("Show Moves", this, [this] { ShowCounterPanel(Counter::Moves, true, true); });
    showMoves->setObjectName("popTBShowMoves");
    showMoves->setVisible(false);
    QAction* showScore =
        popTB_->addAction("Show score", this, [this] { ShowCounterPanel(Counter::Score, true, true); });
    showScore->setObjectName("popTBShowScore");
}

void TfrmMain::LoadCursors() {
    // Hot spots of the library's cursor pictures, one "name x y" line each.
    const QByteArray hotSpots = library_.Text("CURSOR_HOTSPOTS");
    const int chosen =
        static_cast<int>(session_.Game().status.ReadNumber(Status::CursorNumber).value_or(StandardCursor));
    static const char* Names[] = {"CUR_ARROW1",      "CUR_ARROW2",     "CUR_RIGHT_HAND1",
                                  "CUR_RIGHT_HAND2", "CUR_LEFT_HAND1", "CUR_LEFT_HAND2"};
    tableCursors_ = {QCursor(Qt::ArrowCursor), QCursor(Qt::ArrowCursor)};
    const int index = chosen - StandardCursor;
    if (index <= 0 || index >= static_cast<int>(std::size(Names)))
        return;
    for (int variant = 0; variant < 2; ++variant) {
        const QString name = QString(Names[index]) + (variant == 0 ? "A" : "B");
        QPoint hot(0, 0);
        for (const QByteArray& line : hotSpots.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3 && QString(parts[0]) == name)
                hot = QPoint(parts[1].toInt(), parts[2].toInt());
        }
        const QPixmap picture = library_.Picture(name, QSize(32, 32), devicePixelRatioF());
        if (!picture.isNull())
            tableCursors_[static_cast<size_t>(variant)] = QCursor(picture, hot.x(), hot.y());
    }
}

void TfrmMain::SetDragCursor(bool dragging) {
    table_->setCursor(tableCursors_[dragging ? 1 : 0]);
}

// ---------------------------------------------------------------------------------------------
// Window parts

QToolBar* TfrmMain::VisibleToolBar() const {
    return largeToolBar_ ? toolBarLarge_ : toolBarSmall_;
}

void TfrmMain::SetToolBarSize(bool large, bool save) {
    largeToolBar_ = large;
    if (save)
        session_.WriteSetting(Preference, "ToolBar_Large", large ? "Y" : "N");
    toolBarLarge_->setVisible(large && !isFullScreen());
    toolBarSmall_->setVisible(!large && !isFullScreen());
    if (QAction* item = popTB_->findChild<QAction*>(large ? "popTBLarge" : "popTBSmall"))
        item->setChecked(true);
    for (CounterPanel* panel : panels_)
        panel->SetLarge(large);
    LayOutWindow();
}

void TfrmMain::SetToolBarStyle(bool xp) {
    xpStyle_ = xp;
    session_.WriteSetting(Preference, "ToolBar_XP", xp ? "Y" : "N");
    for (QAction* action : std::as_const(actions_))
        action->setIcon(ToolIcon(action->property("picture").toString(), false));
}

void TfrmMain::SetToolBarFlat(bool flat, bool save) {
    if (save)
        session_.WriteSetting(Preference, "ToolBar_Flat", flat ? "Y" : "N");
    const bool tips = !session_.Game().status.IsExactlyNo(Status::ShowToolTips);
    for (QToolBar* bar : {toolBarLarge_, toolBarSmall_})
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setAutoRaise(flat), button->setToolTipDuration(tips ? -1 : 0);
}

void TfrmMain::ShowCounterPanel(Counter counter, bool show, bool save) {
    CounterPanel& panel = Panel(counter);
    panel.wanted = show;
    static const char* Items[] = {"popTBShowTime", "popTBShowMoves", "popTBShowScore"};
    if (QAction* item = popTB_->findChild<QAction*>(Items[static_cast<int>(counter)]))
        item->setEnabled(!show);
    if (save) {
        const char* value = show ? "Y" : "N";
        switch (counter) {
        case Counter::Time:
            session_.WriteSetting(Preference, "Show_Time", value);
            session_.Game().status.Write(Status::ShowTime, value);
            break;
        case Counter::Moves:
            session_.WriteSetting(Preference, "Show_Total_Moves", value);
            break;
        case Counter::Score:
            session_.WriteSetting(Preference, "Show_Score", value);
            session_.Game().status.Write(Status::ShowScore, value);
            break;
        }
    }
    PlaceCounterPanels();
}

void TfrmMain::PlaceCounterPanels() {
    QToolBar* bar = VisibleToolBar();
    if (!bar || !panels_[0])
        return;
    if (!bar->isVisible()) {
        for (CounterPanel* panel : panels_)
            panel->hide();
        countersRow_->hide();
        return;
    }
    int lastButtonRight = 0;
    for (QAction* action : bar->actions())
        if (QWidget* widget = bar->widgetForAction(action); widget && widget->isVisible())
            lastButtonRight = std::max(lastButtonRight, bar->mapTo(this, widget->geometry().topRight()).x());
    int panelsWidth = 0;
    int panelsHeight = 0;
    for (CounterPanel* panel : panels_) {
        if (!panel->wanted)
            continue;
        panel->adjustSize();
        panelsWidth += panel->width() + PanelGap;
        panelsHeight = std::max(panelsHeight, panel->height());
    }
    // Beside the tool buttons when they leave room, else in a row of their own below them.
    const bool besideButtons = width() - PanelRightMargin - panelsWidth > lastButtonRight + ButtonClearance;
    const bool ownRow = panelsWidth > 0 && !besideButtons;
    countersRow_->setFixedHeight(panelsHeight + 2 * PanelGap);
    countersRow_->setVisible(ownRow);
    const QRect rowRect = ownRow ? QRect(countersRow_->mapTo(this, QPoint(0, 0)), countersRow_->size())
                                 : QRect(bar->mapTo(this, QPoint(0, 0)), bar->size());
    int right = width() - PanelRightMargin;
    // From the right: time, moves, score.
    for (Counter counter : {Counter::Time, Counter::Moves, Counter::Score}) {
        CounterPanel& panel = Panel(counter);
        if (!panel.wanted) {
            panel.hide();
            continue;
        }
        const QRect place(right - panel.width(), rowRect.top() + (rowRect.height() - panel.height()) / 2,
                          panel.width(), panel.height());
        panel.setGeometry(place);
        right = place.left() - PanelGap;
        panel.show();
        panel.raise();
    }
}

void TfrmMain::LayOutWindow() {
    PlaceCounterPanels();
    if (table_ && !Paused() && GameRunning())
        table_->RelayoutAndRedraw();
}

void TfrmMain::RefreshTitle() {
    const model::StatusRecord& status = session_.Game().status;
    QString title = QString(ProductName) + " " + ProductVersion;
    title += " [" + Latin1(status.Read(Status::GameName)).left(TitleGameNameLength) + "]";
    title += "  [" + Latin1(status.Read(Status::PlayerName)).left(TitlePlayerLength) + "]";
    const std::string number = status.Read(Status::GameNumber);
    if (!number.empty())
        title += "  [" + Latin1(number) + "]";
    if (windowTitle() != title)
        setWindowTitle(title);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceCounterPanels();
    refitTimer_.start();
}

void TfrmMain::RefitAfterResize() {
    if (!GameRunning() || Paused() || session_.Game().rules.Get(model::Row::DeckSize) == 0)
        return;
    if (!FitCardSizeToWindow())
        return;
    ApplyCardSize();
    ui::SetFanSteps(session_.Game());
    table_->RelayoutAndRedraw();
}

bool TfrmMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        PlaceCounterPanels();
    if (event->type() == QEvent::Show && !watchingScreen_ && windowHandle()) {
        // Cards are drawn for the pixel ratio of the screen the window is on.
        watchingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (images_->PixelRatio() != devicePixelRatioF()) {
                ApplyCardSize();
                if (GameRunning())
                    table_->RelayoutAndRedraw();
            }
        });
    }
    return handled;
}

// ---------------------------------------------------------------------------------------------
// Start

void TfrmMain::RestorePlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    auto number = [&](const char* key, int fallback) {
        bool ok = false;
        const int value = QString::fromStdString(session_.ReadSetting(Preference, key, "")).toInt(&ok);
        return ok ? value : fallback;
    };
    // A first window fits a 1024 x 768 screen; a kept one is no larger than this screen.
    const QSize room = available.size() - QSize(2 * DefaultPlacement, 2 * DefaultPlacement);
    const QSize first = FirstWindowSize.boundedTo(room);
    const int width = std::clamp(number("MainWindowState_Width", first.width()), MinimumWindowSize.width(),
                                 std::max(MinimumWindowSize.width(), available.width()));
    const int height =
        std::clamp(number("MainWindowState_Height", first.height()), MinimumWindowSize.height(),
                   std::max(MinimumWindowSize.height(), available.height()));
    const int left = number("MainWindowState_Left", available.left() + DefaultPlacement);
    const int top = number("MainWindowState_Top", available.top() + DefaultPlacement);
    setGeometry(left, top, width, height);
    if (session_.ReadSetting(Preference, "MainWindowState_Maximized", "Y") == "Y")
        setWindowState(windowState() | Qt::WindowMaximized);
    if (session_.ReadSetting(Preference, "Full_Screen", "N") == "Y")
        ToggleFullScreen();
    LayOutWindow();
}

void TfrmMain::FirstActivation() {
    if (!firstActivationPending_)
        return;
    firstActivationPending_ = false;
    RefreshTitle();
    bool resumed = false;
    RunCommand([&] { resumed = records_->ResumeHeldGame(); });
    series_->AfterStart(resumed);
    if (requestedGame_)
        RunCommand([&] { session::StartRequestedGame(session_.Command(), *requestedGame_, resumed); });
    else if (!resumed)
        StartGameOfSettings();
    cardCounter_->LoadCounterSettings();
    actions_.value("mnuCardCounter")->setChecked(cardCounter_->isVisible());
}

// No game chooser yet: the game kind of the settings, Spider on a first start.
void TfrmMain::StartGameOfSettings() {
    model::GameContext& game = session_.Game();
    const int code = static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
    std::string name = model::GameName(game, code);
    const std::string player = game.status.Read(Status::PlayerName);
    if (name.empty())
        return;
    RunCommand(
        [&] { engine::ChooseGame(session_.Command(), code, name, player, engine::NumberMode::New, false); });
}

void TfrmMain::StartFavouriteGame(int code) {
    if (model::GameName(session_.Game(), code).empty()) {
        host_.Tell(engine::MessageKind::Warning, "This game is no longer among the games.", "");
        return;
    }
    chooser_->StartGame(code);
}

void TfrmMain::Advise(std::string_view key, const QString& text) {
    const records::SettingsFile* settings = session_.Settings();
    if (settings && !records::ShouldShowAdvice(*settings, records::SettingsSection::ShowMessages, key))
        return;
    host_.Tell(engine::MessageKind::Information, text.toStdString(), "");
    if (host_.Automatic())
        return;
    QMessageBox box(QMessageBox::Information, ProductName, text, QMessageBox::Ok, this);
    auto* never = new QCheckBox("Don't show this message box again", &box);
    box.setCheckBox(never);
    box.exec();
    if (never->isChecked())
        session_.WriteSetting(records::SettingsSection::ShowMessages, key, "N");
}

// A game kind that needs a wider screen than this one, or whose dealt table does not fit it, gets
// smaller cards, and the player's own size comes back with the next game kind that fits.
void TfrmMain::FitCardSizeToGame() {
    model::GameContext& game = session_.Game();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    ui::CardSizeFitInput input;
    input.screenWidth = screen ? screen->size().width() : 0;
    input.screenClass = game.rules.Get(model::Row::ScreenClass);
    input.current = ui::CurrentCardSize(game.status);
    input.remembered = ui::ParseCardSize(game.status.Read(Status::RememberedCardSize));
    input.fitted = cardSizeFitted_;
    // The dealt table is judged on a maximized window of this screen, as the catalogue check does.
    const QSize screenSize = screen ? screen->size() : QSize();
    const ui::TableGeometry reference =
        ui::StandardGeometry(screenSize.width(), screenSize.height(), table_->Geometry().cardsShadowed);
    const ui::CardSizeFit fit = ui::FitCardSizeToTable(input, game.rules, reference, game.table);
    cardSizeFitted_ = fit.fitted;
    auto setSize = [&](ui::CardSize size) {
        game.status.Write(Status::CardSize, std::string(1, ui::LetterOf(size)));
    };
    if (fit.restoreRemembered) {
        setSize(*input.remembered);
        game.status.Write(Status::CardFaceSet, game.status.Read(Status::RememberedFaceSet));
        game.status.Write(Status::RememberedCardSize, "");
        game.status.Write(Status::RememberedFaceSet, "");
        return;
    }
    if (fit.rememberCurrent) {
        game.status.Write(Status::RememberedCardSize, std::string(1, ui::LetterOf(input.current)));
        game.status.Write(Status::RememberedFaceSet, game.status.Read(Status::CardFaceSet));
    }
    if (fit.forced) {
        setSize(*fit.forced);
        game.status.WriteNumber(Status::CardFaceSet, fit.forcedFaceSet);
    }
    if (fit.message != ui::CardSizeMessage::None)
        Advise(ui::MessageKey(fit.message),
               QString::fromStdString(ui::MessageText(fit.message, game.status.Read(Status::GameName))));
}

bool TfrmMain::FitCardSizeToWindow() {
    model::GameContext& game = session_.Game();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    ui::CardSizeFitInput input;
    input.screenWidth = screenSize.width();
    input.screenClass = game.rules.Get(model::Row::ScreenClass);
    input.current = ui::OwnCardSize(game.status);
    const ui::TableGeometry window = table_->GeometryWithoutScrollBar();
    const ui::TableGeometry reference =
        ui::StandardGeometry(screenSize.width(), screenSize.height(), window.cardsShadowed);
    const ui::CardSize before = ui::CurrentCardSize(game.status);
    const ui::CardSize drawn =
        ui::FitCardSizeToWindow(input, game.rules, reference, window, table_->ScrollBarWidth(), game.table);
    ui::KeepDrawnCardSize(game.status, drawn);
    return drawn != before;
}

void TfrmMain::ApplyCardSize() {
    model::GameContext& game = session_.Game();
    CardLook look;
    look.size = ui::CurrentCardSize(game.status);
    look.faceSet = static_cast<int>(game.status.ReadNumber(Status::CardFaceSet).value_or(1));
    look.back = static_cast<int>(game.status.ReadNumber(Status::CardBack).value_or(DefaultBack));
    look.suitsInPlay = game.rules.Get(model::Row::SuitsInPlay);
    for (const QString& problem : images_->Apply(look, devicePixelRatioF()))
        host_.Tell(engine::MessageKind::Information, problem.toStdString(), "");
    lastSuitsInPlay_ = look.suitsInPlay;
}

// ---------------------------------------------------------------------------------------------
// What the core asks for

void TfrmMain::RedrawRequested(const engine::RedrawRequest& request) {
    using engine::RedrawKind;
    if (solverWatch_)
        solverWatch_->PositionMayHaveChanged();
    if (!noMovesTimer_.isActive())
        noMovesTimer_.start(0);
    switch (request.kind) {
    case RedrawKind::Pile:
        table_->RedrawPile(request.pile);
        break;
    case RedrawKind::EmptyStock:
        table_->RedrawPile(model::Stock());
        table_->RedrawPile(model::Waste());
        break;
    case RedrawKind::Table: {
        model::GameContext& game = session_.Game();
        const int code = static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1));
        const bool kindChanged = code != lastGameCode_ && game.rules.Get(model::Row::DeckSize) != 0;
        if (kindChanged) {
            lastGameCode_ = code;
            handLabel_->clear();
            handTotalLabel_->clear();
            FitCardSizeToGame();
        }
        if (game.rules.Get(model::Row::DeckSize) != 0)
            FitCardSizeToWindow();
        if (kindChanged || game.rules.Get(model::Row::SuitsInPlay) != lastSuitsInPlay_ ||
            images_->PixelRatio() != devicePixelRatioF() ||
            images_->Look().size != ui::CurrentCardSize(game.status) ||
            images_->Look().faceSet != game.status.ReadNumber(Status::CardFaceSet).value_or(1))
            ApplyCardSize();
        ui::SetFanSteps(game);
        if (game.rules.Get(model::Row::DeckSize) != 0)
            table_->RelayoutAndRedraw();
        else
            table_->ClearTable();
        RefreshTitle();
        break;
    }
    case RedrawKind::Moves:
    case RedrawKind::Score:
    case RedrawKind::Clock:
        RefreshCounters();
        break;
    case RedrawKind::StatusTexts:
        RefreshStatusTexts();
        RefreshTitle();
        break;
    case RedrawKind::Commands:
        RefreshCommands();
        break;
    case RedrawKind::CardCounter:
        if (cardCounter_->isVisible() && GameRunning())
            cardCounter_->RefreshCounter();
        break;
    }
}

void TfrmMain::RefreshCommands() {
    engine::CommandContext& command = session_.Command();
    const bool on = command.commandsEnabled || command.flags.inProgress;
    const bool undoOff = session_.Game().status.Read(Status::UndoSetting) == "2";
    auto enable = [&](const char* name, bool state) {
        if (QAction* action = actions_.value(name); action && action->data().toBool())
            action->setEnabled(state);
    };
    enable("mnuNewGame", on);
    enable("mnuRestart", command.flags.inProgress);
    enable("mnuQuitGame", command.flags.inProgress);
    enable("mnuPause", command.flags.inProgress);
    enable("mnuShowHiddenCards", command.flags.inProgress);
    enable("mnuComplete", command.flags.inProgress);
    enable("mnuRulesWizard", on && CurrentGameCode() >= 0);
    EnableSaveCommand(command.flags.inProgress);
    enable("mnuHoldAndExit", records_->CanHold());
    EnableUndoRedoCommands(on && !undoOff);
    if (series_)
        series_->RefreshCommands();
    if (multiPlayer_)
        multiPlayer_->RefreshCommands();
}

void TfrmMain::EnableUndoRedoCommands(bool on) {
    for (const char* name : {"mnuUndo", "mnuRedo"})
        if (QAction* action = actions_.value(name); action->isEnabled() != on)
            action->setEnabled(on);
}

void TfrmMain::EnableRestartCommand(bool on) {
    actions_.value("mnuRestart")->setEnabled(on);
}

void TfrmMain::EnableAutoplayCommand(bool on) {
    if (QAction* action = actions_.value("mnuAutoPlay"); action->data().toBool())
        action->setEnabled(on);
}

void TfrmMain::EnableSaveCommand(bool on) {
    if (QAction* action = actions_.value("mnuSave"); action->data().toBool())
        action->setEnabled(on);
}

void TfrmMain::RefreshCounters() {
    const engine::CommandContext& command = session_.Command();
    Panel(Counter::Time)
        .SetValue(QString::fromStdString(engine::ElapsedText(engine::ElapsedSeconds(command))));
    Panel(Counter::Moves).SetValue(QString::number(command.game.counters.MovesShown()));
    Panel(Counter::Score).SetValue(QString::number(command.game.counters.score));
    if (series_)
        series_->ScoreChanged();
}

void TfrmMain::RefreshStatusTexts() {
    pileStatus_->ShowPileStatus(false, table_->mapFromGlobal(QCursor::pos()));
}

QIcon TfrmMain::PileKindIcon(model::PileRef pile) const {
    static const char* Icons[] = {"STATUSBAR_STOCK", "STATUSBAR_FOUNDATION", "STATUSBAR_TABLEAU",
                                  "STATUSBAR_RESERVE"};
    const bool waste = pile.group == model::PileGroup::Stock && pile != model::Stock();
    return library_.Icon(waste ? "STATUSBAR_WASTE" : Icons[static_cast<int>(pile.group)]);
}

void TfrmMain::PointerOver(QPoint point) {
    pileStatus_->PointerMoved(point);
}

void TfrmMain::AfterMove() {
    engine::AfterPlayerAction(session_.Command());
    RefreshCounters();
    RefreshStatusTexts();
}

void TfrmMain::ShowTablePopup(QPoint point) {
    popMain_->popup(table_->mapToGlobal(point));
}

void TfrmMain::ShowGameWonDialog() {
    QMessageBox box(QMessageBox::Information, "Game won", "Congratulations, you won this game!",
                    QMessageBox::NoButton, this);
    QPushButton* again = box.addButton("New", QMessageBox::AcceptRole);
    QPushButton* restart = box.addButton("Restart", QMessageBox::ActionRole);
    box.addButton("Close", QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == static_cast<QAbstractButton*>(again))
        QTimer::singleShot(0, this, [this] { mnuNewGameClick(); });
    else if (box.clickedButton() == static_cast<QAbstractButton*>(restart))
        QTimer::singleShot(0, this, [this] { mnuRestartClick(); });
}

void TfrmMain::CheckNoMoves() {
    engine::CommandContext& command = session_.Command();
    if (!GameRunning() || Paused() || command.flags.busy || command.PlayState() != model::PlayState::Normal ||
        tutor_->DemoRunning() || input_->Holding())
        return;
    if (host_.InWait() || QApplication::activeModalWidget()) {
        noMovesTimer_.start(NoMovesRetryMilliseconds);
        return;
    }
    const std::size_t position = engine::PositionKey(session_.Game());
    if (noMovesToldFor_ == position)
        return;
    if (!engine::NoMovesLeft(command)) {
        noMovesToldFor_.reset();
        return;
    }
    noMovesToldFor_ = position;
    const int choice = host_.Choose(engine::MessageKind::Information, NoMovesText, NoMovesNote,
                                    {"&Undo", "&Restart", "&New game", "&Close"});
    switch (choice) {
    case 0:
        mnuUndoClick();
        break;
    case 1:
        mnuRestartClick();
        break;
    case 2:
        mnuNewGameClick();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Animations

bool TfrmMain::AnimationRunning() const {
    return table_ && table_->FlightsRunning();
}

void TfrmMain::FinishAnimations() {
    if (table_)
        table_->FinishFlights();
}

void TfrmMain::AnimateDeal() {
    table_->AnimateDeal();
}

void TfrmMain::AnnounceHand(const engine::ScoredHand& hand) {
    if (!hand.name.empty()) {
        const QString name = QString::fromLatin1(hand.name.data(), static_cast<qsizetype>(hand.name.size()));
        handLabel_->setText(QString("%1  %2 points").arg(name).arg(hand.points));
    }
    handTotalLabel_->setText(QString("Total: %1 points").arg(hand.total));
}

void TfrmMain::ShowCribbageSquare(const engine::CribbageSquare& square) {
    const int target = session_.Game().rules.Get(model::Row::TargetScore);
    TfrmCribbageSquare sheet(square, target, this);
    host_.RunDialog(sheet);
}

void TfrmMain::PlayWinningAnimation() {
    const QString name = Latin1(session_.ReadSetting(Preference, "Winning_Animations", "(Random)"));
    bool valid = false;
    int seconds = Latin1(session_.ReadSetting(Preference, "Winning_Animations_Time", "30")).toInt(&valid);
    if (!valid)
        seconds = DefaultWinningSeconds;
    RunWinningAnimation(name, seconds);
}

int TfrmMain::RunWinningAnimation(const QString& name, int seconds, std::optional<int> moveDelay) {
    table_->FinishFlights();
    const WinningArea area{table_->rect(), 0, images_->Size()};
    QRandomGenerator& random = *QRandomGenerator::global();
    std::unique_ptr<WinningPattern> pattern = MakeWinningPattern(name, area, random);
    if (!pattern)
        return 0;
    engine::CommandContext& command = session_.Command();
    command.flags.busy = true;
    activateWindow();
    WinningAnimation animation(
        std::move(pattern), [this](int code, QPoint topLeft) { table_->DrawCardOnTable(code, topLeft); },
        random);
    const int delay = moveDelay.value_or(
        static_cast<int>(session_.Game().status.ReadNumber(Status::MoveSpeed).value_or(10)));
    const int drawn = animation.Run(seconds, delay / 2);
    command.flags.busy = false;
    return drawn;
}

// ---------------------------------------------------------------------------------------------
// Timer, keys, closing

void TfrmMain::TimerTick() {
    engine::CommandContext& command = session_.Command();
    if (command.gameClock.Running())
        Panel(Counter::Time)
            .SetValue(QString::fromStdString(engine::ElapsedText(engine::ElapsedSeconds(command))));
    const int state = command.PlayState();
    if (std::find(std::begin(HintStates), std::end(HintStates), state) != std::end(HintStates)) {
        if (++hintTicks_ >= HintTicks) {
            hintTicks_ = 0;
            if (command.hooks.stopTutor)
                command.hooks.stopTutor(command);
        }
    }
}

namespace {
ui::FocusStep FocusStepOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return ui::FocusStep::Left;
    case Qt::Key_Right:
        return ui::FocusStep::Right;
    case Qt::Key_Up:
        return ui::FocusStep::Up;
    default:
        return ui::FocusStep::Down;
    }
}
} // namespace

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (Paused() && !pauseJustStarted_) {
        Pause(false);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (GameRunning())
            input_->PressStockKey();
        return;
    case Qt::Key_Escape:
        if (isFullScreen())
            ToggleFullScreen();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (GameRunning())
            input_->MoveKeyboardFocus(FocusStepOf(event->key()));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (GameRunning())
            input_->PlayKeyboardPile();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void TfrmMain::SavePlacement() {
    const bool maximized = isMaximized() || (isFullScreen() && (windowState() & Qt::WindowMaximized));
    session_.WriteSetting(Preference, "MainWindowState_Maximized", maximized ? "Y" : "N");
    if (!maximized && !isFullScreen()) {
        const QRect place = normalGeometry();
        session_.WriteSetting(Preference, "MainWindowState_Left", std::to_string(place.x()));
        session_.WriteSetting(Preference, "MainWindowState_Top", std::to_string(place.y()));
        session_.WriteSetting(Preference, "MainWindowState_Width", std::to_string(place.width()));
        session_.WriteSetting(Preference, "MainWindowState_Height", std::to_string(place.height()));
    }
    session_.WriteSetting(Preference, "Full_Screen", isFullScreen() ? "Y" : "N");
}

bool TfrmMain::CloseQuery() {
    engine::CommandContext& command = session_.Command();
    if (command.PlayState() != model::PlayState::Normal) {
        if (command.hooks.stopTutor)
            command.hooks.stopTutor(command);
        return false;
    }
    SavePlacement();
    if (command.flags.busy) {
        command.flags.busy = false;
        command.flags.exitRequested = true;
        return false;
    }
    if (session_.ReadSetting(Preference, "ConfirmQuit", "N") != "N" &&
        !engine::ConfirmOk(host_, engine::MessageKind::Confirmation, ExitQuestion)) {
        holdRequested_ = false;
        return false;
    }
    if (!records_->SettleUnfinishedGame(holdRequested_)) {
        holdRequested_ = false;
        return false;
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    timer1_.stop();
    engine::EndGame(session_.Command());
    if (QAction* autoplay = actions_.value("mnuAutoPlay"); autoplay->data().toBool())
        session_.WriteSetting(Preference, "AutoPlay", autoplay->isChecked() ? "Y" : "N");
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TfrmMain::RunCommand(const std::function<void()>& command) {
    if (Paused())
        Pause(false);
    command();
    RefreshCommands();
    RefreshCounters();
    RefreshTitle();
}

void TfrmMain::mnuAddFavoriteClick() {
    RunCommand([this] { favourites_->AddCurrentGame(); });
}

void TfrmMain::mnuRulesWizardClick() {
    wizard_->OpenWizard();
}

void TfrmMain::mnuOrganizeFavoritesClick() {
    RunCommand([this] { favourites_->Organize(); });
}

void TfrmMain::NotYetAvailable() {
    host_.Tell(engine::MessageKind::Information, NotAvailableYet, "");
}

void TfrmMain::mnuNewGameClick() {
    RunCommand([this] { engine::NewGameCommand(session_.Command()); });
}

void TfrmMain::mnuRestartClick() {
    RunCommand([this] { engine::RestartGame(session_.Command()); });
}

void TfrmMain::mnuExitClick() {
    close();
}

void TfrmMain::mnuUndoClick() {
    RunCommand([this] { engine::UndoStep(session_.Command()); });
}

void TfrmMain::mnuRedoClick() {
    RunCommand([this] { engine::RedoStep(session_.Command()); });
}

void TfrmMain::mnuPauseClick() {
    Pause(actions_.value("mnuPause")->isChecked());
}

void TfrmMain::Pause(bool on) {
    engine::CommandContext& command = session_.Command();
    actions_.value("mnuPause")->setChecked(on);
    if (on == table_->Paused())
        return;
    if (on) {
        command.gameClock.Stop(command.clock);
        table_->SetPaused(true);
        // The key that paused does not also end the pause.
        pauseJustStarted_ = true;
        QTimer::singleShot(0, this, [this] { pauseJustStarted_ = false; });
        return;
    }
    table_->SetPaused(false);
    if (command.flags.inProgress)
        command.gameClock.StartAt(command.clock, command.gameClock.ElapsedSeconds(command.clock));
}

void TfrmMain::mnuQuitGameClick() {
    RunCommand([this] {
        engine::CommandContext& command = session_.Command();
        if (!engine::QuitQuery(command))
            return;
        const bool won = engine::EndGame(command);
        if (!won)
            table_->ClearTable();
    });
}

void TfrmMain::SetUpAutoplay() {
    engine::CommandContext& command = session_.Command();
    command.hooks.autoplay = [](engine::CommandContext& context) { engine::AfterPlayerAction(context); };
    // The per-game choice is set before the deal's own automatic play runs.
    command.hooks.gameStarted = [this, started = command.hooks.gameStarted](engine::CommandContext& context) {
        if (started)
            started(context);
        LoadAutoplayChoice(CurrentGameCode());
    };
    const bool on = session_.ReadSetting(Preference, "AutoPlay", "Y") == "Y";
    actions_.value("mnuAutoPlay")->setChecked(on);
    command.autoPlayOn = on;
}

int TfrmMain::CurrentGameCode() const {
    return session_.Game().status.ReadNumber(Status::GameCode).value_or(0);
}

bool TfrmMain::AutoplayPerGame() const {
    return session_.ReadSetting(Preference, "AutoPlay_All_Games", "1") == PerGameAutoplay;
}

void TfrmMain::mnuAutoPlayClick() {
    engine::CommandContext& command = session_.Command();
    if (command.PlayState() != model::PlayState::Normal && command.hooks.stopTutor)
        command.hooks.stopTutor(command);
    command.autoPlayOn = actions_.value("mnuAutoPlay")->isChecked();
    if (command.autoPlayOn && command.flags.inProgress)
        RunCommand([&command] { engine::AfterPlayerAction(command); });
    StoreAutoplayChoice(CurrentGameCode());
}

void TfrmMain::mnuCompleteClick() {
    engine::CommandContext& command = session_.Command();
    if (command.PlayState() != model::PlayState::Normal && command.hooks.stopTutor)
        command.hooks.stopTutor(command);
    RunCommand([&command] { engine::CompleteGame(command); });
    RefreshStatusTexts();
}

void TfrmMain::SetUpWinnableDeals() {
    engine::CommandContext& command = session_.Command();
    if (!command.setup)
        return;
    WinnableDeals::Hooks hooks;
    hooks.enabled = [this] { return actions_.value("mnuWinnableDeals")->isChecked(); };
    hooks.drawn = [this](const std::vector<std::string>& skipped, bool proven) {
        ShowDrawnNumbers(skipped, proven);
    };
    hooks.busy = [this](bool busy) { host_.SetBusy(busy); };
    plainSetup_ = command.setup;
    winnableDeals_ = std::make_unique<WinnableDeals>(*plainSetup_, command, std::move(hooks));
    command.setup = winnableDeals_.get();
    actions_.value("mnuWinnableDeals")
        ->setChecked(session_.ReadSetting(Preference, WinnableDealsKey, "N") == "Y");
}

void TfrmMain::mnuWinnableDealsClick() {
    const bool on = actions_.value("mnuWinnableDeals")->isChecked();
    if (auto problem = session_.WriteSetting(Preference, WinnableDealsKey, on ? "Y" : "N"))
        host_.Tell(engine::MessageKind::Warning, problem->toStdString(), "");
}

void TfrmMain::ShowDrawnNumbers(const std::vector<std::string>& skipped, bool proven) {
    QStringList numbers;
    for (const std::string& number : skipped)
        numbers << QString::number(Latin1(number).toLongLong());
    QString note;
    if (!proven)
        note = QString("No winnable deal found in %1 numbers; this one may be lost").arg(skipped.size() + 1);
    else if (numbers.size() == 1)
        note = QString("Game number %1 was skipped: not proven winnable").arg(numbers.front());
    else if (!numbers.isEmpty())
        note = QString("Game numbers %1 were skipped: not proven winnable").arg(numbers.join(", "));
    dealNoteLabel_->setText(note);
}

void TfrmMain::StoreAutoplayChoice(int gameCode) {
    QAction* autoplay = actions_.value("mnuAutoPlay");
    if (!autoplay->isEnabled() || !AutoplayPerGame())
        return;
    const bool on = autoplay->isChecked();
    namespace Choice = engine::AutoplayChoice;
    if (gameCode >= Choice::FirstCustomCode) {
        session_.WriteSetting(Choice::Section, Choice::CustomKey(gameCode), on ? "Y" : "N");
        return;
    }
    const std::string games = session_.ReadSetting(Choice::Section, Choice::GamesKey, "");
    session_.WriteSetting(Choice::Section, Choice::GamesKey, Choice::With(games, gameCode, on));
}

void TfrmMain::LoadAutoplayChoice(int gameCode) {
    if (!AutoplayPerGame())
        return;
    namespace Choice = engine::AutoplayChoice;
    const bool on =
        gameCode >= Choice::FirstCustomCode
            ? session_.ReadSetting(Choice::Section, Choice::CustomKey(gameCode), "Y").starts_with('Y')
            : Choice::IsOn(session_.ReadSetting(Choice::Section, Choice::GamesKey, ""), gameCode);
    actions_.value("mnuAutoPlay")->setChecked(on);
    session_.Command().autoPlayOn = on;
}

void TfrmMain::mnuShowHiddenCardsClick() {
    const model::GameContext& game = session_.Game();
    bool anyHidden = false;
    for (model::PileRef pile : game.table.ActivePiles())
        if (pile.group == model::PileGroup::Tableau || pile.group == model::PileGroup::Reserve)
            for (model::CardCode card : game.table.piles.Cards(pile))
                anyHidden = anyHidden || (card > 0 && game.table.IsFaceDown(card));
    if (!anyHidden) {
        host_.Tell(engine::MessageKind::Information, NoHiddenCards, "");
        return;
    }
    ui::ShowHiddenCardSteps(session_.Game().mainGame);
    table_->SetRevealHidden(true);
    table_->RelayoutAndRedraw();
    UntilNextInput([this] {
        ui::SetFanSteps(session_.Game());
        table_->SetRevealHidden(false);
        table_->RelayoutAndRedraw();
    });
}

void TfrmMain::mnuShowMoveClick() {
    RunCommand([this] { tutor_->ShowMove(); });
}

void TfrmMain::mnuDemoClick() {
    RunCommand([this] { tutor_->StartDemo(); });
}

void TfrmMain::mnuShowPilesInfoClick() {
    if (!GameRunning())
        return;
    table_->ShowPileInfo([this](model::PileRef pile) { return PileKindIcon(pile); });
    UntilNextInput([this] { table_->DrawTable(); });
}

void TfrmMain::UntilNextInput(std::function<void()> end) {
    // Watches the table and the window; the click (press to release) or key that ends the display
    // does nothing else.
    class EndOnInput final : public QObject {
    public:
        EndOnInput(TfrmMain* window, std::function<void()> end)
            : QObject(window), window_(window), end_(std::move(end)) {
            window_->table_->installEventFilter(this);
            window_->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* event) override {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (!ended_) {
                    ended_ = true;
                    end_();
                }
                return true;
            case QEvent::MouseButtonRelease:
                if (ended_)
                    Leave();
                return ended_;
            case QEvent::KeyPress:
                if (!ended_)
                    end_();
                Leave();
                return true;
            default:
                return false;
            }
        }

    private:
        void Leave() {
            window_->table_->removeEventFilter(this);
            window_->removeEventFilter(this);
            deleteLater();
        }
        TfrmMain* window_;
        std::function<void()> end_;
        bool ended_ = false;
    };
    new EndOnInput(this, std::move(end));
}

void TfrmMain::mnuFullScreenClick() {
    ToggleFullScreen();
}

void TfrmMain::ToggleFullScreen() {
    const bool entering = !isFullScreen();
    actions_.value("mnuFullScreen")->setChecked(entering);
    menuBar()->setVisible(!entering);
    if (entering) {
        statusBarBeforeFullScreen_ = statusBar()->isVisible();
        statusBar()->hide();
        showFullScreen();
        Advise("Full_Screen_Help", FullScreenHelp);
    } else {
        showNormal();
        statusBar()->setVisible(statusBarBeforeFullScreen_);
    }
    actions_.value("tbRestoreAfterFS")->setVisible(entering);
    SetToolBarSize(largeToolBar_, false);
    PlaceCounterPanels();
}

void TfrmMain::mnuOpenGameClick() {
    chooser_->OpenChooser();
}

void TfrmMain::mnuOpenSavedGameClick() {
    RunCommand([this] { records_->OpenSavedGame(); });
}

void TfrmMain::mnuFastSearchClick() {
    chooser_->ToggleFastSearch();
    actions_.value("mnuFastSearch")
        ->setChecked(chooser_->FastSearch() && chooser_->FastSearch()->isVisible());
}

void TfrmMain::mnuSelectNumberClick() {
    chooser_->SelectGameNumber();
}

void TfrmMain::mnuRandomFavoriteClick() {
    chooser_->RandomGame(catalog::RandomKind::Favourites);
}

void TfrmMain::mnuRandomAllClick() {
    chooser_->RandomGame(catalog::RandomKind::AllGames);
}

void TfrmMain::mnuSaveClick() {
    RunCommand([this] { records_->SaveToFile(); });
}

void TfrmMain::mnuHoldAndExitClick() {
    holdRequested_ = true;
    close();
}

void TfrmMain::mnuHiScoresClick() {
    records_->ShowHiScores();
}

void TfrmMain::mnuStatisticsClick() {
    statistics_->ShowStatisticsOfCurrentGame();
    table_->update();
}

void TfrmMain::mnuLogStatisticsClick() {
    statistics_->ShowLog();
    table_->update();
}

void TfrmMain::mnuPlayersClick() {
    if (statistics_->ChoosePlayer()) {
        // The new player starts from the chooser, with their own won and lost marks.
        table_->ClearTable();
        RefreshCommands();
        RefreshCounters();
        RefreshTitle();
        chooser_->OpenChooser();
    }
}

void TfrmMain::mnuStartMultiPlayerClick() {
    multiPlayer_->Start();
}

void TfrmMain::mnuMultiPlayerStatisticsClick() {
    multiPlayer_->ShowStatistics();
}

void TfrmMain::mnuQuitMultiPlayerClick() {
    multiPlayer_->Quit();
}

void TfrmMain::mnuCustomizeClick() {
    OpenCustomize(0);
}

void TfrmMain::OpenCustomize(int page) {
    TfrmCustomize dialog(
        session_, host_, library_, static_cast<CustomizePage>(page), [this] { ApplyLooks(); }, this);
    dialog.SetWinningPreview([this](const QString& name, int seconds, int moveDelay) {
        RunWinningAnimation(name, seconds, moveDelay);
        table_->DrawTable();
    });
    if (host_.RunDialog(dialog) != QDialog::Accepted)
        return;
    ApplyWindowOptions();
    ApplyLooks();
    RefreshCommands();
    if (AutoplayPerGame())
        LoadAutoplayChoice(CurrentGameCode());
    if (const auto& folder = dialog.NewDataFolder()) {
        if (auto problem = records::WriteFolderPointer(records::SystemEnvironment{}, *folder))
            host_.Tell(engine::MessageKind::Warning, problem->message, "");
        else
            QTimer::singleShot(0, this, [this] { close(); });
    }
}

void TfrmMain::ApplyWindowOptions() {
    const model::StatusRecord& status = session_.Game().status;
    const auto on = [this](const char* key, const char* fallback) {
        return session_.ReadSetting(Preference, key, fallback) == "Y";
    };
    SetToolBarSize(on("ToolBar_Large", "Y"), false);
    SetToolBarFlat(on("ToolBar_Flat", "Y"), false);
    ShowCounterPanel(Counter::Time, !status.IsExactlyNo(Status::ShowTime), false);
    ShowCounterPanel(Counter::Score, !status.IsExactlyNo(Status::ShowScore), false);
    ShowCounterPanel(Counter::Moves, on("Show_Total_Moves", "N"), false);
    statusBar()->setVisible(on("Statusbar", "Y") && !isFullScreen());
    statusBarBeforeFullScreen_ = on("Statusbar", "Y");
    const auto number = [this](const char* key) {
        return QString::fromStdString(session_.ReadSetting(Preference, key, "0")).toLongLong();
    };
    table_->SetFoundationHighlight(FoundationHighlightOf(
        static_cast<int>(number("HighLights_Foundations_Mark")), number("HighLights_Foundations_Color")));
    LoadCursors();
    table_->setCursor(tableCursors_[0]);
}

void TfrmMain::ApplyLooks() {
    ApplyCardSize();
    if (GameRunning())
        table_->RelayoutAndRedraw();
    else
        table_->ClearTable();
}

void TfrmMain::SetUpRandomLooks() {
    engine::CommandContext& command = session_.Command();
    command.hooks.gameStarted = [this, started = command.hooks.gameStarted](engine::CommandContext& context) {
        if (started)
            started(context);
        ChooseRandomLooks(false);
    };
}

void TfrmMain::ChooseRandomLooks(bool backgroundsOnly) {
    model::GameContext& game = session_.Game();
    const auto lists = records::RandomLists::Read(game.folders.data / records::RandomListsFile);
    const records::ChosenLooks chosen = records::ChooseRandomLooks(lists, game.status, *session_.Settings(),
                                                                   session_.Random(), backgroundsOnly);
    if (chosen.back || chosen.cards)
        ApplyCardSize();
}

void TfrmMain::mnuRulesClick() {
    ShowRules(this, session_, CurrentGameCode());
}

void TfrmMain::mnuCardCounterClick() {
    cardCounter_->SetShown(actions_.value("mnuCardCounter")->isChecked());
}

void TfrmMain::mnuAboutClick() {
    engine::PlayCue(host_, session_.Game().status, "About", Status::SoundAbout);
    QMessageBox::about(this, ExpandProductPlaceholders("About [Program]"),
                       QString("<h3>%1</h3><p>Version %2</p><p>%3 games of patience for one player.</p>")
                           .arg(ProductName, ProductVersion, GameKindCount));
}

} // namespace cw::gui
