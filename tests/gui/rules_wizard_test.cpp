#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "dialogs/open_game_dialog.h"
#include "dialogs/rules_wizard_dialog.h"
#include "engine/command_context.h"
#include "gui_fixture.h"
#include "model/catalogue.h"
#include "model/rule_rows.h"
#include "model/status_record.h"
#include "records/record_folder.h"
#include "records/statistics_store.h"

using cw::gui::TfrmOpenGame;
using cw::gui::TfrmWizardRules;
using cw::gui::testing::SaveScreenshot;
using cw::gui::testing::WindowFixture;
namespace engine = cw::engine;
namespace model = cw::model;
namespace records = cw::records;

namespace {

using Preferences = std::map<std::string, std::string>;

constexpr int Klondike = 0;
constexpr int Pyramid = 5;
constexpr int Spider = 18;
constexpr int FirstCustom = 8000;
const QSize WindowSize(1000, 720);
constexpr const char* CustomFile = "/GAM_CUST.DAT";

int CurrentCode(WindowFixture& fixture) {
    return static_cast<int>(fixture.Game().status.ReadNumber(model::Status::GameCode).value_or(-1));
}

std::string Player(WindowFixture& fixture) {
    return model::TrimTrailingBlanks(fixture.Game().status.Read(model::Status::PlayerName));
}

long long Recorded(WindowFixture& fixture, int code) {
    const auto counters = records::ReadGameStatistics(records::RecordFolder(fixture.Game().folders.data),
                                                      code, Player(fixture));
    return counters ? counters->won + counters->lost : -1;
}

QByteArray CustomGames(WindowFixture& fixture) {
    QFile file(fixture.DataFolder() + CustomFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WasTold(WindowFixture& fixture, const std::string& text) {
    const auto& told = fixture.Host().ToldTexts();
    return std::find(told.begin(), told.end(), text) != told.end();
}

template <typename T> T& Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    if (!child)
        qFatal("no %s", name);
    return *child;
}

// Walks the wizard to its last page.
void ToFinishPage(TfrmWizardRules& wizard) {
    while (wizard.CurrentPage() != TfrmWizardRules::FinishPage) {
        const int page = wizard.CurrentPage();
        wizard.NextButton().click();
        if (wizard.CurrentPage() == page)
            qFatal("the wizard stays on page %d", page);
    }
}

// Runs act on the chooser once it shows; the chooser must be closed by act.
void WhenChooserShown(const std::function<void(TfrmOpenGame&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* chooser = qobject_cast<TfrmOpenGame*>(QApplication::activeModalWidget());
        QVERIFY2(chooser, "the chooser did not open");
        act(*chooser);
        if (chooser->isVisible())
            chooser->reject();
    });
}

QStringList CustomizedFolder(TfrmOpenGame& chooser) {
    chooser.ShowView(cw::catalog::ChooserView::Groups);
    const auto folders = chooser.Tree().findItems("Customized games", Qt::MatchExactly | Qt::MatchRecursive);
    QStringList names;
    if (folders.size() != 1)
        return {"<no folder>"};
    for (int i = 0; i < folders.front()->childCount(); ++i)
        names << folders.front()->child(i)->text(0);
    return names;
}

} // namespace

class RulesWizardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void madeGameIsPlayedRecordedKeptAndDeleted();
    void badNamesAndNumbersWriteNothing();
    void closedChoicesAreGreyedAndKeepTheBaseRules();
    void gameWithNothingToChangeStaysOnTheStart();
};

// The whole life of a game made in the wizard: made from the game in play and started at once with
// its own rules, recorded under its own code, offered again by the next window, and deleted there
// with its records.
void RulesWizardTest::madeGameIsPlayedRecordedKeptAndDeleted() {
    QTemporaryDir data;
    {
        WindowFixture fixture(Preferences{}, WindowSize, data.path());
        fixture.Deal(Klondike, "7");
        const QString klondike = QString::fromStdString(model::GameName(fixture.Game(), Klondike));
        QAction* command = fixture.Window().Action("mnuRulesWizard");
        QVERIFY(command->isEnabled());

        QString title, totalDeals;
        QStringList captions;
        bool backOnStart = true;
        fixture.Host().SetDialogHandler([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<TfrmWizardRules&>(dialog);
            title = wizard.windowTitle();
            backOnStart = wizard.BackButton().isEnabled();
            SaveScreenshot(wizard, "rules-wizard-start.png");
            wizard.NextButton().click();
            SaveScreenshot(wizard, "rules-wizard-foundations.png");
            wizard.NextButton().click();
            SaveScreenshot(wizard, "rules-wizard-tableau.png");
            Child<QRadioButton>(wizard, "rb_Tabl_Regardl").click();
            Child<QRadioButton>(wizard, "rb_Tabl_Spaces_Any").click();
            wizard.NextButton().click();
            Child<QLineEdit>(wizard, "edtCardsShuffeled").setText("2");
            wizard.NextButton().click();
            Child<QRadioButton>(wizard, "rb_Redeal_Specified").click();
            Child<QLineEdit>(wizard, "edtRedealsNumber").setText("2");
            totalDeals = wizard.TotalDealsLabel().text();
            SaveScreenshot(wizard, "rules-wizard-redeal.png");
            wizard.NextButton().click();
            captions << wizard.NextButton().text() << wizard.NameBox().text();
            SaveScreenshot(wizard, "rules-wizard-finish.png");
            wizard.NameBox().setText("Easy Klondike");
            wizard.NextButton().click();
            return wizard.result();
        });
        fixture.Host().QueueAnswer(engine::Answer::Yes); // start it now
        command->trigger();

        QVERIFY(WasTold(fixture,
                        "Do you want to start the new game\rEasy Klondike\rnow and quit the current game?"));
        QCOMPARE(title, "Rules Wizard [" + klondike + "]");
        QVERIFY(!backOnStart);
        QCOMPARE(totalDeals, QString("(3 deals in all)"));
        QCOMPARE(captions, QStringList({"&Finish", klondike}));
        const QByteArray file = CustomGames(fixture);
        QVERIFY2(file.startsWith("[R-0301]\r\n8000Easy Klondike" + QByteArray(37, ' ') + "0000\r\n"), file);
        QCOMPARE(file.count("\r\n"), 31);
        QCOMPARE(Recorded(fixture, Klondike), 1); // the game given up for the new one

        // Its own rules: two cards a click, three deals, any card on a space, regardless of suit.
        QCOMPARE(CurrentCode(fixture), FirstCustom);
        QVERIFY(fixture.Session().Command().flags.inProgress);
        const model::RuleTable& rules = fixture.Game().rules;
        QCOMPARE(rules.Get(model::Row::TurnCount), 2);
        QCOMPARE(rules.Get(model::Row::DealCount), 3);
        QCOMPARE(rules.Get(model::Row::TableauBuildCode, 6), model::BuildCode::AnySuit);
        const int stock = fixture.Game().table.piles.Size(model::Stock());
        QTest::mouseClick(&fixture.Table(), Qt::LeftButton, Qt::NoModifier,
                          fixture.TopCardCentre(model::Stock()));
        QCOMPARE(fixture.Game().table.piles.Size(model::Waste()), 2);
        QCOMPARE(fixture.Game().table.piles.Size(model::Stock()), stock - 2);

        fixture.Host().QueueAnswer(engine::Answer::Ok);
        fixture.Window().Action("mnuQuitGame")->trigger();
        QVERIFY(!fixture.Session().Command().flags.inProgress);
        QCOMPARE(Recorded(fixture, FirstCustom), 1);
        QCOMPARE(Recorded(fixture, Klondike), 1);
    }

    WindowFixture fixture(Preferences{}, WindowSize, data.path(), true);
    QCOMPARE(QString::fromStdString(model::GameName(fixture.Game(), FirstCustom)), QString("Easy Klondike"));
    QStringList offered;
    WhenChooserShown([&](TfrmOpenGame& chooser) {
        offered = CustomizedFolder(chooser);
        QVERIFY(chooser.SelectGame(FirstCustom));
        chooser.accept();
    });
    fixture.Window().Action("mnuOpenGame")->trigger();
    QCOMPARE(offered, QStringList({"Easy Klondike"}));
    QCOMPARE(CurrentCode(fixture), FirstCustom);
    QCOMPARE(fixture.Game().rules.Get(model::Row::TurnCount), 2);
    QCOMPARE(Recorded(fixture, FirstCustom), 1);

    QStringList menu, left;
    bool deleteOffered = false;
    WhenChooserShown([&](TfrmOpenGame& chooser) {
        chooser.ShowView(cw::catalog::ChooserView::Groups);
        QVERIFY(chooser.SelectGame(Klondike));
        const auto builtIn = chooser.PopupMenu();
        for (QAction* action : builtIn->actions())
            if (!action->isSeparator())
                menu << action->text();
        QVERIFY(chooser.SelectGame(FirstCustom));
        const auto custom = chooser.PopupMenu();
        QAction* remove = custom->findChild<QAction*>("mnuDeleteCustomGame");
        deleteOffered = remove && remove->isEnabled();
        fixture.Host().QueueAnswer(engine::Answer::Yes);
        if (remove)
            remove->trigger();
        left = CustomizedFolder(chooser);
        chooser.reject();
    });
    fixture.Window().Action("mnuOpenGame")->trigger();
    QCOMPARE(menu, QStringList({"Statistics", "Rules", "Favorite games..."}));
    QVERIFY(deleteOffered);
    QVERIFY(!left.contains("Easy Klondike"));
    QVERIFY(WasTold(fixture,
                    "You are now playing Easy Klondike.\rAre you sure you want to delete this game?\r"
                    "Note: the statistics for this game will also be deleted."));
    QCOMPARE(CurrentCode(fixture), -1); // it was in play: no game now
    QCOMPARE(model::GameName(fixture.Game(), FirstCustom), std::string());
    QCOMPARE(CustomGames(fixture), QByteArray("[R-0301]\r\n"));
    QCOMPARE(Recorded(fixture, FirstCustom), 0);
    QCOMPARE(Recorded(fixture, Klondike), 1);
    QVERIFY(!fixture.Window().Action("mnuRulesWizard")->isEnabled());
}

// A short name, a name in use and a stock box without a number are each refused with their message,
// the wizard stays open, and nothing is written.
void RulesWizardTest::badNamesAndNumbersWriteNothing() {
    WindowFixture fixture;
    fixture.Deal(Klondike, "3");
    const std::string spider = model::GameName(fixture.Game(), Spider);
    struct Seen {
        bool stayedOnStock = false;
        bool zeroBecameOne = false;
        std::vector<bool> stayedOpen;
    } seen;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        auto& wizard = dynamic_cast<TfrmWizardRules&>(dialog);
        for (int page = 0; page < TfrmWizardRules::StockPage; ++page)
            wizard.NextButton().click();
        auto& cards = Child<QLineEdit>(wizard, "edtCardsShuffeled");
        cards.setText("x");
        wizard.NextButton().click();
        seen.stayedOnStock = wizard.CurrentPage() == TfrmWizardRules::StockPage && cards.hasFocus();
        cards.clear();
        QTest::keyClicks(&cards, "0");
        seen.zeroBecameOne = cards.text() == "1";
        ToFinishPage(wizard);
        for (const QString& name : {QString("ab"), QString("  ab  "),
                                    QString::fromStdString(spider).toUpper() + "  ", QString("klondike")}) {
            wizard.NameBox().setText(name);
            wizard.NextButton().click();
            seen.stayedOpen.push_back(wizard.isVisible() &&
                                      wizard.CurrentPage() == TfrmWizardRules::FinishPage);
        }
        wizard.reject();
        return wizard.result();
    });
    fixture.Window().Action("mnuRulesWizard")->trigger();
    QVERIFY(seen.stayedOnStock);
    QVERIFY(seen.zeroBecameOne);
    QCOMPARE(seen.stayedOpen, std::vector<bool>(4, true));
    QVERIFY(WasTold(fixture, "Numbers only are required."));
    QVERIFY(WasTold(fixture, "Please enter at least 3 characters."));
    QVERIFY(WasTold(fixture, "This game name already exists."));
    QVERIFY(!QFile::exists(fixture.DataFolder() + CustomFile));
    QCOMPARE(CurrentCode(fixture), Klondike);
}

// Spider's stock deals to the tableau: its stock and redeal choices are greyed and empty, and the
// game made from it keeps Spider's stock rules.
void RulesWizardTest::closedChoicesAreGreyedAndKeepTheBaseRules() {
    WindowFixture fixture;
    fixture.Deal(Spider, "3");
    const model::RuleTable spiderRules = fixture.Game().rules;
    bool stockGreyed = false, redealGreyed = false;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        auto& wizard = dynamic_cast<TfrmWizardRules&>(dialog);
        for (int page = 0; page < TfrmWizardRules::RedealPage; ++page)
            wizard.NextButton().click();
        auto& cards = Child<QLineEdit>(wizard, "edtCardsShuffeled");
        stockGreyed = !cards.isEnabled() && cards.text().isEmpty();
        redealGreyed = true;
        for (const char* name : {"rb_Redeal_Unlimited", "rb_Redeal_Specified", "rb_Redeal_None"}) {
            auto& button = Child<QRadioButton>(wizard, name);
            redealGreyed = redealGreyed && !button.isEnabled() && !button.isChecked();
        }
        SaveScreenshot(wizard, "rules-wizard-redeal-closed.png");
        ToFinishPage(wizard);
        wizard.NameBox().setText("My Spider");
        wizard.NextButton().click();
        return wizard.result();
    });
    fixture.Host().QueueAnswer(engine::Answer::No); // keep playing the Spider deal
    fixture.Window().Action("mnuRulesWizard")->trigger();
    QVERIFY(stockGreyed);
    QVERIFY(redealGreyed);
    QCOMPARE(CurrentCode(fixture), Spider);
    QVERIFY(fixture.Session().Command().flags.inProgress);
    const QByteArray file = CustomGames(fixture);
    const int block = file.indexOf("8000My Spider");
    QVERIFY2(block >= 0, file);
    const QByteArray overrides = file.mid(file.indexOf("\r\n", block) + 2, 6);
    QCOMPARE(overrides, QByteArray(6, ' '));

    fixture.Deal(FirstCustom, "3");
    QCOMPARE(CurrentCode(fixture), FirstCustom);
    for (int row : {model::Row::TurnCount, model::Row::DealCount})
        QCOMPARE(fixture.Game().rules.Get(row), spiderRules.Get(row));
}

void RulesWizardTest::gameWithNothingToChangeStaysOnTheStart() {
    WindowFixture fixture;
    fixture.Deal(Pyramid, "3");
    const std::string pyramid = model::GameName(fixture.Game(), Pyramid);
    int page = -1;
    fixture.Host().SetDialogHandler([&](QDialog& dialog) {
        auto& wizard = dynamic_cast<TfrmWizardRules&>(dialog);
        wizard.NextButton().click();
        page = wizard.CurrentPage();
        wizard.reject();
        return wizard.result();
    });
    fixture.Window().Action("mnuRulesWizard")->trigger();
    QCOMPARE(page, int(TfrmWizardRules::StartPage));
    QVERIFY(WasTold(fixture, "The game " + pyramid + " can't be customized."));
    QVERIFY(!QFile::exists(fixture.DataFolder() + CustomFile));
}

QTEST_MAIN(RulesWizardTest)
#include "rules_wizard_test.moc"
