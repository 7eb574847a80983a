// Opening "Open a game" with the whole catalogue, as a player sees it: the lists, the groups tree
// and the preview of the selected game drawn. Runs off screen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_program.h"
#include "dialogs/open_game_dialog.h"
#include "ui/card_images.h"

namespace {

using cw::bench::Program;

void OpenChooser(benchmark::State& state, Program& program, cw::catalog::ChooserView view) {
    cw::gui::CardImages images(program.library);
    images.Apply({}, 1.0);
    program.session->WriteSetting("Preference", "Game_TreeType", std::to_string(static_cast<int>(view)));
    for (auto _ : state) {
        cw::gui::TfrmOpenGame chooser(*program.session, program.host, program.library, images.Look(), {},
                                      nullptr);
        chooser.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(chooser.SelectedCode());
    }
}

} // namespace

int main(int argc, char** argv) {
    cw::bench::BenchFolder folder;
    QApplication application(argc, argv);
    Program program;
    if (auto error = program.library.Open(
            QString::fromStdString((program.session->Game().folders.program / "SOL.rcc").string())))
        qFatal("%s", qPrintable(*error));

    for (const auto& [name, view] : {std::pair{"OpenChooser/AllGames", cw::catalog::ChooserView::AllGames},
                                     std::pair{"OpenChooser/Groups", cw::catalog::ChooserView::Groups}})
        benchmark::RegisterBenchmark(name, [&program, view = view](benchmark::State& state) {
            OpenChooser(state, program, view);
        })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
