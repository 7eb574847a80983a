// The frame time of the card animations in a 1280x800 window, as a player's table draws them: one
// frame is the next step of the cards in flight and the repaint of what they uncovered and cover.
// A card flight (a card from the stock to the far tableau pile) and the opening deal of Klondike.
// Runs off screen unless QT_QPA_PLATFORM says otherwise. At 60 frames a second a frame has 16 ms;
// the aim is under 8 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "bench_program.h"
#include "ui/card_fanning.h"
#include "ui/card_flights.h"
#include "ui/card_images.h"
#include "ui/table_view.h"
#include "ui/table_widget.h"

namespace {

using cw::bench::Program;

constexpr int Klondike = 0;

// One frame per iteration; a new flight starts (untimed) whenever the last one has landed.
void RunFrames(benchmark::State& state, Program& program, const std::function<void()>& start) {
    cw::gui::TableWidget& table = program.window->Table();
    cw::gui::CardFlights& flights = table.Flights();
    int frames = 0;
    for (auto _ : state) {
        if (!flights.Running()) {
            state.PauseTiming();
            start();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        flights.Advance();
        QCoreApplication::processEvents();
        ++frames;
    }
    state.counters["frames"] = frames;
}

void CardFlight(benchmark::State& state, Program& program) {
    program.Deal(Klondike, "1");
    cw::gui::TableWidget& table = program.window->Table();
    const QPixmap picture = program.window->Images().Face(1);
    RunFrames(state, program, [&] {
        const cw::model::GameContext& game = program.session->Game();
        const cw::ui::TableView view = cw::ui::ViewOf(game);
        const cw::ui::Rect from = cw::ui::CardRect(view, cw::model::Stock(), 0);
        const cw::ui::Rect to = cw::ui::CardRect(view, cw::model::Tableau(6), 7);
        table.Flights().Add(1, picture, {from.left, from.top}, {to.left, to.top}, cw::model::Tableau(6), {});
    });
}

void DealAnimation(benchmark::State& state, Program& program) {
    program.Deal(Klondike, "1");
    cw::model::GameContext& game = program.session->Game();
    game.status.Write(cw::model::Status::DealAnimation, "Y");
    RunFrames(state, program, [&] {
        program.window->Table().DrawTable();
        program.window->Table().AnimateDeal();
    });
    game.status.Write(cw::model::Status::DealAnimation, "N");
}

} // namespace

int main(int argc, char** argv) {
    cw::bench::BenchFolder folder({{"Cards_Animate", "Y"}, {"Speed_Move_Card", "10"}});
    QApplication application(argc, argv);
    Program program;
    program.OpenWindow(QSize(1280, 800));

    benchmark::RegisterBenchmark("Animation/CardFlightFrame", [&program](benchmark::State& state) {
        CardFlight(state, program);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Animation/DealFrame", [&program](benchmark::State& state) {
        DealAnimation(state, program);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
