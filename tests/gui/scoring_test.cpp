#include <QDialog>
#include <QLabel>
#include <QTest>
#include <vector>

#include "engine/hand_scoring.h"
#include "engine/scored_lines.h"
#include "gui_fixture.h"
#include "model/card.h"

using cw::gui::testing::WindowFixture;
namespace engine = cw::engine;
namespace model = cw::model;

namespace {

constexpr int PokerSquares = 263;
constexpr int CribbageSquare = 264;

// The cards in the order the waste will show them: the waste card, then the stock from its top.
std::vector<model::CardCode> TurningOrder(const model::GameContext& game) {
    std::vector<model::CardCode> order{game.table.piles.Top(model::Waste())};
    const auto stock = game.table.piles.Cards(model::Stock());
    order.insert(order.end(), stock.rbegin(), stock.rend());
    return order;
}

// The first two cards of one rank in that order: among any fourteen cards two share a rank.
std::pair<size_t, size_t> FirstPair(const std::vector<model::CardCode>& order) {
    for (size_t second = 1; second < order.size(); ++second)
        for (size_t first = 0; first < second; ++first)
            if (model::RankOf(order[first]) == model::RankOf(order[second]))
                return {first, second};
    return {0, 0};
}

QString LabelText(WindowFixture& fixture, const char* name) {
    const auto* label = fixture.Window().findChild<QLabel*>(name);
    return label ? label->text() : QString("(no %1)").arg(name);
}

} // namespace

class ScoringTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placedCardCompletingARowScoresItsHand();
    void fullCribbageSquareShowsItsScoreSheet();
};

// The pair's cards open the first row; the three cards after the second complete it. Cards turned
// before then wait in the rows below.
void ScoringTest::placedCardCompletingARowScoresItsHand() {
    WindowFixture fixture;
    fixture.Deal(PokerSquares, "1");
    const model::GameContext& game = fixture.Game();
    const std::vector<model::CardCode> order = TurningOrder(game);
    const auto [first, second] = FirstPair(order);
    QVERIFY(second > first);

    int nextFirstRowPlace = 2;
    int nextLowerPlace = engine::PokerGridSide;
    for (size_t k = 0; nextFirstRowPlace < engine::PokerGridSide; ++k) {
        QCOMPARE(game.table.piles.Top(model::Waste()), order[k]);
        int place = 0;
        if (k == first)
            place = 0;
        else if (k == second)
            place = 1;
        else if (k > second)
            place = nextFirstRowPlace++;
        else
            place = nextLowerPlace++;
        const model::PileRef target = model::Tableau(place);
        fixture.Drag(fixture.TopCardCentre(model::Waste()), fixture.CardCentre(target, 0));
        QCOMPARE(game.table.piles.Top(target), order[k]);
        if (nextFirstRowPlace < engine::PokerGridSide)
            QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier,
                              fixture.TopCardCentre(model::Stock()));
    }

    std::array<model::CardCode, engine::PokerHandSize> row{};
    for (int place = 0; place < engine::PokerGridSide; ++place)
        row[static_cast<size_t>(place)] = game.table.piles.At(model::Tableau(place), 0);
    const engine::PokerScore hand = engine::PokerHand(row);
    QVERIFY(hand.points >= 2);
    const int total = engine::ScorePokerGrid(game.table.piles).total;
    QCOMPARE(LabelText(fixture, "lblHand"), QString("%1  %2 points").arg(hand.name.data()).arg(hand.points));
    QCOMPARE(LabelText(fixture, "lblHandTotal"), QString("Total: %1 points").arg(total));
    QCOMPARE(LabelText(fixture, "lblScore"), QString::number(total));
    QCOMPARE(game.counters.score, total);
}

// Sixteen cards placed in turn; the seventeenth is the starter, and the sheet shows the score.
void ScoringTest::fullCribbageSquareShowsItsScoreSheet() {
    WindowFixture fixture;
    fixture.Deal(CribbageSquare, "1");
    const model::GameContext& game = fixture.Game();
    const std::vector<model::CardCode> order = TurningOrder(game);
    QString sheetTotal;
    QString nobsHeading;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        if (const auto* total = dialog.findChild<QLabel*>("lbl_Tot"))
            sheetTotal = total->text();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == "His Nobs:")
                nobsHeading = label->text();
        return int(QDialog::Accepted);
    });
    constexpr int Places = engine::CribbageSquareSide * engine::CribbageSquareSide;
    for (int place = 0; place < Places; ++place) {
        if (place > 0)
            QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier,
                              fixture.TopCardCentre(model::Stock()));
        fixture.Drag(fixture.TopCardCentre(model::Waste()), fixture.CardCentre(model::Tableau(place), 0));
        QCOMPARE(game.table.piles.Top(model::Tableau(place)), order[static_cast<size_t>(place)]);
    }

    const model::CardCode starter = order[Places];
    QCOMPARE(game.table.piles.Top(model::Waste()), starter);
    const auto square = engine::ScoreCribbageSquare(game.table.piles, starter);
    QVERIFY(square.has_value());
    QCOMPARE(sheetTotal, QString::number(square->Total()));
    QCOMPARE(nobsHeading, QString("His Nobs:"));
    QCOMPARE(LabelText(fixture, "lblScore"), QString::number(square->Total()));
    QVERIFY(!fixture.Session().Command().flags.inProgress);
}

QTEST_MAIN(ScoringTest)
#include "scoring_test.moc"
