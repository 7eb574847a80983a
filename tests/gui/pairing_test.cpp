#include <QTest>
#include <vector>

#include "gui_fixture.h"
#include "model/card.h"
#include "ui/card_fanning.h"
#include "ui/table_view.h"

using cw::gui::testing::WindowFixture;
namespace model = cw::model;

namespace {

constexpr int FourteenOut = 8;

QPoint TopEdgeOf(const model::GameContext& game, model::PileRef pile, int index) {
    const cw::ui::Rect card = cw::ui::CardRect(cw::ui::ViewOf(game), pile, index);
    return QPoint((card.left + card.right) / 2, card.top + 4);
}

std::vector<model::CardCode> CardsOf(const model::GameContext& game, model::PileRef pile) {
    const auto cards = game.table.piles.Cards(pile);
    return {cards.begin(), cards.end()};
}

} // namespace

class PairingTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clicksSelectAPairAndDiscardIt();
};

void PairingTest::clicksSelectAPairAndDiscardIt() {
    WindowFixture fixture;
    fixture.Deal(FourteenOut, "1");
    const model::GameContext& game = fixture.Game();
    // Deal 1 shows the nine of clubs on pile 2 and the five of spades on pile 7: they make 14.
    const model::PileRef nine = model::Tableau(1);
    const model::PileRef five = model::Tableau(6);
    QCOMPARE(model::RankOf(game.table.piles.Top(nine)) + model::RankOf(game.table.piles.Top(five)), 14);
    const model::CardCode nineCard = game.table.piles.Top(nine);
    const model::CardCode fiveCard = game.table.piles.Top(five);
    const QImage unmarked = fixture.ScreenImage();

    QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, fixture.TopCardCentre(nine));
    QCOMPARE(game.table.selection, std::vector<model::CardCode>{nineCard});
    const QImage marked = fixture.ScreenImage();
    QVERIFY(marked != unmarked);
    QCOMPARE(marked, fixture.RedrawnImage());
    // The selected card is drawn inverted: its white face turns black.
    const cw::ui::Rect card = cw::ui::CardRect(cw::ui::ViewOf(game), nine, game.table.piles.Size(nine) - 1);
    const QPoint face((card.left + card.right) / 2, card.bottom - 6);
    QCOMPARE(QColor(unmarked.pixel(face)).lightness() + QColor(marked.pixel(face)).lightness(), 255);

    // A covered card cannot be selected: nothing changes.
    const model::Table before = game.table;
    QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, TopEdgeOf(game, five, 0));
    QCOMPARE(game.table, before);
    QCOMPARE(fixture.ScreenImage(), marked);

    QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier, fixture.TopCardCentre(five));
    QVERIFY(game.table.selection.empty());
    QCOMPARE(CardsOf(game, model::SecondWaste()), (std::vector<model::CardCode>{nineCard, fiveCard}));
    QVERIFY(game.table.piles.Top(nine) != nineCard);
    QCOMPARE(game.counters.moveCount, 1);
    QCOMPARE(fixture.ScreenImage(), fixture.RedrawnImage());
}

QTEST_MAIN(PairingTest)
#include "pairing_test.moc"
