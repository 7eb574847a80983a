#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "dialogs/clear_values_dialog.h"
#include "dialogs/log_dialog.h"
#include "dialogs/players_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "engine/command_context.h"
#include "engine/legal_actions.h"
#include "gui_fixture.h"
#include "model/card.h"
#include "model/catalogue.h"
#include "model/fixed_fields.h"
#include "records/game_log.h"
#include "records/record_folder.h"
#include "records/statistics_figures.h"
#include "records/statistics_store.h"

using cw::gui::TfrmClearValues;
using cw::gui::TfrmPlayerName;
using cw::gui::TfrmPlayers;
using cw::gui::TfrmStatisDelete;
using cw::gui::TfrmStatisLog;
using cw::gui::TfrmStatistics;
using cw::gui::testing::WindowFixture;
namespace model = cw::model;
namespace engine = cw::engine;
namespace records = cw::records;
namespace Status = model::Status;

namespace {

constexpr int Klondike = 0;
constexpr int FreeCell = 1;

using Handler = std::function<int(QDialog&)>;

// One handler for every dialog the window runs, by the dialog's object name.
void HandleDialogs(WindowFixture& fixture, std::map<QString, Handler> handlers) {
    fixture.Host().SetDialogHandler([handlers](QDialog& dialog) {
        const auto found = handlers.find(dialog.objectName());
        return found == handlers.end() ? int(QDialog::Rejected) : found->second(dialog);
    });
}

void ClickOk(QDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

std::string Player(WindowFixture& fixture) {
    return model::TrimTrailingBlanks(fixture.Game().status.Read(Status::PlayerName));
}

// Every card home but one King, which the player double-clicks home.
void Win(WindowFixture& fixture, int code) {
    fixture.Deal(code, "7");
    cw::gui::testing::WinGameInPlay(fixture);
}

// A game given up after a move.
void Lose(WindowFixture& fixture, int code) {
    fixture.Deal(code, "8");
    cw::gui::testing::LoseGameInPlay(fixture);
}

records::GameCounters Stored(WindowFixture& fixture, int code, const std::string& player) {
    const auto read =
        records::ReadGameStatistics(records::RecordFolder(fixture.DataFolder().toStdString()), code, player);
    return read ? *read : records::GameCounters{};
}

// Closes the modal window of the class as soon as it is up.
void RejectWhenModal(const char* className, int triesLeft = 250) {
    QTimer::singleShot(20, [=] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->inherits(className) && box->isVisible())
            return static_cast<void>(QMetaObject::invokeMethod(box, "reject"));
        if (triesLeft > 0)
            RejectWhenModal(className, triesLeft - 1);
    });
}

// Adds a player in the players dialog and plays on as them; the chooser that then opens is closed.
void AddAndChoosePlayer(WindowFixture& fixture, const QString& name) {
    RejectWhenModal("cw::gui::TfrmOpenGame");
    HandleDialogs(fixture, {{"TfrmPlayers",
                             [](QDialog& dialog) {
                                 auto& players = dynamic_cast<TfrmPlayers&>(dialog);
                                 players.AddPlayer();
                                 players.SelectPlayer();
                                 return dialog.result();
                             }},
                            {"TfrmPlayerName", [name](QDialog& dialog) {
                                 dynamic_cast<TfrmPlayerName&>(dialog).SetName(name);
                                 return int(QDialog::Accepted);
                             }}});
    fixture.Window().Action("mnuPlayers")->trigger();
}

QString LabelText(QDialog& dialog, const QString& name) {
    const auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no " + name + ">");
}

// What the statistics dialog shows for a game kind and player, beside the store's own figures.
void CheckGamePage(WindowFixture& fixture, TfrmStatistics& dialog, int code, const std::string& player) {
    dialog.PlayerChoice().setCurrentText(QString::fromLatin1(player.c_str()));
    dialog.GameChoice().setCurrentText(QString::fromStdString(model::GameName(fixture.Game(), code)));
    const records::GameCounters stored = Stored(fixture, code, player);
    const auto figures = records::MakeWonLostFigures(stored.won, stored.lost);
    QCOMPARE(LabelText(dialog, "lblGameWon"), QString::number(stored.won));
    QCOMPARE(LabelText(dialog, "lblGameLost"), QString::number(stored.lost));
    QCOMPARE(LabelText(dialog, "lblGameTotal"), QString::number(stored.won + stored.lost));
    QCOMPARE(LabelText(dialog, "lblGameWonShare"), QString::fromStdString(figures.wonShare));
    QCOMPARE(LabelText(dialog, "lblGameLostShare"), QString::fromStdString(figures.lostShare));
    QCOMPARE(LabelText(dialog, "lblYours"),
             QString::fromStdString(records::PercentText(records::PercentWon(stored.won, stored.lost))) +
                 " %");
}

int ListRowOf(QTableWidget& grid, const QString& name) {
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 0)->text() == name)
            return row;
    return -1;
}

// Both players' figures in one dialog, opened for the player in play ("Bea").
void InspectStatistics(WindowFixture& fixture, TfrmStatistics& statistics, const std::string& first,
                       bool& shown) {
    QCOMPARE(statistics.PlayerChoice().currentText(), QString("Bea"));
    QCOMPARE(LabelText(statistics, "lblGameWonShare"), QString("(66.7%)"));
    CheckGamePage(fixture, statistics, Klondike, "Bea");
    CheckGamePage(fixture, statistics, Klondike, first);
    CheckGamePage(fixture, statistics, FreeCell, "Bea");
    QCOMPARE(LabelText(statistics, "lblGameTotal"), QString("0"));
    QVERIFY(statistics.findChild<QLabel*>("lblGameNoValues")->isVisibleTo(&statistics));

    // The list page: each player's own row of Klondike.
    statistics.Pages().setCurrentIndex(2);
    for (const std::string& player : {first, std::string("Bea")}) {
        statistics.PlayerChoice().setCurrentText(QString::fromStdString(player));
        const int row = ListRowOf(statistics.List(), "Klondike");
        QVERIFY(row >= 0);
        const auto stored = Stored(fixture, Klondike, player);
        QCOMPARE(statistics.List().item(row, 1)->text(), QString::number(stored.won));
        QCOMPARE(statistics.List().item(row, 2)->text(), QString::number(stored.lost));
    }
    statistics.ListFilter().setCurrentText("Won");
    QCOMPARE(statistics.List().rowCount(), 1);
    QTest::qWait(50);
    statistics.grab().save(QDir::temp().filePath("cw-statistics-list.png"));
    statistics.Pages().setCurrentIndex(0);
    statistics.PlayerChoice().setCurrentText("Bea");
    statistics.GameChoice().setCurrentText("Klondike");
    QTest::qWait(100);
    statistics.grab().save(QDir::temp().filePath("cw-statistics-game.png"));
    shown = true;
}

} // namespace

class StatisticsTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoPlayersEachSeeOnlyTheirOwnFigures();
    void badPlayerNamesAreRefusedAndChangeNothing();
    void clearingValuesClearsExactlyWhatTheDialogSays();
    void theLogShowsTheGamesPlayed();
    void theChooserShowsTheStatisticsOfItsGame();
    void aYearOfGamesShowsItsProgression();
};

void StatisticsTest::twoPlayersEachSeeOnlyTheirOwnFigures() {
    WindowFixture fixture;
    const std::string first = Player(fixture);
    Win(fixture, Klondike);
    Lose(fixture, Klondike);
    Lose(fixture, Klondike);

    AddAndChoosePlayer(fixture, "Bea");
    QCOMPARE(Player(fixture), std::string("Bea"));
    Win(fixture, Klondike);
    Win(fixture, Klondike);
    Lose(fixture, Klondike);

    QCOMPARE(Stored(fixture, Klondike, first).won, 1LL);
    QCOMPARE(Stored(fixture, Klondike, first).lost, 2LL);
    QCOMPARE(Stored(fixture, Klondike, "Bea").won, 2LL);
    QCOMPARE(Stored(fixture, Klondike, "Bea").lost, 1LL);

    bool shown = false;
    HandleDialogs(fixture, {{"TfrmStatistics", [&](QDialog& dialog) {
                                 InspectStatistics(fixture, dynamic_cast<TfrmStatistics&>(dialog), first,
                                                   shown);
                                 return int(QDialog::Accepted);
                             }}});
    fixture.Window().Action("mnuStatistics")->trigger();
    QVERIFY2(shown, "the statistics dialog opened for the player in play and listed Klondike");
}

void StatisticsTest::badPlayerNamesAreRefusedAndChangeNothing() {
    WindowFixture fixture;
    const std::string first = Player(fixture);
    QStringList names{"Bea", "a=b", "Bea", ""}; // the last cancels
    QStringList listed;
    HandleDialogs(fixture, {{"TfrmPlayers",
                             [&](QDialog& dialog) {
                                 auto& players = dynamic_cast<TfrmPlayers&>(dialog);
                                 players.AddPlayer(); // Bea
                                 players.AddPlayer(); // a=b, then Bea again, then cancelled
                                 players.List().setCurrentRow(players.List().row(
                                     players.List().findItems(first.c_str(), Qt::MatchExactly).front()));
                                 players.DeletePlayer();
                                 for (int i = 0; i < players.List().count(); ++i)
                                     listed << players.List().item(i)->text();
                                 return int(QDialog::Rejected);
                             }},
                            {"TfrmPlayerName", [&](QDialog& dialog) {
                                 const QString name = names.takeFirst();
                                 dynamic_cast<TfrmPlayerName&>(dialog).SetName(name);
                                 return int(name.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
                             }}});
    const size_t toldBefore = fixture.Host().ToldTexts().size();
    fixture.Window().Action("mnuPlayers")->trigger();
    const std::vector<std::string> told(fixture.Host().ToldTexts().begin() + static_cast<long>(toldBefore),
                                        fixture.Host().ToldTexts().end());
    QCOMPARE(told,
             (std::vector<std::string>{
                 "A Player name cannot contain any of the following characters: \\ / : * ? \" < > | = [ ]",
                 "This player name already exists.", "It is impossible to delete the selected player."}));
    QCOMPARE(listed, QStringList({"Bea", QString::fromStdString(first)}));
    QCOMPARE(Player(fixture), first);
}

void StatisticsTest::clearingValuesClearsExactlyWhatTheDialogSays() {
    WindowFixture fixture;
    const std::string first = Player(fixture);
    Win(fixture, Klondike);
    Lose(fixture, FreeCell);
    AddAndChoosePlayer(fixture, "Bea");
    Win(fixture, Klondike);
    Lose(fixture, FreeCell);
    const records::RecordFolder folder(fixture.DataFolder().toStdString());
    auto logCount = [&] {
        const auto log = records::ReadLog(folder, {}, records::LogBrowse::All);
        return log ? log->size() : size_t(999);
    };
    QCOMPARE(logCount(), size_t(4));
    const QByteArray hiScores = [&] {
        QFile file(QDir(fixture.DataFolder()).filePath("Stat_scr.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!hiScores.isEmpty());

    // Statistics only, of Klondike for the first player.
    HandleDialogs(fixture, {{"TfrmStatistics",
                             [](QDialog& dialog) {
                                 dialog.findChild<QPushButton*>("btnClearValues")->click();
                                 return int(QDialog::Accepted);
                             }},
                            {"TfrmClearValues",
                             [](QDialog& dialog) {
                                 auto& clear = dynamic_cast<TfrmClearValues&>(dialog);
                                 clear.Choose(TfrmClearValues::Choice::Statistics);
                                 ClickOk(dialog);
                                 return dialog.result();
                             }},
                            {"TfrmStatisDelete", [&](QDialog& dialog) {
                                 auto& remove = dynamic_cast<TfrmStatisDelete&>(dialog);
                                 remove.PlayerChoice().setCurrentText(QString::fromStdString(first));
                                 remove.GameChoice().setCurrentText("Klondike");
                                 fixture.Host().QueueAnswer(engine::Answer::Yes);
                                 ClickOk(dialog);
                                 return dialog.result();
                             }}});
    fixture.Window().Action("mnuStatistics")->trigger();
    QCOMPARE(Stored(fixture, Klondike, first), records::GameCounters{});
    QCOMPARE(Stored(fixture, FreeCell, first).lost, 1LL);
    QCOMPARE(Stored(fixture, Klondike, "Bea").won, 1LL);
    QCOMPARE(Stored(fixture, FreeCell, "Bea").lost, 1LL);
    QCOMPARE(logCount(), size_t(3));
    QFile scores(QDir(fixture.DataFolder()).filePath("Stat_scr.dat"));
    QVERIFY(scores.open(QIODevice::ReadOnly));
    QCOMPARE(scores.readAll(), hiScores);
    scores.close();

    // Everything: a "No" at the second question keeps it all, two "Yes" clear it all.
    HandleDialogs(fixture, {{"TfrmClearValues", [&](QDialog& dialog) {
                                 ClickOk(dialog);
                                 return dialog.result();
                             }}});
    fixture.Host().QueueAnswer(engine::Answer::Yes);
    fixture.Host().QueueAnswer(engine::Answer::No);
    TfrmClearValues kept(fixture.Session(), fixture.Host(), &fixture.Window());
    fixture.Host().RunDialog(kept);
    QCOMPARE(logCount(), size_t(3));
    QCOMPARE(Stored(fixture, Klondike, "Bea").won, 1LL);

    fixture.Host().QueueAnswer(engine::Answer::Yes);
    fixture.Host().QueueAnswer(engine::Answer::Yes);
    TfrmClearValues all(fixture.Session(), fixture.Host(), &fixture.Window());
    fixture.Host().RunDialog(all);
    QCOMPARE(fixture.Host().ToldTexts().back(),
             std::string("Statistics, Hi-Scores, Log, Overall Score and Series have been cleared."));
    QCOMPARE(logCount(), size_t(0));
    QCOMPARE(Stored(fixture, Klondike, "Bea"), records::GameCounters{});
    QCOMPARE(Stored(fixture, FreeCell, first), records::GameCounters{});
}

void StatisticsTest::theLogShowsTheGamesPlayed() {
    WindowFixture fixture;
    const std::string first = Player(fixture);
    Win(fixture, Klondike);
    Lose(fixture, FreeCell);
    AddAndChoosePlayer(fixture, "Bea");
    Lose(fixture, Klondike);

    std::vector<QStringList> everyone;
    std::vector<QStringList> beaOnly;
    HandleDialogs(fixture, {{"TfrmStatisLog", [&](QDialog& dialog) {
                                 auto& log = dynamic_cast<TfrmStatisLog&>(dialog);
                                 auto rows = [&log] {
                                     std::vector<QStringList> shown;
                                     for (int row = 0; row < log.Grid().rowCount(); ++row)
                                         shown.push_back({log.Grid().item(row, 3)->text(),
                                                          log.Grid().item(row, 4)->text(),
                                                          log.Grid().item(row, 6)->text()});
                                     return shown;
                                 };
                                 everyone = rows();
                                 log.PlayerChoice().setCurrentText("Bea");
                                 beaOnly = rows();
                                 log.grab().save(QDir::temp().filePath("cw-log.png"));
                                 return int(QDialog::Accepted);
                             }}});
    fixture.Window().Action("mnuLogStatistics")->trigger();
    const QString me = QString::fromStdString(first);
    const QString freeCell = QString::fromStdString(model::GameName(fixture.Game(), FreeCell));
    // Newest first.
    QCOMPARE(everyone, (std::vector<QStringList>{
                           {"Klondike", "Lost", "Bea"}, {freeCell, "Lost", me}, {"Klondike", "Won", me}}));
    QCOMPARE(beaOnly, (std::vector<QStringList>{{"Klondike", "Lost", "Bea"}}));
}

void StatisticsTest::theChooserShowsTheStatisticsOfItsGame() {
    WindowFixture fixture;
    fixture.Deal(FreeCell, "3");
    QString shownGame;
    HandleDialogs(fixture, {{"TfrmStatistics", [&](QDialog& dialog) {
                                 shownGame = dynamic_cast<TfrmStatistics&>(dialog).GameChoice().currentText();
                                 return int(QDialog::Accepted);
                             }}});
    QString chooserGame;
    QTimer::singleShot(50, [&] {
        QWidget* chooser = QApplication::activeModalWidget();
        QVERIFY(chooser != nullptr && chooser->inherits("cw::gui::TfrmOpenGame"));
        for (QPushButton* button : chooser->findChildren<QPushButton*>())
            if (button->text() == "S&tatistics" && button->isEnabled())
                button->click();
        QMetaObject::invokeMethod(chooser, "reject");
    });
    fixture.Window().Action("mnuOpenGame")->trigger();
    QCOMPARE(shownGame, QString::fromStdString(model::GameName(fixture.Game(), FreeCell)));
}

namespace {

// A year of Klondike, twenty games a month, won more often as the months go by; each game goes
// through the records as the end of a game sends it.
long long RecordAYearOfKlondike(WindowFixture& fixture, const std::string& player) {
    const records::RecordFolder folder(fixture.DataFolder().toStdString());
    long long won = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int game = 0; game < 20; ++game) {
            records::FinishedGame finished;
            finished.gameCode = Klondike;
            finished.gameName = "Klondike";
            finished.player = player;
            finished.won = game < 3 + month;
            finished.score = finished.won ? 52 * 5 : 10 * month;
            finished.gameNumber = std::to_string(month * 100 + game);
            finished.seconds = 120 + 7 * game;
            finished.ended = {2025, month, 1 + game, 20, game, 0};
            won += finished.won ? 1 : 0;
            if (!records::RecordFinishedGame(folder, finished).recorded)
                return -1;
        }
    }
    return won;
}

// The game page: the year's figures and its progression, rising from month to month.
void InspectYear(TfrmStatistics& statistics, long long won, bool& shown) {
    QCOMPARE(statistics.GameChoice().currentText(), QString("Klondike"));
    QCOMPARE(LabelText(statistics, "lblGameWon"), QString::number(won));
    QCOMPARE(LabelText(statistics, "lblGameTotal"), QString("240"));
    auto* view = statistics.findChild<QChartView*>("chtGameProgression");
    QVERIFY(view != nullptr && view->isVisibleTo(&statistics));
    const QList<QAbstractSeries*> series = view->chart()->series();
    QCOMPARE(series.size(), 1);
    const QList<QPointF> points = static_cast<QLineSeries*>(series.front())->points();
    QCOMPARE(points.size(), 31); // 240 games in steps of 8, and the last game
    QVERIFY(points.back().y() > points[points.size() / 2].y());
    QCOMPARE(points.back().y(), records::PercentWon(won, 240 - won));
    QTest::qWait(100);
    cw::gui::testing::SaveScreenshot(statistics, "statistics.png");
    shown = true;
}

} // namespace

void StatisticsTest::aYearOfGamesShowsItsProgression() {
    WindowFixture fixture({{"Show_Stat_Progression", "Y"}}, QSize(1000, 720));
    fixture.Deal(Klondike, "7");
    const long long won = RecordAYearOfKlondike(fixture, Player(fixture));
    QVERIFY(won > 0);
    bool shown = false;
    HandleDialogs(fixture, {{"TfrmStatistics", [&](QDialog& dialog) {
                                 auto& statistics = dynamic_cast<TfrmStatistics&>(dialog);
                                 statistics.show();
                                 InspectYear(statistics, won, shown);
                                 return int(QDialog::Accepted);
                             }}});
    fixture.Window().Action("mnuStatistics")->trigger();
    QVERIFY2(shown, "the statistics of the game in play opened with its progression");
}

QTEST_MAIN(StatisticsTest)
#include "statistics_test.moc"
