// One spin tick of the table with the history window closed and open: the
// tick's handler and the table's repaint, timed apart for the animated
// ticks and the tick that ends the spin (where the history takes a result).
// The history window follows afterwards, at the next turn of the event
// loop; that cost is reported per spin as "follow_us".
//
//   orvalle_gui_spin_tick   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include <QTemporaryDir>
#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

#include "app/Application.h"
#include "app/Main.h"
#include "journal/Journal.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "support/TableControls.h"

namespace {

using Clock = std::chrono::steady_clock;

void drain()
{
    QCoreApplication::processEvents();
}

void spinTick(benchmark::State& state)
{
    const bool timeEnding = state.range(0) != 0;
    const bool historyOpen = state.range(1) != 0;
    TfrmMain form;
    form.showCentred();
    const TableControls ui(form);
    // Ticks come from the loop, not from the timer.
    ui.Timer2->setInterval(std::chrono::hours(1));
    if (historyOpen)
        ui.Act_History->trigger();
    drain();
    double followSeconds = 0;
    for (auto _ : state) {
        ui.Act_Start->trigger();
        drain();
        double seconds = 0;
        int timed = 0;
        while (ui.Timer2->isActive()) {
            const Clock::time_point t0 = Clock::now();
            form.Timer2Timer();
            // The table's repaint is a posted update request.
            QCoreApplication::sendPostedEvents();
            const Clock::time_point t1 = Clock::now();
            const bool ended = !ui.Timer2->isActive();
            if (ended == timeEnding) {
                seconds += std::chrono::duration<double>(t1 - t0).count();
                ++timed;
            }
            drain();
            if (ended)
                followSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
        }
        state.SetIterationTime(timed ? seconds / timed : 0.0);
    }
    state.counters["follow_us"] = benchmark::Counter(followSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["results"] = ui.History->record().tally().spins;
    if (historyOpen && !(ui.History->window() && ui.History->window()->isVisible()))
        state.SkipWithError("the history window did not stay open");
}

BENCHMARK(spinTick)
    ->ArgNames({"ending", "history_open"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    // The table's journal in a folder of this run, not the user's own.
    QTemporaryDir journalDir;
    journal::setLocation(journalDir.filePath(QStringLiteral("journal.sqlite")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
