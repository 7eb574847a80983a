#include "gui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

#include "engine/legal_actions.h"
#include "engine/lifecycle.h"
#include "model/card.h"
#include "model/catalogue.h"
#include "model/game_number.h"
#include "ui/card_fanning.h"
#include "ui/table_view.h"
#include "ui/table_widget.h"

namespace cw::gui::testing {

void SaveScreenshot(QWidget& widget, const QString& name) {
    if (qEnvironmentVariableIsSet("CARDWISE_SCREENSHOTS"))
        widget.grab().save(qEnvironmentVariable("CARDWISE_SCREENSHOTS") + "/" + name);
}

namespace {

// Settings that keep the window plain and the same on every machine.
const std::map<std::string, std::string> BasePreferences{
    {"MainWindowState_Maximized", "N"},
    {"Full_Screen", "N"},
    {"Deal_Animation", "N"},
    {"Redeal_Animation", "N"},
    {"Cards_Animate", "N"},
    {"Tips_StartUp", "N"},
    {"Sounds_Enabled", "N"},
    {"AutoPlay", "N"},
    {"ConfirmQuit", "N"},
    {"ConfirmQuitGame", "N"},
    {"Random_Background", "N"},
    {"Random_Card", "N"},
    {"Random_Deck", "N"},
};

// The sections other than the preferences in a settings file already there: a window opened on a
// reused data folder finds them, as a program started again would.
QByteArray OtherSections(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray kept;
    bool inPreferences = false;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('['))
            inPreferences = line.toLower() == "[preference]";
        if (!inPreferences && !line.isEmpty())
            kept += line + "\r\n";
    }
    return kept;
}

void WriteSettings(const QString& folder, std::map<std::string, std::string> preferences) {
    for (const auto& [key, value] : BasePreferences)
        preferences.emplace(key, value);
    const QString path = folder + "/Cfg.dat";
    QByteArray text = "[Preference]\r\n";
    for (const auto& [key, value] : preferences)
        text += QByteArray::fromStdString(key + "=" + value + "\r\n");
    text += OtherSections(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

WindowFixture::WindowFixture(const std::map<std::string, std::string>& preferences, QSize size,
                             const QString& dataFolder, bool keepSettings)
    : data_(dataFolder.isEmpty() ? folder_.path() + "/data" : dataFolder) {
    const QString& data = data_;
    QDir().mkpath(data);
    qputenv("CARDWISE_DATA_DIR", data.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder_.path() + "/config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (folder_.path() + "/cache").toLocal8Bit());
    if (!keepSettings || !QFile::exists(data + "/Cfg.dat"))
        WriteSettings(data, preferences);
    host_.SetAutomaticAnswers(true);
    auto opened = GameSession::Open(host_);
    if (opened.fatal)
        qFatal("%s", qPrintable(*opened.fatal));
    session_ = std::move(opened.session);
    library_ = std::make_unique<ImageLibrary>();
    window_ = std::make_unique<TfrmMain>(*session_, host_, *library_);
    if (auto error = window_->FormCreate())
        qFatal("%s", qPrintable(*error));
    window_->resize(size);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

WindowFixture::~WindowFixture() {
    window_.reset();
    qunsetenv("CARDWISE_DATA_DIR");
}

void WindowFixture::Deal(int code, const std::string& number) {
    engine::CommandContext& command = session_->Command();
    engine::EndGame(command);
    const auto parsed = model::GameNumber::Parse(number);
    QVERIFY(parsed.has_value());
    model::SetCurrentGameNumber(Game().status, *parsed);
    const std::string name = model::GameName(Game(), code);
    QVERIFY2(!name.empty(), "the game is in the catalogue");
    QVERIFY(engine::ChooseGame(command, code, name, Game().status.Read(model::Status::PlayerName),
                               engine::NumberMode::Keep, false));
    QApplication::processEvents();
}

void WindowFixture::SetCardSize(ui::CardSize size) {
    Game().status.Write(model::Status::CardSize, std::string(1, ui::LetterOf(size)));
    window_->ApplyCardSize();
    window_->RedrawRequested({engine::RedrawKind::Table, {}});
}

QPoint WindowFixture::CardCentre(model::PileRef pile, int index) const {
    const ui::Rect rect = ui::CardRect(ui::ViewOf(session_->Game()), pile, index);
    // A little below the card's top edge, where a spread pile shows the card.
    return QPoint(rect.left + rect.Width() / 2, rect.top + 6);
}

QPoint WindowFixture::TopCardCentre(model::PileRef pile) const {
    const int size = session_->Game().table.piles.Size(pile);
    return CardCentre(pile, std::max(0, size - 1));
}

void WindowFixture::Drag(QPoint from, QPoint to) {
    QWidget* table = &window_->Table();
    QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, from);
    constexpr int Steps = 6;
    for (int i = 1; i <= Steps; ++i) {
        const QPoint at = from + (to - from) * i / Steps;
        QMouseEvent move(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(table, &move);
    }
    QTest::mouseRelease(table, Qt::LeftButton, Qt::NoModifier, to);
    QApplication::processEvents();
}

void WindowFixture::DoubleClick(QPoint at) {
    QWidget* table = &window_->Table();
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

QImage WindowFixture::ScreenImage() {
    return window_->Table().Snapshot();
}

QImage WindowFixture::RedrawnImage() {
    window_->Table().DrawTable();
    return window_->Table().Snapshot();
}

void MakeAMove(WindowFixture& fixture) {
    engine::CommandContext& command = fixture.Session().Command();
    for (int i = 0; i < 2 && command.flags.inProgress; ++i) {
        const auto legal = engine::LegalActions(command);
        QVERIFY(!legal.empty());
        engine::Perform(command, legal.front());
    }
    QApplication::processEvents();
}

void LayOutAlmostWon(WindowFixture& fixture) {
    model::Table& table = fixture.Game().table;
    table.piles.ClearAll();
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = model::Rank::Ace; rank <= model::Rank::King; ++rank)
            if (suit != 0 || rank != model::Rank::King)
                table.AppendCard(model::Foundation(suit), model::CodeOf(suit, rank), true);
    table.AppendCard(model::Tableau(0), model::CodeOf(0, model::Rank::King), true);
    fixture.Window().RedrawRequested({engine::RedrawKind::Table, {}});
    QApplication::processEvents();
}

void WinGameInPlay(WindowFixture& fixture) {
    MakeAMove(fixture);
    LayOutAlmostWon(fixture);
    fixture.DoubleClick(fixture.TopCardCentre(model::Tableau(0)));
    QVERIFY(!fixture.Session().Command().flags.inProgress);
}

void LoseGameInPlay(WindowFixture& fixture) {
    MakeAMove(fixture);
    fixture.Window().Action("mnuQuitGame")->trigger();
    QVERIFY(!fixture.Session().Command().flags.inProgress);
}

std::optional<model::PileRef> TableauAce(const model::GameContext& game) {
    for (int pile = 0; pile < game.table.ActiveCount(model::PileGroup::Tableau); ++pile) {
        const model::CardCode card = game.table.piles.Top(model::Tableau(pile));
        if (model::RankOf(card) == model::Rank::Ace && !game.table.IsFaceDown(card))
            return model::Tableau(pile);
    }
    return std::nullopt;
}

std::string FindDeal(WindowFixture& fixture, int code,
                     const std::function<bool(const model::GameContext&)>& wanted) {
    for (int number = 1; number < 400; ++number) {
        fixture.Deal(code, std::to_string(number));
        if (wanted(fixture.Game()))
            return std::to_string(number);
    }
    return {};
}

} // namespace cw::gui::testing
