// The wheel's drawing and animation:
//   paintFrame     one frame of a spin painted at 600 x 600 logical pixels,
//                  at device pixel ratios 1 and 2 (the budget is 4 ms of a
//                  16.7 ms frame)
//   firstFrame     the same after a resize, with the parts drawn ahead made
//                  again
//   wholeSpin      a three-second spin in a shown window with the real frame
//                  timer: the process's CPU time for the whole spin and the
//                  frames painted, then the CPU time of three seconds at rest
//
//   orvalle_gui_wheel   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/Application.h"
#include "wheel/Motion.h"
#include "wheel/WheelPainter.h"
#include "wheel/WheelView.h"

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// A pose from the middle of a spin: the ball on the track, the wheel
// turned off any right angle.
wheel::Pose midSpin(int frame)
{
    wheel::Pose p;
    p.wheel = 17.3 + 1.9 * frame;
    p.ball = 201.7 - 9.5 * frame;
    p.ballRadius = wheel::ring::kBallTrack;
    p.ballShown = true;
    return p;
}

QImage canvas(qreal ratio)
{
    QImage img(QSize(600, 600) * ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::darkGreen);
    return img;
}

void paintFrame(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0));
    const wheel::Geometry geometry(state.range(1) ? rules::Wheel::European : rules::Wheel::American);
    QImage img = canvas(ratio);
    wheel::WheelPainter painter;
    int frame = 0;
    {
        QPainter p(&img);
        painter.paint(p, QRectF(0, 0, 600, 600), geometry, midSpin(frame), -1);
    }
    for (auto _ : state) {
        QPainter p(&img);
        p.fillRect(QRectF(0, 0, 600, 600), QColor(10, 82, 36));
        painter.paint(p, QRectF(0, 0, 600, 600), geometry, midSpin(++frame), -1);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

void firstFrame(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0));
    const wheel::Geometry geometry(rules::Wheel::American);
    QImage img = canvas(ratio);
    wheel::WheelPainter painter;
    for (auto _ : state) {
        painter.forget();
        QPainter p(&img);
        painter.paint(p, QRectF(0, 0, 600, 600), geometry, midSpin(0), 5);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void wholeSpin(benchmark::State& state)
{
    // The view alone as a window: the window's kept settings stay untouched.
    wheel::WheelView view;
    view.resize(600, 600);
    view.show();
    PaintCounter counter;
    view.installEventFilter(&counter);
    wait(200);
    double spinCpu = 0, restCpu = 0;
    int frames = 0;
    const char* pockets[] = {"17", "00", "2", "0"};
    int k = 0;
    for (auto _ : state) {
        counter.paints = 0;
        const double c0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        view.startSpin(QString::fromLatin1(pockets[k % 4]), 3000);
        while (view.animating())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view.endSpin(QString::fromLatin1(pockets[k++ % 4]));
        QCoreApplication::processEvents();
        const double c1 = cpuSeconds();
        state.SetIterationTime(wall.elapsed() / 1000.0);
        spinCpu += c1 - c0;
        frames += counter.paints;
        wait(3000);
        restCpu += cpuSeconds() - c1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["spin_cpu_ms"] = spinCpu / n * 1000;
    state.counters["frames"] = frames / n;
    state.counters["rest_3s_cpu_ms"] = restCpu / n * 1000;
    state.counters["rest_timer"] = view.animating() ? 1 : 0;
}

BENCHMARK(paintFrame)
    ->ArgNames({"ratio", "european"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(firstFrame)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(wholeSpin)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
