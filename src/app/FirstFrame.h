#pragma once
// A probe for the whole-process start-up bench (bench/startup_process.cpp):
// with ORVALLE_FIRST_FRAME set, the program prints "frame" once its window
// finished its first paint pass, after the CPU time it took to get there
// ("cpu MS") and, when the variable says "maps", the shared libraries it
// has mapped by then; and quits. Unset, it does nothing.
// Header-only on Qt Widgets, so the bare window the bench compares with
// carries the very same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace app {

class FirstFrameProbe : public QObject {
public:
    // Watches `window` when the bench asked for it.
    static void watch(QWidget* window)
    {
        const char* mode = std::getenv("ORVALLE_FIRST_FRAME");
        if (!mode || !*mode)
            return;
        auto* probe = new FirstFrameProbe(window, mode[0] == 'm');
        window->installEventFilter(probe);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || seen_)
            return false;
        seen_ = true;
        // The rest of this paint pass runs before the queued call.
        QTimer::singleShot(0, this, [this] {
            if (maps_)
                printMaps();
            // CPU time of every thread so far: the start alone, without
            // the tear-down that follows.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("cpu %.3f\n", (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                                           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
            std::printf("frame\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    FirstFrameProbe(QObject* parent, bool maps)
        : QObject(parent)
        , maps_(maps)
    {
    }

    static void printMaps()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return;
        QSet<QByteArray> seen;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const int at = line.indexOf('/');
            if (at < 0 || !line.contains(".so"))
                continue;
            const QByteArray path = line.mid(at);
            if (!seen.contains(path)) {
                seen.insert(path);
                std::printf("lib %s\n", path.constData());
            }
        }
    }

    bool maps_;
    bool seen_ = false;
};

} // namespace app
