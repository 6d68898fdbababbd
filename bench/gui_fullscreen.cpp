// A whole repaint of the table fitted to a full screen, 1920 × 1080 and
// 3840 × 2160, against a bare widget filling the same area (its background
// and nothing else), each rendered whole into a frame of the screen's
// size: what drawing the table at the screen's size costs
// beyond covering that many pixels. Offscreen, as the other window benches.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "app/Application.h"
#include "app/Main.h"

namespace {

QSize screenOf(const benchmark::State& state)
{
    return state.range(0) == 2160 ? QSize(3840, 2160) : QSize(1920, 1080);
}

void table(benchmark::State& state)
{
    TfrmMain form;
    form.findChild<QAction*>(QStringLiteral("Act_FitWindow"))->trigger();
    form.show();
    form.resize(screenOf(state));
    QCoreApplication::processEvents();
    QImage frame(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        form.render(&frame);
    state.counters["scale"] = static_cast<double>(form.centralWidget()->height()) / 548;
}

void bare(benchmark::State& state)
{
    QWidget w;
    w.setAutoFillBackground(true);
    w.show();
    w.resize(screenOf(state));
    QCoreApplication::processEvents();
    QImage frame(w.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        w.render(&frame);
}

BENCHMARK(table)->ArgName("screen")->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);
BENCHMARK(bare)->ArgName("screen")->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);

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
