// One spin tick of the table, painted, with the history window closed and
// open. Every tick of a spin counts, the ending one included (that is where
// the history takes a result); starting the next spin is not timed.
//
//   orvalle_gui_spin_tick   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

#include "app/Application.h"
#include "app/Main.h"
#include "history/History.h"
#include "history/HistoryWindow.h"

namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void spinTick(benchmark::State& state)
{
    const bool historyOpen = state.range(0) != 0;
    TfrmMain form;
    form.showCentred();
    // Ticks come from the loop, not from the timer.
    form.Timer2->setInterval(std::chrono::hours(1));
    if (historyOpen)
        form.Act_History->trigger();
    settle();
    form.Act_Start->trigger();
    settle();
    for (auto _ : state) {
        form.Timer2Timer();
        settle();
        if (!form.Timer2->isActive()) {
            state.PauseTiming();
            form.Act_Start->trigger();
            settle();
            state.ResumeTiming();
        }
    }
    state.counters["results"] = form.History->record().tally().spins;
    if (historyOpen && !(form.History->window() && form.History->window()->isVisible()))
        state.SkipWithError("the history window did not stay open");
}

BENCHMARK(spinTick)
    ->ArgName("history_open")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
