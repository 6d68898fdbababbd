// Start-up bench: time from main() to the first painted frame and peak
// memory, for the game's window and for a bare QMainWindow of the same
// size. Each measurement runs in a fresh process; medians are reported.
//
//   orvalle_window_startup            15 runs of each, medians and ratios
//   orvalle_window_startup game|bare  one run, prints "ms kB"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#include "app/Application.h"
#include "app/Main.h"

namespace {

std::chrono::steady_clock::time_point g_start;

// Records the moment the window's first paint pass is done.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The rest of this paint pass runs before the queued call.
            QTimer::singleShot(0, [] {
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

int runOnce(int argc, char** argv, bool game)
{
    app::Application application(argc, argv);
    FirstPaint probe;
    if (game) {
        auto* w = new TfrmMain;
        w->installEventFilter(&probe);
        w->showCentred();
    } else {
        auto* w = new QMainWindow;
        w->resize(727, 568);
        w->installEventFilter(&probe);
        w->show();
    }
    return application.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    g_start = std::chrono::steady_clock::now();
    if (argc > 1 && (std::strcmp(argv[1], "game") == 0 || std::strcmp(argv[1], "bare") == 0))
        return runOnce(argc, argv, std::strcmp(argv[1], "game") == 0);

    QCoreApplication driver(argc, argv);
    const int runs = 15;
    double result[2][2];
    const char* modes[2] = {"bare", "game"};
    for (int m = 0; m < 2; ++m) {
        std::vector<double> ms, kb;
        for (int i = 0; i < runs; ++i) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(modes[m])});
            p.waitForFinished(30000);
            const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
            if (parts.size() != 2) {
                std::fprintf(stderr, "run failed: %s\n", p.readAllStandardError().constData());
                return 1;
            }
            ms.push_back(parts[0].toDouble());
            kb.push_back(parts[1].toDouble());
        }
        result[m][0] = median(ms);
        result[m][1] = median(kb);
        std::printf("%-5s first frame %7.1f ms   peak RSS %7.1f MB   (median of %d)\n", modes[m], result[m][0],
                    result[m][1] / 1024.0, runs);
    }
    std::printf("ratio game/bare: time %.2fx, memory %.2fx\n", result[1][0] / result[0][0],
                result[1][1] / result[0][1]);
    return 0;
}
