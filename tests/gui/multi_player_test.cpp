#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <map>

#include "dialogs/multi_player_dialog.h"
#include "dialogs/multi_player_statistics_dialog.h"
#include "engine/command_context.h"
#include "gui_fixture.h"
#include "model/fixed_fields.h"
#include "model/game_number.h"
#include "records/record_folder.h"
#include "records/statistics_store.h"

using cw::gui::TfrmMultiPlayer;
using cw::gui::TfrmMultiPlayerStatistics;
using cw::gui::testing::WindowFixture;
namespace model = cw::model;
namespace records = cw::records;
namespace Status = model::Status;

namespace {

constexpr int Klondike = 0;
const QString Bea = "Bea";

std::string Player(WindowFixture& fixture) {
    return model::TrimTrailingBlanks(fixture.Game().status.Read(Status::PlayerName));
}

records::GameCounters Stored(WindowFixture& fixture, const std::string& player) {
    const auto read = records::ReadGameStatistics(records::RecordFolder(fixture.DataFolder().toStdString()),
                                                  Klondike, player);
    return read ? *read : records::GameCounters{};
}

// The window's first player and "Bea" in the players' list, and a Klondike game in play.
QString SetUpTwoPlayers(WindowFixture& fixture) {
    const QString first = QString::fromStdString(Player(fixture));
    fixture.Session().WriteSetting("Users", "User001", first.toStdString());
    fixture.Session().WriteSetting("Users", "User002", Bea.toStdString());
    fixture.Deal(Klondike, "7");
    return first;
}

// Runs the mode's dialog with the handler in place of the player.
void RunModeDialog(WindowFixture& fixture, std::function<void(TfrmMultiPlayer&)> play) {
    fixture.Host().SetDialogHandler([play](QDialog& dialog) {
        if (auto* mode = dynamic_cast<TfrmMultiPlayer*>(&dialog)) {
            play(*mode);
            return dialog.result();
        }
        return int(QDialog::Rejected);
    });
    fixture.Window().Action("mnuStartMultiPlayer")->trigger();
}

void Pick(TfrmMultiPlayer& dialog, const QStringList& players) {
    dialog.ThreePlayers().setChecked(players.size() == 3);
    for (int place = 1; place <= players.size(); ++place)
        dialog.PlayerBox(place).setCurrentText(players[place - 1]);
}

// The "Now play: " messages since `from`, by name.
QStringList TurnsTold(WindowFixture& fixture, size_t from) {
    QStringList names;
    const auto& told = fixture.Host().ToldTexts();
    for (size_t i = from; i < told.size(); ++i)
        if (told[i].starts_with("Now play: "))
            names << QString::fromStdString(told[i].substr(10));
    return names;
}

void NewGame(WindowFixture& fixture) {
    fixture.Window().Action("mnuNewGame")->trigger();
    QApplication::processEvents();
}

// Two games each, one of them won, and the scores the games ended with.
void CheckTotals(TfrmMultiPlayerStatistics& dialog, const QStringList& players,
                 const std::map<QString, long long>& scores, bool& shown) {
    QTableWidget& grid = dialog.Grid();
    QCOMPARE(grid.rowCount(), int(players.size()));
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString name = grid.item(row, 0)->text();
        QCOMPARE(name, players[row]);
        QCOMPARE(grid.item(row, 1)->text(), QString("2"));
        QCOMPARE(grid.item(row, 2)->text(), QString("1"));
        QCOMPARE(grid.item(row, 3)->text(), QString::number(scores.at(name)));
        QVERIFY(grid.item(row, 4)->text().contains(':'));
    }
    cw::gui::testing::SaveScreenshot(dialog, "multi-player-statistics.png");
    shown = true;
}

} // namespace

class MultiPlayerTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoPlayersTakeTurnsAndEachSeesOnlyTheirOwnFigures();
    void refusedChoicesChangeNothing();
};

void MultiPlayerTest::twoPlayersTakeTurnsAndEachSeesOnlyTheirOwnFigures() {
    WindowFixture fixture;
    const QString first = SetUpTwoPlayers(fixture);
    QAction* statistics = fixture.Window().Action("mnuMultiPlayerStatistics");
    QVERIFY(!statistics->isEnabled());
    const size_t toldBefore = fixture.Host().ToldTexts().size();

    // The Klondike game in play ends unfinished for the first player, outside the mode's totals.
    RunModeDialog(fixture, [&](TfrmMultiPlayer& dialog) {
        Pick(dialog, {first, Bea});
        dialog.Play();
    });
    QVERIFY(fixture.Window().Action("mnuStartMultiPlayer")->isChecked());
    QVERIFY(statistics->isEnabled());
    QVERIFY(fixture.Window().Action("mnuQuitMultiPlayer")->isEnabled());
    QCOMPARE(QString::fromStdString(Player(fixture)), first);

    // first wins, Bea loses, first loses, Bea wins; the turn passes at each new game.
    std::map<QString, long long> scores;
    auto finish = [&](bool win) {
        const QString player = QString::fromStdString(Player(fixture));
        win ? cw::gui::testing::WinGameInPlay(fixture) : cw::gui::testing::LoseGameInPlay(fixture);
        scores[player] += fixture.Session().Command().game.counters.score;
    };
    finish(true);
    NewGame(fixture);
    QCOMPARE(QString::fromStdString(Player(fixture)), Bea);
    finish(false);
    NewGame(fixture);
    finish(false);
    NewGame(fixture);
    QCOMPARE(QString::fromStdString(Player(fixture)), Bea);
    finish(true);
    QCOMPARE(TurnsTold(fixture, toldBefore), (QStringList{first, Bea, first, Bea}));

    // The records: the game the mode ended is the first player's second loss.
    QCOMPARE(Stored(fixture, first.toStdString()).won, 1LL);
    QCOMPARE(Stored(fixture, first.toStdString()).lost, 2LL);
    QCOMPARE(Stored(fixture, "Bea").won, 1LL);
    QCOMPARE(Stored(fixture, "Bea").lost, 1LL);

    bool shown = false;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        if (auto* totals = dynamic_cast<TfrmMultiPlayerStatistics*>(&dialog))
            CheckTotals(*totals, {first, Bea}, scores, shown);
        return int(QDialog::Accepted);
    });
    statistics->trigger();
    QVERIFY(shown);

    // Quitting (the automatic answer is OK) hands the games back to one player.
    fixture.Window().Action("mnuQuitMultiPlayer")->trigger();
    QVERIFY(!fixture.Window().Action("mnuStartMultiPlayer")->isChecked());
    QVERIFY(!statistics->isEnabled());
    const size_t toldAfterQuit = fixture.Host().ToldTexts().size();
    NewGame(fixture);
    QCOMPARE(QString::fromStdString(Player(fixture)), Bea);
    QVERIFY(TurnsTold(fixture, toldAfterQuit).isEmpty());
}

void MultiPlayerTest::refusedChoicesChangeNothing() {
    WindowFixture fixture;
    const QString first = SetUpTwoPlayers(fixture);
    const std::string number = fixture.Game().status.Read(Status::GameNumber);
    const auto settingsBefore = fixture.Session().Settings()->Keys().Serialize();

    struct Refusal {
        QStringList picked;
        std::string message;
    };
    const Refusal refusals[] = {
        {{first, ""}, "Select two Players."},
        {{"", Bea}, "Select two Players."},
        {{first, first}, "All the selected Players must be different."},
        {{first, Bea, ""}, "Select three Players."},
        {{Bea, first, Bea}, "All the selected Players must be different."},
    };
    bool cancelled = false;
    RunModeDialog(fixture, [&](TfrmMultiPlayer& dialog) {
        for (const Refusal& refusal : refusals) {
            Pick(dialog, refusal.picked);
            dialog.Play();
            QCOMPARE(fixture.Host().ToldTexts().back(), refusal.message);
            QVERIFY2(!dialog.Choice(), qPrintable(refusal.picked.join(',')));
        }
        dialog.reject();
        cancelled = true;
    });
    QVERIFY(cancelled);
    QVERIFY(!fixture.Window().Action("mnuStartMultiPlayer")->isChecked());
    QVERIFY(!fixture.Window().Action("mnuQuitMultiPlayer")->isEnabled());
    QVERIFY(fixture.Session().Command().flags.inProgress);
    QCOMPARE(fixture.Game().status.Read(Status::GameNumber), number);
    QCOMPARE(QString::fromStdString(Player(fixture)), first);
    QCOMPARE(fixture.Session().Settings()->Keys().Serialize(), settingsBefore);
}

QTEST_MAIN(MultiPlayerTest)
#include "multi_player_test.moc"
