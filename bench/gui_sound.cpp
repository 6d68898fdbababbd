// What a sound costs the step that asks for it, on whatever audio this
// machine has (none, on a headless one):
//   soundOff     a slot with the sound switched off
//   firstSound   the first sound of a run: the audio thread is started and
//                the cue posted to it; "backend_ms" is what the audio
//                thread then spends making the cue and opening the device,
//                which no step waits for ("first_backend_ms" the first
//                time in the process, when Qt Multimedia sets itself up)
//   laterSound   any later sound: the cue is posted
//
//   orvalle_gui_sound   (the choices it switches are kept in a folder of
//                        its own, not the desktop's)

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Application.h"
#include "sound/Sounds.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

void soundOff(benchmark::State& state)
{
    sound::Sounds s;
    s.setEnabled(false);
    for (auto _ : state)
        s.chipPlaced();
}

double firstBackend = -1;

void firstSound(benchmark::State& state)
{
    double backend = 0;
    for (auto _ : state) {
        sound::Sounds s;
        s.setEnabled(true);
        const Clock::time_point t0 = Clock::now();
        s.chipPlaced();
        const Clock::time_point t1 = Clock::now();
        s.settle();
        const double b = seconds(t1, Clock::now());
        if (firstBackend < 0)
            firstBackend = b;
        backend += b;
        state.SetIterationTime(seconds(t0, t1));
    }
    state.counters["backend_ms"] = benchmark::Counter(backend * 1000, benchmark::Counter::kAvgIterations);
    state.counters["first_backend_ms"] = firstBackend * 1000;
}

void laterSound(benchmark::State& state)
{
    sound::Sounds s;
    s.setEnabled(true);
    s.chipPlaced();
    s.settle();
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        s.chipPlaced();
        const Clock::time_point t1 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
        // One at a time, as a player's clicks come.
        state.PauseTiming();
        s.settle();
        state.ResumeTiming();
    }
    const sound::Sounds::Tally t = s.settle();
    state.counters["played"] = t.played;
    state.counters["silent"] = t.silent;
}

BENCHMARK(soundOff)->Unit(benchmark::kNanosecond);
BENCHMARK(firstSound)->UseManualTime()->Iterations(15)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(laterSound)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    app::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
