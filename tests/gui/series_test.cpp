#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/series_edit_dialog.h"
#include "dialogs/series_manager_dialog.h"
#include "dialogs/series_window.h"
#include "engine/lifecycle.h"
#include "gui_fixture.h"
#include "records/hi_scores.h"
#include "records/record_folder.h"
#include "records/series_list.h"
#include "ui/hi_scores_dialog.h"
#include "ui/series_commands.h"

using cw::gui::testing::WindowFixture;
namespace engine = cw::engine;
namespace gui = cw::gui;
namespace model = cw::model;
namespace records = cw::records;

namespace {

using Preferences = std::map<std::string, std::string>;

constexpr int FreecellVariations = 6; // FreeCell, Baker's Game, Seahaven Towers
constexpr const char* SeriesFile = "Series_e01.dat";

int CodeInPlay(WindowFixture& fixture) {
    return static_cast<int>(fixture.Game().status.ReadNumber(model::Status::GameCode).value_or(-1));
}

// Ends the game in play with this result and score, as the lifecycle ends a finished game.
void Finish(WindowFixture& fixture, bool won, int score) {
    engine::CommandContext& command = fixture.Session().Command();
    QVERIFY(command.flags.inProgress);
    engine::SetScore(fixture.Game(), score);
    command.flags.won = won;
    engine::EndGame(command);
    QApplication::processEvents();
    QApplication::processEvents();
}

bool WasTold(WindowFixture& fixture, const std::string& text) {
    const auto& told = fixture.Host().ToldTexts();
    return std::find(told.begin(), told.end(), text) != told.end();
}

// Answers the series manager by playing a series; the other dialogs are written down and closed.
struct DialogScript {
    int play = FreecellVariations;
    int managersSeen = 0;
    std::vector<QString> hiScoreTitles;

    void Install(WindowFixture& fixture) {
        fixture.Host().SetDialogHandler([this](QDialog& dialog) {
            if (auto* manager = qobject_cast<gui::TfrmSeriesManager*>(&dialog)) {
                if (++managersSeen > 1 || !manager->SelectSeries(play))
                    return int(QDialog::Rejected);
                manager->Play();
                return manager->result();
            }
            if (qobject_cast<gui::TfrmHiScores*>(&dialog))
                hiScoreTitles.push_back(dialog.windowTitle());
            return int(QDialog::Accepted);
        });
    }
};

} // namespace

class SeriesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSeriesOfThreeGamesIsPlayedToItsEnd();
    void aRestartResumesTheSeriesWithTheHeldGame();
    void anEmptyOrDuplicateSeriesIsRefused();
};

void SeriesTest::aSeriesOfThreeGamesIsPlayedToItsEnd() {
    WindowFixture fixture;
    gui::TfrmMain& window = fixture.Window();
    DialogScript script;
    script.Install(fixture);
    QVERIFY(!window.Action("mnuQuitSeries")->isEnabled());

    window.Action("mnuSeriesManager")->trigger();
    QApplication::processEvents();
    QVERIFY(window.Series().Play().InProgress());
    QCOMPARE(CodeInPlay(fixture), 1);
    gui::TfrmSeries* display = window.Series().Display();
    QVERIFY(display && display->isVisible());
    QCOMPARE(display->Counter().text(), QString("1/3"));
    QCOMPARE(display->Current().text(), QString("FreeCell"));
    QCOMPARE(display->Next().text(), QString("Baker's Game"));
    QVERIFY(window.Action("mnuQuitSeries")->isEnabled());
    QVERIFY(window.Action("mnuSeriesDisplay")->isChecked());
    QVERIFY(!window.Action("mnuRestart")->isEnabled());
    QVERIFY(!window.findChild<QMenu*>("mnuMultiPlayer")->menuAction()->isEnabled());

    Finish(fixture, true, 100); // a win deals the next game
    QCOMPARE(CodeInPlay(fixture), 28);
    QCOMPARE(display->Counter().text(), QString("2/3"));
    QVERIFY(display->Previous().text().contains("Won 100"));

    Finish(fixture, false, -20); // a loss waits for "Next game"
    QVERIFY(!fixture.Session().Command().flags.inProgress);
    QVERIFY(display->NextButton().isEnabled());
    QCOMPARE(display->Total().text(), QString("80"));
    window.Action("mnuSeriesNext")->trigger();
    QApplication::processEvents();
    QCOMPARE(CodeInPlay(fixture), 30);
    QVERIFY2(!window.Action("mnuSeriesNext")->isEnabled(), "the last game has begun");

    Finish(fixture, true, 50);
    QVERIFY(!window.Series().Play().InProgress());
    QVERIFY(!display->isVisible());
    QVERIFY(!QFileInfo::exists(QDir(fixture.DataFolder()).filePath(SeriesFile)));
    QVERIFY(window.findChild<QMenu*>("mnuMultiPlayer")->menuAction()->isEnabled());
    QVERIFY(std::count(script.hiScoreTitles.begin(), script.hiScoreTitles.end(),
                       "Your score has made the \"Freecell variations\" Series Hi-Scores list!") == 1);
    QTRY_COMPARE(script.managersSeen, 2); // the manager opens again for the next series

    records::Notices notices;
    const auto entries = records::ReadHiScores(records::RecordFolder(fixture.DataFolder().toStdString()),
                                               {records::HiScoreKind::Series, FreecellVariations, "01"},
                                               {52, 3, {}}, true, notices);
    QVERIFY(entries);
    const auto mine = std::find_if(entries->begin(), entries->end(),
                                   [](const records::HiScoreEntry& e) { return e.score == 130; });
    QVERIFY(mine != entries->end());
    QVERIFY(!mine->won);
    QCOMPARE(QString::fromStdString(mine->gameNumber), QString("N"));
}

void SeriesTest::aRestartResumesTheSeriesWithTheHeldGame() {
    QTemporaryDir data;
    const QString seriesFile = QDir(data.path()).filePath(SeriesFile);
    {
        WindowFixture first(Preferences{{"ConfirmSaveAndExit", "Y"}}, QSize(1000, 720), data.path());
        DialogScript script;
        script.Install(first);
        first.Window().Action("mnuSeriesManager")->trigger();
        QApplication::processEvents();
        Finish(first, true, 90);
        QCOMPARE(CodeInPlay(first), 28);
        first.Host().QueueChoice(1); // hold the game and exit
        QVERIFY(first.Window().close());
    }
    QVERIFY(QFileInfo::exists(seriesFile));
    {
        WindowFixture next(Preferences{{"ConfirmSaveAndExit", "N"}}, QSize(1000, 720), data.path());
        next.Window().FirstActivation();
        QApplication::processEvents();
        QVERIFY(next.Window().Series().Play().InProgress());
        QCOMPARE(CodeInPlay(next), 28);
        QVERIFY(next.Session().Command().flags.inProgress);
        gui::TfrmSeries* display = next.Window().Series().Display();
        QVERIFY(display && display->isVisible());
        QCOMPARE(display->Counter().text(), QString("2/3"));
        QVERIFY(display->Previous().text().contains("Won 90"));
        // Closed without holding: nothing carries the series over.
        QVERIFY(next.Window().close());
    }
    QVERIFY(QFileInfo::exists(seriesFile));
    WindowFixture last(Preferences{}, QSize(1000, 720), data.path());
    last.Window().FirstActivation();
    QApplication::processEvents();
    QVERIFY(!last.Window().Series().Play().InProgress());
    QVERIFY(!QFileInfo::exists(seriesFile));
}

void SeriesTest::anEmptyOrDuplicateSeriesIsRefused() {
    WindowFixture fixture;
    const std::string seriesDat = QDir(fixture.DataFolder()).filePath("Series.dat").toStdString();
    QVERIFY(
        records::AddUserSeries(records::RecordFolder(fixture.DataFolder().toStdString()), "Mine", {0, 1}));
    QFile before(QString::fromStdString(seriesDat));
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    struct Attempt {
        QString name;
        bool withGame;
        std::string message;
    };
    const Attempt attempts[] = {
        {"", true, std::string(records::SeriesText::EmptyName)},
        {"Empty", false, std::string(records::SeriesText::NoGames)},
        {"MINE", true, std::string(records::SeriesText::NameTaken)},
    };
    int editsSeen = 0;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        if (auto* manager = qobject_cast<gui::TfrmSeriesManager*>(&dialog)) {
            [&] {
                QVERIFY2(manager->SelectSeries(5000), "the player's series is in the tree");
                QCOMPARE(manager->Games().count(), 2);
            }();
            manager->resize(640, 460);
            cw::gui::testing::SaveScreenshot(*manager, "series.png");
            for (int i = 0; i < int(std::size(attempts)); ++i)
                manager->NewSeries();
            return int(QDialog::Rejected);
        }
        if (auto* edit = qobject_cast<gui::TfrmSeriesEdit*>(&dialog)) {
            const Attempt& attempt = attempts[editsSeen++];
            edit->NameField().setText(attempt.name);
            if (attempt.withGame) {
                edit->AllGames().setCurrentRow(0);
                edit->AddSelectedGame();
            }
            edit->TryAccept();
            [&] { QVERIFY2(WasTold(fixture, attempt.message), attempt.message.c_str()); }();
            return edit->result();
        }
        return int(QDialog::Rejected);
    });
    fixture.Window().Action("mnuSeriesManager")->trigger();
    QApplication::processEvents();
    QCOMPARE(editsSeen, 3);
    QFile after(QString::fromStdString(seriesDat));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
    QVERIFY(!fixture.Window().Series().Play().InProgress());
}

QTEST_MAIN(SeriesTest)
#include "series_test.moc"
