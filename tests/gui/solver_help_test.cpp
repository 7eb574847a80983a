#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "engine/legal_actions.h"
#include "gui_fixture.h"
#include "solver/solve.h"
#include "ui/hint_arrow.h"
#include "ui/solver_watch.h"
#include "ui/tutor_commands.h"

using cw::gui::SolverWatch;
using cw::gui::TutorCommands;
using cw::gui::testing::SaveScreenshot;
using cw::gui::testing::WindowFixture;
namespace engine = cw::engine;
namespace solver = cw::solver;

namespace {

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
// Klondike deals the command line's solver decides: 1 quickly won, 5 lost after about fifty
// thousand positions, 2 undecided after hundreds of thousands.
constexpr const char* QuicklyWon = "1";
constexpr const char* Lost = "5";
constexpr const char* Undecided = "2";
// A FreeCell deal the window's solver wins within its limits.
constexpr const char* FreeCellWon = "1";
constexpr int SearchMilliseconds = 20'000;

QString VerdictShown(WindowFixture& fixture) {
    return fixture.Window().findChild<QLabel*>("lblVerdict")->text();
}

} // namespace

class SolverHelpTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theVerdictComesWhileTheWindowGoesOn_data();
    void theVerdictComesWhileTheWindowGoesOn();
    void aMoveCancelsTheRunningSearch();
    void theHintShowsAMoveTheEngineAccepts_data();
    void theHintShowsAMoveTheEngineAccepts();
    void theHintGoesAtTheNextInput();
    void theDemoWinsADealTheSolverWins_data();
    void theDemoWinsADealTheSolverWins();
    void aKeyStopsTheDemoAndDoesNothingElse();
};

void SolverHelpTest::theVerdictComesWhileTheWindowGoesOn_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("won") << QuicklyWon << SolverWatch::WinnableText;
    QTest::newRow("lost") << Lost << SolverWatch::NotWinnableText;
}

void SolverHelpTest::theVerdictComesWhileTheWindowGoesOn() {
    QFETCH(QString, number);
    QFETCH(QString, verdict);
    WindowFixture fixture;
    fixture.Deal(Klondike, number.toStdString());
    SolverWatch& watch = fixture.Window().Solver();
    watch.Refresh();
    // The verdict arrives through the window's own event loop: it runs while the search does.
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    ticker.start(1);
    QTRY_COMPARE_WITH_TIMEOUT(VerdictShown(fixture), verdict, SearchMilliseconds);
    SaveScreenshot(fixture.Window(), QString("verdict-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(!watch.Searching());
    QVERIFY(watch.Result());
    if (verdict == SolverWatch::WinnableText)
        QVERIFY(!watch.Result()->line.empty());
    if (watch.Result()->seconds > 0.05)
        QVERIFY2(turns > 0, "the window waited for the search");
}

void SolverHelpTest::aMoveCancelsTheRunningSearch() {
    WindowFixture fixture;
    SolverWatch& watch = fixture.Window().Solver();
    // Without a cancel this search would run for a minute.
    watch.SetLimits({50'000'000, 60.0, nullptr});
    fixture.Deal(Klondike, Undecided);
    watch.Refresh();
    QVERIFY(watch.Searching());
    QTest::qWait(100);
    QVERIFY(watch.Searching());

    engine::CommandContext& command = fixture.Session().Command();
    QVERIFY(engine::Perform(command, engine::PlayAction{})); // a click on the stock
    fixture.Window().AfterMove();
    QApplication::processEvents();
    QVERIFY2(watch.Searching(), "the new position has its own search");
    QTRY_COMPARE_WITH_TIMEOUT(watch.SearchesInFlight(), 1, 5000);
    watch.SetLimits({1000, 1.0, nullptr});
}

void SolverHelpTest::theHintShowsAMoveTheEngineAccepts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("fromSolver");
    QTest::newRow("the solver's line") << QuicklyWon << true;
    QTest::newRow("the tutor's move") << Undecided << false;
}

void SolverHelpTest::theHintShowsAMoveTheEngineAccepts() {
    QFETCH(QString, number);
    QFETCH(bool, fromSolver);
    WindowFixture fixture;
    fixture.Deal(Klondike, number.toStdString());
    fixture.Window().Action("mnuShowMove")->trigger();
    const TutorCommands& tutor = fixture.Window().Tutor();
    QVERIFY(tutor.HintShown());
    QVERIFY(tutor.Arrow().isVisible());
    QVERIFY(tutor.Arrow().Line().length() > 10);
    const engine::PlayAction hint = *tutor.HintShown();
    const SolverWatch& watch = fixture.Window().Solver();
    if (fromSolver) {
        QVERIFY(watch.Result() && !watch.Result()->line.empty());
        QCOMPARE(hint, watch.Result()->line.front());
    }
    fixture.Window().grab().save("/tmp/solver-hint-" + number + ".png");

    engine::CommandContext& command = fixture.Session().Command();
    const std::vector<engine::PlayAction> legal = engine::LegalActions(command);
    QVERIFY(std::find(legal.begin(), legal.end(), hint) != legal.end());
    QVERIFY(engine::Perform(command, hint));
}

void SolverHelpTest::theHintGoesAtTheNextInput() {
    WindowFixture fixture;
    fixture.Deal(Klondike, QuicklyWon);
    fixture.Window().Action("mnuShowMove")->trigger();
    const TutorCommands& tutor = fixture.Window().Tutor();
    QVERIFY(tutor.HintShown());
    QTest::keyClick(&fixture.Window(), Qt::Key_Left);
    QVERIFY(!tutor.HintShown());
    QVERIFY(!tutor.Arrow().isVisible());
}

void SolverHelpTest::theDemoWinsADealTheSolverWins_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("number");
    QTest::newRow("Klondike") << Klondike << QuicklyWon;
    QTest::newRow("FreeCell") << FreeCell << FreeCellWon;
}

void SolverHelpTest::theDemoWinsADealTheSolverWins() {
    QFETCH(int, code);
    QFETCH(QString, number);
    WindowFixture fixture;
    fixture.Deal(code, number.toStdString());
    const solver::SolveResult* verdict = fixture.Window().Solver().WaitForResult(SearchMilliseconds);
    QVERIFY(verdict);
    QVERIFY2(verdict->verdict == solver::Verdict::Winnable, solver::VerdictText(verdict->verdict));
    TutorCommands& tutor = fixture.Window().Tutor();
    tutor.SetDemoStep(1);
    fixture.Window().Action("mnuDemo")->trigger();
    QVERIFY(tutor.DemoRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!tutor.DemoRunning(), SearchMilliseconds);
    QVERIFY(fixture.Host().ToldTexts().empty());
    QVERIFY2(!fixture.Session().Command().flags.inProgress, "the game ended");
    int home = 0;
    for (int slot = 0; slot < fixture.Game().table.ActiveCount(cw::model::PileGroup::Foundation); ++slot)
        home += fixture.Game().table.piles.Size(cw::model::Foundation(slot));
    QCOMPARE(home, 52);
}

void SolverHelpTest::aKeyStopsTheDemoAndDoesNothingElse() {
    WindowFixture fixture;
    fixture.Deal(Klondike, Undecided);
    TutorCommands& tutor = fixture.Window().Tutor();
    tutor.SetDemoStep(20);
    fixture.Window().Action("mnuDemo")->trigger();
    const cw::model::PlayCounters& counters = fixture.Game().counters;
    QTRY_VERIFY_WITH_TIMEOUT(counters.moveCount >= 3, SearchMilliseconds);
    QTest::keyClick(&fixture.Window(), Qt::Key_Space); // would click the stock
    QVERIFY(!tutor.DemoRunning());
    const cw::model::Table stopped = fixture.Game().table;
    QTest::qWait(200);
    QVERIFY(fixture.Game().table == stopped);
    // The next key is the player's again.
    QTest::keyClick(&fixture.Window(), Qt::Key_Space);
    QVERIFY(!(fixture.Game().table == stopped));
}

QTEST_MAIN(SolverHelpTest)
#include "solver_help_test.moc"
