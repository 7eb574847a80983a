#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/command_context.h"
#include "engine/legal_actions.h"
#include "engine/lifecycle.h"
#include "engine/undo_log.h"
#include "engine/win_loss.h"
#include "gui_fixture.h"
#include "model/card.h"
#include "model/catalogue.h"
#include "records/record_folder.h"
#include "records/settings.h"
#include "records/statistics_store.h"
#include "ui/hi_scores_dialog.h"

using cw::gui::testing::WindowFixture;
namespace model = cw::model;
namespace engine = cw::engine;
namespace records = cw::records;
namespace Status = model::Status;

namespace {

using Preferences = std::map<std::string, std::string>;

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr const char* HeldGameFile = "Stat_e01.dat";
constexpr const char* ReadError = "Error in reading the file: ";
constexpr int SavedSeconds = 125;

// Plays the game's own legal actions in turn, as a player clicking through would.
void Play(WindowFixture& fixture, int actions) {
    engine::CommandContext& command = fixture.Session().Command();
    for (int i = 0; i < actions && command.flags.inProgress; ++i) {
        const auto legal = engine::LegalActions(command);
        QVERIFY(!legal.empty());
        engine::Perform(command, legal[static_cast<size_t>(i) % legal.size()]);
    }
    QApplication::processEvents();
}

records::GameCounters Counters(WindowFixture& fixture, int code) {
    const records::RecordFolder folder(fixture.DataFolder().toStdString());
    const auto counters =
        records::ReadGameStatistics(folder, code, fixture.Game().status.Read(Status::PlayerName));
    return counters ? *counters : records::GameCounters{};
}

// What a saved game must bring back.
struct GameFacts {
    model::Table table;
    int code = 0;
    std::string number;
    int moves = 0;
    int undoCount = 0;
    int score = 0;
    std::int64_t seconds = 0;
};

GameFacts FactsOf(WindowFixture& fixture) {
    engine::CommandContext& command = fixture.Session().Command();
    const model::GameContext& game = fixture.Game();
    return {game.table,
            static_cast<int>(game.status.ReadNumber(Status::GameCode).value_or(-1)),
            game.status.Read(Status::GameNumber),
            game.counters.MovesShown(),
            game.counters.undoCount,
            game.counters.score,
            engine::ElapsedSeconds(command)};
}

// A game of Klondike with a few moves made and some time on the clock.
void GameInPlay(WindowFixture& fixture) {
    fixture.Deal(Klondike, "7");
    Play(fixture, 6);
    engine::CommandContext& command = fixture.Session().Command();
    command.gameClock.StartAt(command.clock, SavedSeconds);
}

QString SaveByMenu(WindowFixture& fixture, const QString& name) {
    const QString file = QDir(fixture.DataFolder()).filePath(name);
    fixture.Host().QueueFileName(file);
    fixture.Window().Action("mnuSave")->trigger();
    return file;
}

void OpenByMenu(WindowFixture& fixture, const QString& file) {
    fixture.Host().QueueFileName(file);
    fixture.Window().Action("mnuOpenSavedGame")->trigger();
    QApplication::processEvents();
}

QByteArray ReadAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void WriteAll(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

QString Told(WindowFixture& fixture) {
    const auto& told = fixture.Host().ToldTexts();
    return told.empty() ? QString() : QString::fromStdString(told.back());
}

bool WasTold(WindowFixture& fixture, const QString& start) {
    const auto& told = fixture.Host().ToldTexts();
    return std::any_of(told.begin(), told.end(), [&](const std::string& text) {
        return QString::fromStdString(text).startsWith(start);
    });
}

void SaveScreenshot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("CARDWISE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(widget.grab().save(QDir(folder).filePath(name)));
}

// Wins by the last move: the King double-clicked home.
void WinByTheLastMove(WindowFixture& fixture) {
    cw::gui::testing::LayOutAlmostWon(fixture);
    fixture.DoubleClick(fixture.TopCardCentre(model::Tableau(0)));
    QVERIFY(!fixture.Session().Command().flags.inProgress);
}

// Acts on the modal box of the class as soon as it is up.
void WhenModal(const char* className, std::function<void(QWidget&)> act, int triesLeft = 250) {
    QTimer::singleShot(20, [=] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->inherits(className) && box->isVisible())
            return act(*box);
        if (triesLeft > 0)
            WhenModal(className, act, triesLeft - 1);
    });
}

struct GridRow {
    QString rank, player, score, result;
    bool bold = false;
};

GridRow RowOf(const QTableWidget& grid, int row) {
    auto text = [&](int column) {
        return grid.item(row, column) ? grid.item(row, column)->text() : QString();
    };
    const QTableWidgetItem* first = grid.item(row, 0);
    return {text(0), text(1), text(2), text(4), first != nullptr && first->font().bold()};
}

} // namespace

class RecordsDialogsTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveThenOpenGivesTheSameGame();
    void anExistingFileIsReplacedOnlyWhenThePlayerSaysYes();
    void aFileThatCannotBeUsedChangesNothing_data();
    void aFileThatCannotBeUsedChangesNothing();
    void closingWithAGameInProgress_data();
    void closingWithAGameInProgress();
    void aHeldGameIsResumedAtTheNextStart();
    void aDamagedHeldGameIsToldAndSetAside();
    void filesThatCannotBeWrittenAreToldAndChangeNothing();
    void aWinEntersTheHiScoresAndTheDialogShowsIt();
    void theEntryDialogCanBeTurnedOff();
    void hiScoresAreRefusedWhileStatisticsAreOff();
    void realDialogsLookFinished();
};

void RecordsDialogsTest::saveThenOpenGivesTheSameGame() {
    WindowFixture fixture;
    GameInPlay(fixture);
    const model::Table beforeLastMove = [&] {
        engine::UndoStep(fixture.Session().Command());
        model::Table table = fixture.Game().table;
        engine::RedoStep(fixture.Session().Command());
        return table;
    }();
    const GameFacts saved = FactsOf(fixture);
    QVERIFY(!(beforeLastMove == saved.table));

    const QString file = SaveByMenu(fixture, "my game"); // the extension is added
    QVERIFY(QFileInfo::exists(file + ".gam"));
    const cw::gui::FileQuestion& asked = fixture.Host().FileQuestions().back();
    QCOMPARE(asked.title, QString("Save game"));
    QCOMPARE(asked.proposedName, QString::fromStdString(model::GameName(fixture.Game(), Klondike)) + ".gam");
    QCOMPARE(asked.filter, QString("Cardwise Game (*.gam)|*.gam"));
    QCOMPARE(QString::fromStdString(records::PreferenceValue(*fixture.Session().Settings(), "Dir_Save")),
             fixture.DataFolder() + "/");

    fixture.Deal(FreeCell, "11");
    Play(fixture, 3);
    QVERIFY(!(fixture.Game().table == saved.table));

    OpenByMenu(fixture, file + ".gam");
    QCOMPARE(fixture.Host().FileQuestions().back().title, QString("Open game"));
    QCOMPARE(fixture.Host().FileQuestions().back().folder, fixture.DataFolder() + "/");
    const GameFacts opened = FactsOf(fixture);
    QVERIFY(opened.table == saved.table);
    QCOMPARE(opened.code, Klondike);
    QCOMPARE(opened.number, saved.number);
    QCOMPARE(opened.moves, saved.moves);
    QCOMPARE(opened.undoCount, saved.undoCount);
    QCOMPARE(opened.score, saved.score);
    QVERIFY2(opened.seconds >= SavedSeconds && opened.seconds <= SavedSeconds + 5,
             qPrintable(QString::number(opened.seconds)));
    QVERIFY(fixture.Session().Command().flags.inProgress);
    QVERIFY(fixture.Window().windowTitle().contains(QString::fromStdString(saved.number)));
    // The history came along: the last move can be taken back.
    fixture.Window().Action("mnuUndo")->trigger();
    QVERIFY(fixture.Game().table == beforeLastMove);
    // A later save proposes the file opened.
    fixture.Window().Action("mnuSave")->trigger(); // nothing queued: cancelled
    QCOMPARE(fixture.Host().FileQuestions().back().proposedName, QString("my game.gam"));
}

void RecordsDialogsTest::anExistingFileIsReplacedOnlyWhenThePlayerSaysYes() {
    WindowFixture fixture;
    GameInPlay(fixture);
    const QString taken = QDir(fixture.DataFolder()).filePath("taken.gam");
    const QString other = QDir(fixture.DataFolder()).filePath("other.gam");
    WriteAll(taken, "keep me");

    // No: the dialog comes again, proposing the same name; the second choice is written.
    fixture.Host().QueueFileName(taken);
    fixture.Host().QueueAnswer(engine::Answer::No);
    fixture.Host().QueueFileName(other);
    fixture.Window().Action("mnuSave")->trigger();
    QCOMPARE(Told(fixture), QString("taken.gam\rThis file already exists.\nReplace existing file?"));
    QCOMPARE(fixture.Host().FileQuestions().back().proposedName, QString("taken.gam"));
    QCOMPARE(ReadAll(taken), QByteArray("keep me"));
    QVERIFY(ReadAll(other).startsWith("[S-1301]"));

    // Cancel: nothing is written; Yes: the file is replaced.
    fixture.Host().QueueFileName(taken);
    fixture.Host().QueueAnswer(engine::Answer::Cancel);
    fixture.Window().Action("mnuSave")->trigger();
    QCOMPARE(ReadAll(taken), QByteArray("keep me"));
    fixture.Host().QueueFileName(taken);
    fixture.Host().QueueAnswer(engine::Answer::Yes);
    fixture.Window().Action("mnuSave")->trigger();
    QCOMPARE(ReadAll(taken), ReadAll(other));
}

void RecordsDialogsTest::aFileThatCannotBeUsedChangesNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("too short") << "short" << ReadError;
    QTest::newRow("a card code out of range") << "card" << ReadError;
    QTest::newRow("an unknown game kind") << "kind" << ReadError;
    QTest::newRow("not a game file") << "binary" << ReadError;
    QTest::newRow("missing") << "missing"
                             << "File not found: ";
}

void RecordsDialogsTest::aFileThatCannotBeUsedChangesNothing() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    WindowFixture fixture;
    GameInPlay(fixture);
    const QString file = SaveByMenu(fixture, "damaged.gam");
    QList<QByteArray> lines = ReadAll(file).split('\n');
    if (damage == "short")
        lines = lines.mid(0, 49);
    else if (damage == "card") {
        // The first pile of the position that holds a card.
        constexpr int FirstPileLine = 12;
        int line = FirstPileLine;
        while (lines[line].trimmed().size() < 4)
            ++line;
        lines[line].replace(0, 3, "999");
    } else if (damage == "kind")
        lines[0].replace(8, 4, "0997");
    else if (damage == "binary")
        lines = {QByteArray("\x7f"
                            "ELF\x02\x01\x01",
                            7)};
    WriteAll(file, lines.join('\n'));
    if (damage == "missing")
        QFile::remove(file);

    fixture.Deal(FreeCell, "3");
    Play(fixture, 2);
    const GameFacts before = FactsOf(fixture);
    const QString title = fixture.Window().windowTitle();
    OpenByMenu(fixture, file);

    QCOMPARE(Told(fixture), message + file);
    const GameFacts after = FactsOf(fixture);
    QVERIFY(after.table == before.table);
    QCOMPARE(after.code, FreeCell);
    QCOMPARE(after.number, before.number);
    QCOMPARE(after.moves, before.moves);
    QVERIFY(fixture.Session().Command().flags.inProgress);
    QCOMPARE(fixture.Window().windowTitle(), title);
    const records::GameCounters counters = Counters(fixture, FreeCell);
    QCOMPARE(counters.won + counters.lost, 0LL);
}

void RecordsDialogsTest::closingWithAGameInProgress_data() {
    QTest::addColumn<QString>("confirm");    // ConfirmSaveAndExit
    QTest::addColumn<QString>("type");       // ConfirmSaveAndExitType
    QTest::addColumn<bool>("byHoldCommand"); // "&Hold and exit..." rather than closing
    QTest::addColumn<int>("choice");         // button of the "unfinished" box; -1: none expected
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("held");
    QTest::addColumn<long long>("losses");
    QTest::newRow("asked, post a loss") << "Y"
                                        << "0" << false << 0 << true << false << 1LL;
    QTest::newRow("asked, hold") << "Y"
                                 << "0" << false << 1 << true << true << 0LL;
    QTest::newRow("asked, cancel") << "Y"
                                   << "0" << false << 2 << false << false << 0LL;
    QTest::newRow("hold command asks though the setting does not") << "N"
                                                                   << "0" << true << 1 << true << true << 0LL;
    QTest::newRow("hold command, cancel") << "N"
                                          << "0" << true << 2 << false << false << 0LL;
    QTest::newRow("never asked: a loss") << "N"
                                         << "0" << false << -1 << true << false << 1LL;
    QTest::newRow("never asked: held") << "N"
                                       << "1" << false << -1 << true << true << 0LL;
}

void RecordsDialogsTest::closingWithAGameInProgress() {
    QFETCH(QString, confirm);
    QFETCH(QString, type);
    QFETCH(bool, byHoldCommand);
    QFETCH(int, choice);
    QFETCH(bool, closes);
    QFETCH(bool, held);
    QFETCH(long long, losses);
    WindowFixture fixture(Preferences{{"ConfirmSaveAndExit", confirm.toStdString()},
                                      {"ConfirmSaveAndExitType", type.toStdString()}});
    GameInPlay(fixture);
    QVERIFY(fixture.Window().Action("mnuHoldAndExit")->isEnabled());
    if (choice >= 0)
        fixture.Host().QueueChoice(choice);
    const size_t offeredBefore = fixture.Host().ChoicesOffered().size();

    if (byHoldCommand)
        fixture.Window().Action("mnuHoldAndExit")->trigger();
    else
        fixture.Window().close();
    QApplication::processEvents();

    const auto& offered = fixture.Host().ChoicesOffered();
    QCOMPARE(offered.size() - offeredBefore, size_t(choice >= 0 ? 1 : 0));
    if (choice >= 0) {
        QCOMPARE(offered.back(),
                 QStringList({"&Exit and post a loss", " &Hold the game and exit", "Cancel"}));
        QCOMPARE(Told(fixture), QString("The current game is unfinished."));
    }
    QCOMPARE(fixture.Window().isVisible(), !closes);
    QCOMPARE(fixture.Session().Command().flags.inProgress, !closes);
    QCOMPARE(QFileInfo::exists(QDir(fixture.DataFolder()).filePath(HeldGameFile)), held);
    const records::GameCounters counters = Counters(fixture, Klondike);
    QCOMPARE(counters.lost, losses);
    QCOMPARE(counters.won, 0LL);
    // The game's end is not recorded a second time by anything that follows.
    engine::EndGame(fixture.Session().Command());
    if (closes)
        QCOMPARE(Counters(fixture, Klondike).lost, losses);
    // A cancelled hold command is forgotten: a plain close then follows the settings (no question).
    if (!closes && byHoldCommand) {
        fixture.Window().close();
        QCOMPARE(fixture.Host().ChoicesOffered().size() - offeredBefore, size_t(1));
        QVERIFY(!fixture.Window().isVisible());
    }
}

void RecordsDialogsTest::aHeldGameIsResumedAtTheNextStart() {
    QTemporaryDir data;
    GameFacts held;
    {
        WindowFixture first(Preferences{{"ConfirmSaveAndExit", "Y"}}, QSize(1000, 720), data.path());
        GameInPlay(first);
        held = FactsOf(first);
        first.Host().QueueChoice(1);
        QVERIFY(first.Window().close());
    }
    const QString heldFile = QDir(data.path()).filePath(HeldGameFile);
    QVERIFY(QFileInfo::exists(heldFile));

    WindowFixture next(Preferences{}, QSize(1000, 720), data.path());
    next.Window().FirstActivation();
    QApplication::processEvents();
    const GameFacts resumed = FactsOf(next);
    QVERIFY(resumed.table == held.table);
    QCOMPARE(resumed.code, Klondike);
    QCOMPARE(resumed.number, held.number);
    QCOMPARE(resumed.moves, held.moves);
    QVERIFY(resumed.seconds >= held.seconds);
    QVERIFY(next.Session().Command().flags.inProgress);
    QVERIFY(!QFileInfo::exists(heldFile));
    // Holding posted nothing.
    const records::GameCounters counters = Counters(next, Klondike);
    QCOMPARE(counters.won + counters.lost, 0LL);
}

void RecordsDialogsTest::aDamagedHeldGameIsToldAndSetAside() {
    QTemporaryDir data;
    const QString heldFile = QDir(data.path()).filePath(HeldGameFile);
    WriteAll(heldFile, "[S-1301]\r\nnot a game\r\n");
    WindowFixture fixture(Preferences{}, QSize(1000, 720), data.path());
    fixture.Window().FirstActivation();
    QApplication::processEvents();
    QVERIFY(WasTold(fixture, ReadError + heldFile));
    QVERIFY(!QFileInfo::exists(heldFile));
    // The start goes on with the game of the settings.
    QVERIFY(fixture.Session().Command().flags.inProgress);
}

// The folder of a file that is a plain file: nothing can be written there, whoever runs the test.
void RecordsDialogsTest::filesThatCannotBeWrittenAreToldAndChangeNothing() {
    WindowFixture fixture(Preferences{{"ConfirmSaveAndExit", "Y"}});
    GameInPlay(fixture);
    const QString blocker = QDir(fixture.DataFolder()).filePath("blocker");
    WriteAll(blocker, "a file, not a folder");
    const std::string folderBefore = records::PreferenceValue(*fixture.Session().Settings(), "Dir_Save");
    const GameFacts before = FactsOf(fixture);

    SaveByMenu(fixture, "blocker/game.gam");
    QVERIFY(Told(fixture).startsWith("Error saving the file: " + blocker + "/game.gam"));
    QCOMPARE(records::PreferenceValue(*fixture.Session().Settings(), "Dir_Save"), folderBefore);
    QVERIFY(FactsOf(fixture).table == before.table);
    QVERIFY(fixture.Session().Command().flags.inProgress);

    // Holding a game that cannot be written does not close the window, and posts nothing.
    QVERIFY(QDir(fixture.DataFolder()).mkdir(HeldGameFile));
    fixture.Host().QueueChoice(1);
    QVERIFY(!fixture.Window().close());
    QVERIFY(WasTold(fixture, "Error saving the file: "));
    QVERIFY(fixture.Window().isVisible());
    QVERIFY(fixture.Session().Command().flags.inProgress);
    QVERIFY(FactsOf(fixture).table == before.table);
    QCOMPARE(Counters(fixture, Klondike).lost, 0LL);
}

void RecordsDialogsTest::aWinEntersTheHiScoresAndTheDialogShowsIt() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "7");
    Play(fixture, 2);
    const QString player = QString::fromLatin1(fixture.Game().status.Read(Status::PlayerName).c_str());
    const QString klondike = QString::fromStdString(model::GameName(fixture.Game(), Klondike));

    std::optional<GridRow> announced;
    std::optional<GridRow> announcedSecond;
    QString announceTitle;
    bool offersDontShow = false;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        auto& hiScores = dynamic_cast<cw::gui::TfrmHiScores&>(dialog);
        announceTitle = dialog.windowTitle();
        announced = RowOf(hiScores.Grid(), 0);
        announcedSecond = RowOf(hiScores.Grid(), 1);
        offersDontShow = !hiScores.findChildren<QAction*>("popDontShowAgain").isEmpty();
        SaveScreenshot(dialog, "hi-scores-new-entry.png");
        return int(QDialog::Accepted);
    });
    WinByTheLastMove(fixture);
    QCOMPARE(Counters(fixture, Klondike).won, 1LL);

    QVERIFY2(announced.has_value(), "the new entry was shown");
    QCOMPARE(announceTitle, "Congratulations! Your score has made the \"" + klondike + "\" Hi-Scores list!");
    QCOMPARE(announced->rank, QString("01"));
    QCOMPARE(announced->player, player);
    QCOMPARE(announced->score, QString::number(fixture.Game().counters.score));
    QVERIFY(fixture.Game().counters.score > 26);
    QCOMPARE(announced->result, QString("Won "));
    QVERIFY(announced->bold);
    QVERIFY(!announcedSecond->bold);
    QCOMPARE(announcedSecond->score, QString("26")); // the first default entry moved down
    QVERIFY(offersDontShow);

    // From the menu: the same list, nothing highlighted; another game kind shows its own list.
    QString menuTitle;
    std::optional<GridRow> fromMenu;
    QString otherTitle;
    std::optional<GridRow> otherFirst;
    bool menuOffersDontShow = true;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        auto& hiScores = dynamic_cast<cw::gui::TfrmHiScores&>(dialog);
        menuTitle = dialog.windowTitle();
        fromMenu = RowOf(hiScores.Grid(), 0);
        menuOffersDontShow = !hiScores.findChildren<QAction*>("popDontShowAgain").isEmpty();
        SaveScreenshot(dialog, "hi-scores-menu.png");
        const QString freeCell = QString::fromStdString(model::GameName(fixture.Game(), FreeCell));
        const auto items = hiScores.Games().findItems(freeCell, Qt::MatchExactly);
        if (items.size() == 1)
            hiScores.Games().setCurrentItem(items.front());
        otherTitle = dialog.windowTitle();
        otherFirst = RowOf(hiScores.Grid(), 0);
        return int(QDialog::Accepted);
    });
    fixture.Window().Action("mnuHiScores")->trigger();
    QCOMPARE(menuTitle, "Hi-Scores [" + klondike + "]");
    QVERIFY(fromMenu.has_value());
    QCOMPARE(fromMenu->score, announced->score);
    QCOMPARE(fromMenu->player, player);
    QVERIFY(!fromMenu->bold);
    QVERIFY(!menuOffersDontShow);
    QCOMPARE(otherTitle,
             "Hi-Scores [" + QString::fromStdString(model::GameName(fixture.Game(), FreeCell)) + "]");
    QCOMPARE(otherFirst->score, QString("26"));
    QVERIFY(otherFirst->player.startsWith("* "));
}

void RecordsDialogsTest::theEntryDialogCanBeTurnedOff() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "7");
    Play(fixture, 2);
    // The dialog's own pop-up command turns it off once the player confirms.
    int shown = 0;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        ++shown;
        auto& hiScores = dynamic_cast<cw::gui::TfrmHiScores&>(dialog);
        fixture.Host().QueueAnswer(engine::Answer::Ok);
        hiScores.findChild<QAction*>("popDontShowAgain")->trigger();
        return int(QDialog::Accepted);
    });
    WinByTheLastMove(fixture);
    QCOMPARE(shown, 1);
    QVERIFY(WasTold(fixture, "The enter Hi-Scores dialog box will not open again."));
    QCOMPARE(records::PreferenceValue(*fixture.Session().Settings(), "ConfirmEnterHiScores"),
             std::string("N"));

    // The next win still enters the list, silently.
    fixture.Deal(Klondike, "8");
    Play(fixture, 2);
    WinByTheLastMove(fixture);
    QCOMPARE(shown, 1);
    QCOMPARE(Counters(fixture, Klondike).won, 2LL);
}

void RecordsDialogsTest::hiScoresAreRefusedWhileStatisticsAreOff() {
    WindowFixture fixture(Preferences{{"Disable_Statistics", "Y"}});
    fixture.Deal(Klondike, "7");
    int shown = 0;
    fixture.Host().SetDialogHandler([&](QDialog&) { return ++shown, int(QDialog::Accepted); });
    fixture.Window().Action("mnuHiScores")->trigger();
    QCOMPARE(shown, 0);
    QVERIFY(WasTold(fixture, "The Statistics are disabled."));
}

// The real modal boxes, answered as a player would once they are up, and pictured when asked.
void RecordsDialogsTest::realDialogsLookFinished() {
    WindowFixture fixture(Preferences{{"ConfirmSaveAndExit", "Y"}});
    GameInPlay(fixture);
    fixture.Host().SetAutomaticAnswers(false);
    QStringList seen;
    const auto press = [&seen](const QString& picture, const QString& button) {
        return [&seen, picture, button](QWidget& box) {
            seen << box.metaObject()->className();
            SaveScreenshot(box, picture);
            for (QPushButton* push : box.findChildren<QPushButton*>())
                if (push->text() == button)
                    return push->click();
            box.close();
        };
    };
    WhenModal("QMessageBox", press("unfinished-game.png", "Cancel"));
    QVERIFY(!fixture.Window().close());
    QVERIFY(fixture.Window().isVisible());
    QVERIFY(fixture.Session().Command().flags.inProgress);

    // The platform's open dialog, then the box that tells the file cannot be read.
    const QString broken = QDir(fixture.DataFolder()).filePath("broken.gam");
    WriteAll(broken, "[S-1301]\r\n");
    WhenModal("QFileDialog", [&](QWidget& box) {
        seen << "QFileDialog";
        SaveScreenshot(box, "open-dialog.png");
        WhenModal("QMessageBox", press("read-error.png", "OK"));
        QVERIFY(QDir(static_cast<QFileDialog&>(box).directory()).exists());
        // The player types the path and opens it.
        auto* name = box.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(broken);
        static_cast<QDialog&>(box).accept(); // the dialog checks the choice first
    });
    const model::Table table = fixture.Game().table;
    fixture.Window().Action("mnuOpenSavedGame")->trigger();
    QCOMPARE(seen, QStringList({"QMessageBox", "QFileDialog", "QMessageBox"}));
    QVERIFY(fixture.Game().table == table);
    QVERIFY(fixture.Session().Command().flags.inProgress);
}

QTEST_MAIN(RecordsDialogsTest)
#include "records_dialogs_test.moc"
