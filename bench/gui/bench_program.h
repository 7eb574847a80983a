#pragma once

#include <QByteArray>
#include <QSize>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "ui/game_session.h"
#include "ui/image_library.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace cw::bench {

// A data folder of the benchmark's own holding a plain window's settings with `preferences` over
// them, and the off-screen platform unless QT_QPA_PLATFORM names another. Made before the
// QApplication.
class BenchFolder {
public:
    explicit BenchFolder(const std::map<std::string, std::string>& preferences = {});

private:
    QTemporaryDir folder_;
};

// The program as main() opens it, message boxes answered at once; the main window once opened.
struct Program {
    Program();

    // Shows the main window at `size` off screen and lets it draw.
    void OpenWindow(QSize size);
    // Deals game number `number` of game kind `code` in the window and lets it draw.
    void Deal(int code, const std::string& number);

    gui::QtHost host;
    std::unique_ptr<gui::GameSession> session;
    gui::ImageLibrary library;
    std::unique_ptr<gui::TfrmMain> window;
};

// A memory line of /proc/self/status ("VmHWM", the peak; "VmRSS", now) in megabytes.
double StatusMegabytes(const QByteArray& name);

// Lets the window's events run for so many milliseconds.
void RunEvents(int milliseconds);

} // namespace cw::bench
