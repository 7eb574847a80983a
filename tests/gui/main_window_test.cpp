#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "engine/command_context.h"
#include "engine/legal_actions.h"
#include "engine/move_validation.h"
#include "gui_fixture.h"
#include "model/card.h"
#include "ui/card_fanning.h"
#include "ui/card_images.h"
#include "ui/counter_panel.h"
#include "ui/table_view.h"
#include "ui/table_widget.h"

using cw::gui::testing::FindDeal;
using cw::gui::testing::TableauAce;
using cw::gui::testing::WindowFixture;
namespace model = cw::model;
namespace engine = cw::engine;

namespace {

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr int Spider = 18;

struct TableauMove {
    model::PileRef from;
    model::PileRef to;
};

// A face-up tableau top card and a non-empty tableau pile that takes it.
std::optional<TableauMove> LegalTableauMove(const model::GameContext& game) {
    const int piles = game.table.ActiveCount(model::PileGroup::Tableau);
    for (int from = 0; from < piles; ++from) {
        const model::CardCode card = game.table.piles.Top(model::Tableau(from));
        if (card <= 0 || game.table.IsFaceDown(card))
            continue;
        for (int to = 0; to < piles; ++to)
            if (to != from && !game.table.piles.Empty(model::Tableau(to)) &&
                engine::CanDropOnTableau(game, to + 1, card))
                return TableauMove{model::Tableau(from), model::Tableau(to)};
    }
    return std::nullopt;
}

// A tableau pile whose top card no other tableau pile takes, and a pile that refuses it.
std::optional<TableauMove> IllegalTableauMove(const model::GameContext& game) {
    const int piles = game.table.ActiveCount(model::PileGroup::Tableau);
    for (int from = 0; from < piles; ++from) {
        const model::CardCode card = game.table.piles.Top(model::Tableau(from));
        for (int to = 0; to < piles; ++to)
            if (to != from && card > 0 && !engine::CanDropOnTableau(game, to + 1, card))
                return TableauMove{model::Tableau(from), model::Tableau(to)};
    }
    return std::nullopt;
}

std::vector<model::CardCode> Cards(const model::GameContext& game, model::PileRef pile) {
    const auto cards = game.table.piles.Cards(pile);
    return {cards.begin(), cards.end()};
}

} // namespace

class MainWindowTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Painting twice into one picture, or losing a picture while painting, is a fault.
    void init() { QTest::failOnWarning(QRegularExpression("QPainter|QPaintDevice")); }
    void firstStartDealsSpider();
    void dragPlaysALegalMoveAndUndoTakesItBack();
    void illegalDropPutsTheCardsBack();
    void doubleClickSendsAnAceToItsFoundation();
    void doubleClickSendsAFinishedSpiderSuitHome();
    void spaceTurnsTheStock();
    void arrowKeysMarkAPileAndEnterPlaysIt();
    void rightClickSendsACardAndRestartDealsAgain();
    void laterCommandsArePresentButUnavailable();
    void counterPanelsGiveWayToToolButtons();
    void pauseHidesTheTableAndStopsTheClock();
    void cardSizesChangeTheCards();
    void hiddenCardsAndPileInfoLastUntilTheNextClick();
    void longPilesBringTheScrollBar();
    void closingSavesThePlacement();
    void fullScreenHidesTheMenuAndEscapeLeavesIt();
    void screenshots();
};

void MainWindowTest::firstStartDealsSpider() {
    WindowFixture fixture;
    fixture.Window().FirstActivation();
    QCOMPARE(fixture.Game().status.ReadNumber(model::Status::GameCode).value_or(-1), Spider);
    QVERIFY(fixture.Session().Command().flags.inProgress);
    QCOMPARE(fixture.Game().table.ActiveCount(model::PileGroup::Tableau), 10);
    QVERIFY(fixture.Window().windowTitle().startsWith("Cardwise 2003 16.2 [Spider]"));
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::dragPlaysALegalMoveAndUndoTakesItBack() {
    WindowFixture fixture;
    const std::string number = FindDeal(
        fixture, Klondike, [](const model::GameContext& game) { return LegalTableauMove(game).has_value(); });
    QVERIFY(!number.empty());
    const TableauMove move = *LegalTableauMove(fixture.Game());
    const auto sourceBefore = Cards(fixture.Game(), move.from);
    const auto targetBefore = Cards(fixture.Game(), move.to);
    const model::CardCode card = sourceBefore.back();

    fixture.Drag(fixture.TopCardCentre(move.from), fixture.TopCardCentre(move.to) + QPoint(0, 20));

    QCOMPARE(fixture.Game().table.piles.Top(move.to), card);
    QCOMPARE(fixture.Game().table.piles.Size(move.to), static_cast<int>(targetBefore.size()) + 1);
    QVERIFY(!fixture.Game().table.piles.Find(move.from, card).has_value());
    QCOMPARE(fixture.Window().Panel(cw::gui::Counter::Moves).Value(), QString("1"));
    QVERIFY(!fixture.Table().DragImageShown());
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());

    QAction* undo = fixture.Window().Action("mnuUndo");
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(Cards(fixture.Game(), move.to), targetBefore);
    QCOMPARE(fixture.Game().table.piles.Top(move.from), card);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::illegalDropPutsTheCardsBack() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "7");
    const auto move = IllegalTableauMove(fixture.Game());
    QVERIFY(move.has_value());
    const model::Table before = fixture.Game().table;
    const QImage screenBefore = fixture.ScreenImage();
    const QPoint from = fixture.TopCardCentre(move->from);
    const QPoint to = fixture.TopCardCentre(move->to) + QPoint(0, 20);

    QTest::mousePress(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent drag(QEvent::MouseMove, to, fixture.Table().mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&fixture.Table(), &drag);
    QVERIFY(fixture.Table().DragImageShown());
    QVERIFY(fixture.Table().ShowsOtherTable());
    QVERIFY(fixture.Table().DragImageRect().contains(to));
    QTest::mouseRelease(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, to);

    QVERIFY(fixture.Game().table == before);
    QCOMPARE(fixture.Game().counters.MovesShown(), 0);
    QVERIFY(!fixture.Table().DragImageShown());
    QCOMPARE(fixture.ScreenImage(), screenBefore);
}

void MainWindowTest::doubleClickSendsAnAceToItsFoundation() {
    WindowFixture fixture;
    const std::string number = FindDeal(
        fixture, Klondike, [](const model::GameContext& game) { return TableauAce(game).has_value(); });
    QVERIFY(!number.empty());
    const model::PileRef pile = *TableauAce(fixture.Game());
    const model::CardCode ace = fixture.Game().table.piles.Top(pile);

    fixture.DoubleClick(fixture.TopCardCentre(pile));

    int onFoundations = 0;
    for (int slot = 0; slot < fixture.Game().table.ActiveCount(model::PileGroup::Foundation); ++slot)
        onFoundations += fixture.Game().table.piles.Top(model::Foundation(slot)) == ace ? 1 : 0;
    QCOMPARE(onFoundations, 1);
    QVERIFY(!fixture.Game().table.piles.Find(pile, ace).has_value());
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::doubleClickSendsAFinishedSpiderSuitHome() {
    // Spider (1 Suit), game 1000, played up to its first finished suit: the King of hearts heads it.
    constexpr int SpiderOneSuit = 129;
    const char* const opening[] = {"0 Mazzo",   "0 Mazzo",   "0 Mazzo",   "0 Mazzo",   "100 Fila07",
                                   "0 Mazzo",   "96 Fila08", "93 Fila09", "7 Fila06",  "58 Fila06",
                                   "5 Fila08",  "55 Fila06", "41 Fila09", "90 Fila03", "92 Fila09",
                                   "13 Fila10", "11 Fila10", "75 Fila10", "82 Fila08", "16 Fila08",
                                   "98 Fila10", "19 Fila10"};
    constexpr cw::model::CardCode King = 13;
    WindowFixture fixture;
    fixture.Deal(SpiderOneSuit, "1000");
    cw::engine::CommandContext& command = fixture.Session().Command();
    command.autoPlayOn = false;
    for (const char* line : opening) {
        const auto action = cw::engine::ParseAction(fixture.Game(), line);
        QVERIFY2(action && cw::engine::Perform(command, *action), line);
    }
    fixture.Table().update();
    const model::PileRef pile = *fixture.Game().table.PileOf(King);
    const int size = fixture.Game().table.piles.Size(pile);

    // A double-click on the Ace at the top of the run sends all thirteen cards at once.
    fixture.DoubleClick(fixture.TopCardCentre(pile));

    QCOMPARE(fixture.Game().table.piles.Size(pile), size - 13);
    QCOMPARE(fixture.Game().table.piles.Top(model::Foundation(0)), King);
    QCOMPARE(fixture.Game().table.piles.Size(model::Foundation(0)), 13);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::spaceTurnsTheStock() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "11");
    const int stock = fixture.Game().table.piles.Size(model::Stock());
    QVERIFY(stock > 0);
    QCOMPARE(fixture.Game().table.piles.Size(model::Waste()), 0);

    QTest::keyClick(&fixture.Window(), Qt::Key_Space);

    QCOMPARE(fixture.Game().table.piles.Size(model::Stock()), stock - 1);
    QCOMPARE(fixture.Game().table.piles.Size(model::Waste()), 1);
    QVERIFY(!fixture.Game().table.IsFaceDown(fixture.Game().table.piles.Top(model::Waste())));
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::arrowKeysMarkAPileAndEnterPlaysIt() {
    WindowFixture fixture;
    const std::string number = FindDeal(
        fixture, Klondike, [](const model::GameContext& game) { return TableauAce(game).has_value(); });
    QVERIFY(!number.empty());
    const model::PileRef acePile = *TableauAce(fixture.Game());
    const model::CardCode ace = fixture.Game().table.piles.Top(acePile);
    const QImage unmarked = fixture.ScreenImage();

    QTest::keyClick(&fixture.Window(), Qt::Key_Right); // the first key marks the first tableau pile
    QCOMPARE(fixture.Table().FocusPile(), std::optional(model::Tableau(0)));
    for (int i = 0; i < acePile.slot; ++i)
        QTest::keyClick(&fixture.Window(), Qt::Key_Right);
    QCOMPARE(fixture.Table().FocusPile(), std::optional(acePile));
    // The mark rings the top card: its light inner line lies just outside the card's left edge.
    const cw::ui::Rect card = cw::ui::CardRect(cw::ui::ViewOf(fixture.Game()), acePile,
                                               fixture.Game().table.piles.Size(acePile) - 1);
    const QImage marked = fixture.ScreenImage();
    QVERIFY(marked != unmarked);
    QCOMPARE(QColor(marked.pixel(card.left - 3, (card.top + card.bottom) / 2)), QColor(255, 214, 0));

    QTest::keyClick(&fixture.Window(), Qt::Key_Return);
    QVERIFY(fixture.Game().table.piles.Top(acePile) != ace);
    bool onFoundation = false;
    for (int f = 0; f < fixture.Game().table.ActiveCount(model::PileGroup::Foundation); ++f)
        onFoundation = onFoundation || fixture.Game().table.piles.Top(model::Foundation(f)) == ace;
    QVERIFY(onFoundation);

    // A mouse press takes the mark away.
    QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, fixture.Table().height() - 2));
    QCOMPARE(fixture.Table().FocusPile(), std::nullopt);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::rightClickSendsACardAndRestartDealsAgain() {
    WindowFixture fixture;
    const std::string number = FindDeal(
        fixture, Klondike, [](const model::GameContext& game) { return TableauAce(game).has_value(); });
    QVERIFY(!number.empty());
    const model::Table opening = fixture.Game().table;
    const model::PileRef pile = *TableauAce(fixture.Game());
    const model::CardCode ace = fixture.Game().table.piles.Top(pile);

    QTest::mouseClick(&fixture.Table(), Qt::RightButton, Qt::NoModifier, fixture.TopCardCentre(pile));
    QVERIFY(fixture.Game().table.PileOf(ace).has_value());
    QCOMPARE(fixture.Game().table.PileOf(ace)->group, model::PileGroup::Foundation);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());

    fixture.Window().Action("mnuRestart")->trigger();
    QVERIFY(fixture.Game().table == opening);
    QCOMPARE(fixture.Game().counters.MovesShown(), 0);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::laterCommandsArePresentButUnavailable() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "1");
    for (const char* name : {"mnuContents", "mnuGameInformation", "mnuComments"}) {
        QAction* action = fixture.Window().Action(name);
        QVERIFY2(action, name);
        QVERIFY2(!action->isEnabled(), name);
        QCOMPARE(action->toolTip(), QString("Not available yet"));
    }
    for (const char* name : {"mnuNewGame", "mnuOpenGame", "mnuSave", "mnuRestart", "mnuUndo", "mnuPause",
                             "mnuRulesWizard", "mnuExit"})
        QVERIFY2(fixture.Window().Action(name)->isEnabled(), name);
    QCOMPARE(fixture.Window().Action("mnuAbout")->text(), QString("A&bout Cardwise 2003..."));
}

void MainWindowTest::counterPanelsGiveWayToToolButtons() {
    WindowFixture fixture(std::map<std::string, std::string>{{"Show_Total_Moves", "Y"}});
    cw::gui::CounterPanel& time = fixture.Window().Panel(cw::gui::Counter::Time);
    cw::gui::CounterPanel& score = fixture.Window().Panel(cw::gui::Counter::Score);
    QVERIFY(time.isVisible());
    QVERIFY(score.isVisible());
    QVERIFY(score.geometry().right() < time.geometry().left());

    fixture.Window().resize(520, 500);
    QApplication::processEvents();
    QToolBar* bar = fixture.Window().VisibleToolBar();
    int buttonsRight = 0;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->isVisible())
            buttonsRight =
                std::max(buttonsRight, bar->mapTo(&fixture.Window(), button->geometry().topRight()).x());
    // No room beside the buttons: the counters come down into a row of their own above the table.
    const int barBottom = bar->mapTo(&fixture.Window(), QPoint(0, bar->height())).y();
    const int tableTop = fixture.Table().mapTo(&fixture.Window(), QPoint(0, 0)).y();
    for (auto counter : {cw::gui::Counter::Time, cw::gui::Counter::Moves, cw::gui::Counter::Score}) {
        const cw::gui::CounterPanel& panel = fixture.Window().Panel(counter);
        QVERIFY(panel.isVisible());
        QVERIFY(panel.geometry().top() >= barBottom);
        QVERIFY(panel.geometry().bottom() < tableTop);
        QVERIFY(panel.geometry().left() >= 0);
    }

    fixture.Window().resize(1100, 700);
    QApplication::processEvents();
    QVERIFY(score.isVisible());
    QVERIFY(score.geometry().bottom() < barBottom);
    QVERIFY(score.geometry().left() > buttonsRight);
    QCOMPARE(fixture.Table().mapTo(&fixture.Window(), QPoint(0, 0)).y(), barBottom);
}

void MainWindowTest::pauseHidesTheTableAndStopsTheClock() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "3");
    const QImage playing = fixture.ScreenImage();
    fixture.Window().Action("mnuPause")->trigger();
    QVERIFY(fixture.Table().Paused());
    QVERIFY(!fixture.Session().Command().gameClock.Running());
    QVERIFY(fixture.ScreenImage() != playing);

    const model::Table before = fixture.Game().table;
    QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier,
                      fixture.TopCardCentre(model::Stock()));
    QVERIFY(!fixture.Table().Paused());
    QVERIFY(fixture.Game().table == before); // the click only ended the pause
    QVERIFY(fixture.Session().Command().gameClock.Running());
    QCOMPARE(fixture.ScreenImage(), playing);
}

void MainWindowTest::cardSizesChangeTheCards() {
    WindowFixture fixture({}, QSize(1280, 900));
    fixture.Deal(FreeCell, "5");
    fixture.SetCardSize(cw::ui::CardSize::B);
    const QRect normal = fixture.Table().Snapshot().rect();
    QCOMPARE(fixture.Window().Images().Size(), QSize(71, 96));
    fixture.SetCardSize(cw::ui::CardSize::N);
    QCOMPARE(fixture.Window().Images().Size(), QSize(49, 66));
    QVERIFY(!fixture.Window().Images().Face(1).isNull());
    QCOMPARE(fixture.Window().Images().Face(1).deviceIndependentSize().toSize(), QSize(49, 66));
    QCOMPARE(fixture.Table().Snapshot().rect(), normal);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

void MainWindowTest::hiddenCardsAndPileInfoLastUntilTheNextClick() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "9");
    const model::Table before = fixture.Game().table;
    const QImage playing = fixture.ScreenImage();
    for (const char* command : {"mnuShowHiddenCards", "mnuShowPilesInfo"}) {
        fixture.Window().Action(command)->trigger();
        QVERIFY2(fixture.ScreenImage() != playing, command);
        QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier,
                          fixture.TopCardCentre(model::Stock()));
        QVERIFY2(fixture.Game().table == before, command); // the click ended the display and did nothing else
        QCOMPARE(fixture.ScreenImage(), playing);
    }
}

void MainWindowTest::longPilesBringTheScrollBar() {
    WindowFixture fixture({}, QSize(900, 300));
    fixture.Deal(Spider, "2");
    QApplication::processEvents();
    QScrollBar* bar = fixture.Window().findChild<QScrollBar*>("scrBarMain");
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    QCOMPARE(fixture.Table().ScrollPosition(), 0);
    QWheelEvent wheel(QPointF(100, 100), fixture.Table().mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&fixture.Table(), &wheel);
    QCOMPARE(fixture.Table().ScrollPosition(), std::min(60, bar->maximum()));
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());

    fixture.Window().resize(900, 900);
    QApplication::processEvents();
    QVERIFY(!bar->isVisible());
    QCOMPARE(fixture.Table().ScrollPosition(), 0);
    QApplication::sendEvent(&fixture.Table(), &wheel);
    QCOMPARE(fixture.Table().ScrollPosition(), 0);
}

void MainWindowTest::closingSavesThePlacement() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "1");
    fixture.Window().setGeometry(70, 80, 900, 650);
    QVERIFY(fixture.Window().close());
    const auto setting = [&](const char* key) {
        return fixture.Session().ReadSetting("Preference", key, "?");
    };
    QCOMPARE(setting("MainWindowState_Maximized"), std::string("N"));
    QCOMPARE(setting("MainWindowState_Width"), std::string("900"));
    QCOMPARE(setting("MainWindowState_Height"), std::string("650"));
    QCOMPARE(setting("Full_Screen"), std::string("N"));
    QVERIFY(!fixture.Session().Command().flags.inProgress);
}

void MainWindowTest::fullScreenHidesTheMenuAndEscapeLeavesIt() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "4");
    QAction* restore = fixture.Window().Action("tbRestoreAfterFS");
    QVERIFY(!restore->isVisible());
    QTest::keyClick(&fixture.Window(), Qt::Key_F11);
    QVERIFY(fixture.Window().isFullScreen());
    QVERIFY(!fixture.Window().menuBar()->isVisible());
    QVERIFY(restore->isVisible());
    QVERIFY(fixture.Window().Action("mnuFullScreen")->isChecked());
    QVERIFY(fixture.Host().ToldTexts().back().find("press F11 or Esc") != std::string::npos);
    // Shortcuts work without the menu bar.
    QTest::keyClick(&fixture.Window(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(fixture.Table().Paused());
    QTest::keyClick(&fixture.Window(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!fixture.Table().Paused());

    QTest::keyClick(&fixture.Window(), Qt::Key_Escape);
    QVERIFY(!fixture.Window().isFullScreen());
    QVERIFY(fixture.Window().menuBar()->isVisible());
    QVERIFY(!restore->isVisible());
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

// Pictures of the window for the documentation, written when CARDWISE_SCREENSHOT_DIR names a folder.
void MainWindowTest::screenshots() {
    const QByteArray folder = qgetenv("CARDWISE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("CARDWISE_SCREENSHOT_DIR is not set");
    QDir().mkpath(QString::fromLocal8Bit(folder));
    struct Shot {
        int code;
        const char* number;
        const char* name;
    };
    for (const Shot& shot :
         {Shot{Klondike, "24", "klondike"}, Shot{FreeCell, "24", "freecell"}, Shot{Spider, "24", "spider"}}) {
        for (auto size : {cw::ui::CardSize::B, cw::ui::CardSize::X}) {
            const bool large = size == cw::ui::CardSize::X;
            WindowFixture fixture({{"Card_Size", std::string(1, cw::ui::LetterOf(size))}},
                                  large ? QSize(1500, 1000) : QSize(1000, 720));
            fixture.Deal(shot.code, shot.number);
            QApplication::processEvents();
            const QString file = QString("%1/%2-%3.png")
                                     .arg(QString::fromLocal8Bit(folder), shot.name)
                                     .arg(QChar(cw::ui::LetterOf(size)).toLower());
            QVERIFY(fixture.Window().grab().save(file));
        }
    }
    // A run of cards on its way, over the table.
    WindowFixture fixture;
    const std::string number = FindDeal(
        fixture, Klondike, [](const model::GameContext& game) { return LegalTableauMove(game).has_value(); });
    const TableauMove move = *LegalTableauMove(fixture.Game());
    const QPoint from = fixture.TopCardCentre(move.from);
    QMouseEvent hover(QEvent::MouseMove, from, fixture.Table().mapToGlobal(from), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&fixture.Table(), &hover);
    QTest::mousePress(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, from);
    const QPoint to = from + QPoint(60, 140);
    QMouseEvent drag(QEvent::MouseMove, to, fixture.Table().mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&fixture.Table(), &drag);
    QVERIFY(fixture.Window().grab().save(QString::fromLocal8Bit(folder) + "/klondike-drag.png"));
    QTest::mouseRelease(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, to);
    fixture.Window().Action("mnuPause")->trigger();
    QVERIFY(fixture.Window().grab().save(QString::fromLocal8Bit(folder) + "/pause.png"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
