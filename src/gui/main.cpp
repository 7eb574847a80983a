#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "catalog/game_lookup.h"
#include "catalog/launch_options.h"
#include "session/requested_game.h"
#include "ui/game_session.h"
#include "ui/image_library.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/table_widget.h"

namespace {

constexpr const char* ProductName = "Cardwise 2003";

// The splash: the product name over a fan of card backs, drawn from the picture library when it
// can be read.
QPixmap SplashPicture(const cw::gui::ImageLibrary& library) {
    QPixmap picture(420, 240);
    picture.fill(QColor(16, 80, 40));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    library.Render("B500", painter, QRectF(0, 0, 420, 240));
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(110 + i * 10, 170);
        painter.rotate(-24 + i * 12);
        library.Render(QString("DB%1").arg(i + 9, 3, 10, QChar('0')), painter, QRectF(-28, -100, 57, 77));
        painter.restore();
    }
    QFont font("DejaVu Sans", 22, QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(248, 220, 138));
    painter.drawText(QRect(200, 70, 210, 60), Qt::AlignCenter, ProductName);
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(200, 125, 210, 30), Qt::AlignCenter, "384 games of patience");
    return picture;
}

std::vector<std::string_view> Arguments(int argc, char** argv) {
    return std::vector<std::string_view>(argv + 1, argv + argc);
}

int RefuseArguments(const std::string& message, std::string_view hint = "cardwise --help lists the options") {
    std::cerr << "cardwise: " << message << "\n(" << hint << ")\n";
    return 2;
}

// Help, version and mistakes in our own options answer before Qt starts, so that they need no
// display.
std::optional<int> AnswerBeforeWindow(int argc, char** argv) {
    const auto request =
        cw::catalog::ParseLaunchArguments(Arguments(argc, argv), cw::catalog::ForeignOptions::PassOver);
    if (!request)
        return RefuseArguments(request.Failure().message);
    switch (request->action) {
    case cw::catalog::LaunchRequest::Action::Start:
        return std::nullopt;
    case cw::catalog::LaunchRequest::Action::Help:
        std::cout << cw::catalog::LaunchHelpText();
        return 0;
    case cw::catalog::LaunchRequest::Action::Version:
        std::cout << "cardwise " << CW_PROJECT_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    if (const auto answered = AnswerBeforeWindow(argc, argv))
        return *answered;
    QApplication app(argc, argv); // takes Qt's own options out of argv
    const auto request = cw::catalog::ParseLaunchArguments(Arguments(argc, argv));
    if (!request)
        return RefuseArguments(request.Failure().message);
    QApplication::setApplicationName(ProductName);
    QGuiApplication::setDesktopFileName(CW_APP_ID);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    cw::gui::QtHost host;
    auto opened = cw::gui::GameSession::Open(host);
    if (opened.fatal) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(nullptr, ProductName, *opened.fatal);
        return 1;
    }
    std::optional<cw::session::RequestedGame> requestedGame;
    if (request->game) {
        const auto code = cw::catalog::LookUpGame(opened.session->Game(), *request->game);
        if (!code) {
            QApplication::restoreOverrideCursor();
            return RefuseArguments(code.Failure().message, "cardwise-cli games lists every game");
        }
        requestedGame = cw::session::RequestedGame{*code, request->number};
    }
    for (const QString& notice : opened.notices)
        QMessageBox::information(nullptr, ProductName, notice);

    cw::gui::ImageLibrary library;
    cw::gui::TfrmMain window(*opened.session, host, library);
    if (auto error = window.FormCreate()) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(nullptr, ProductName, *error);
        return 1;
    }
    if (requestedGame)
        window.SetRequestedGame(*requestedGame);
    QSplashScreen splash(SplashPicture(library));
    const bool measuring = qEnvironmentVariableIsSet("CARDWISE_MEASURE_START");
    splash.show();
    QApplication::processEvents();
    window.RestorePlacement();
    window.show();
    splash.finish(&window);
    QApplication::restoreOverrideCursor();
    if (measuring) {
        // For the start-up benchmark: the time until the dealt game is first on the screen (the deal
        // and the pause before autoplay that follow are not start-up), then leave once it has begun.
        QObject::connect(
            &window.Table(), &cw::gui::TableWidget::gamePainted, &window,
            [&started] {
                std::printf("first-table-ms %lld\n", static_cast<long long>(started.elapsed()));
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
    }
    QTimer::singleShot(0, &window, [&] {
        window.FirstActivation();
        if (measuring) {
            window.Table().repaint();
            QTimer::singleShot(0, &app, &QApplication::quit);
        }
    });
    return QApplication::exec();
}
