#include "bench_program.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "engine/lifecycle.h"
#include "model/catalogue.h"
#include "model/game_number.h"

namespace cw::bench {

namespace {

// The same window on every machine: nothing that moves, plays, asks or picks at random by itself.
const std::map<std::string, std::string> PlainPreferences{
    {"MainWindowState_Maximized", "N"},
    {"Full_Screen", "N"},
    {"Cards_Animate", "N"},
    {"Deal_Animation", "N"},
    {"Sounds_Enabled", "N"},
    {"AutoPlay", "N"},
    {"Tips_StartUp", "N"},
    {"Random_Background", "N"},
    {"Random_Card", "N"},
    {"Random_Deck", "N"},
};

} // namespace

BenchFolder::BenchFolder(const std::map<std::string, std::string>& preferences) {
    qputenv("CARDWISE_DATA_DIR", folder_.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::map<std::string, std::string> all = preferences;
    all.insert(PlainPreferences.begin(), PlainPreferences.end());
    QByteArray text = "[Preference]\r\n";
    for (const auto& [key, value] : all)
        text += QByteArray::fromStdString(key + "=" + value + "\r\n");
    QFile file(folder_.path() + "/Cfg.dat");
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write the settings");
}

Program::Program() {
    host.SetAutomaticAnswers(true);
    auto opened = gui::GameSession::Open(host);
    if (opened.fatal)
        qFatal("%s", qPrintable(*opened.fatal));
    session = std::move(opened.session);
}

void Program::OpenWindow(QSize size) {
    window = std::make_unique<gui::TfrmMain>(*session, host, library);
    if (auto error = window->FormCreate())
        qFatal("%s", qPrintable(*error));
    window->resize(size);
    window->show();
    QCoreApplication::processEvents();
}

void Program::Deal(int code, const std::string& number) {
    engine::CommandContext& command = session->Command();
    model::GameContext& game = session->Game();
    engine::EndGame(command);
    const auto parsed = model::GameNumber::Parse(number);
    if (!parsed)
        qFatal("not a game number: %s", number.c_str());
    model::SetCurrentGameNumber(game.status, *parsed);
    if (!engine::ChooseGame(command, code, model::GameName(game, code),
                            game.status.Read(model::Status::PlayerName), engine::NumberMode::Keep, false))
        qFatal("cannot deal game %d number %s", code, number.c_str());
    QCoreApplication::processEvents();
}

double StatusMegabytes(const QByteArray& name) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ":"))
            return line.mid(name.size() + 1).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

void RunEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace cw::bench
