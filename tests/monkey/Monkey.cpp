#include "monkey/Monkey.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace monkey {
namespace {

// The replay line of the event that runs, kept ready for a crash or a hang
// where nothing else can be trusted to print it.
char g_replay[512] = "";

extern "C" void onFatalSignal(int sig)
{
    const ssize_t ignored = write(STDERR_FILENO, g_replay, std::strlen(g_replay));
    (void)ignored;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void setReplay(std::uint64_t seed, long event, const QString& kind, const char* what)
{
    std::snprintf(g_replay, sizeof g_replay, "\nmonkey: %s at seed %llu event %ld (%s); replay with %s\n", what,
                  static_cast<unsigned long long>(seed), event, kind.toUtf8().constData(),
                  replayHint(seed, event + 1).toUtf8().constData());
}

// Aborts with the replay line when one event takes far longer than any
// event should: a handler that never returns, or a nested loop nobody ends.
class Watchdog {
public:
    Watchdog()
        : thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    void tick() { ++ticks_; }

private:
    void watch()
    {
        using namespace std::chrono_literals;
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock lock(m_);
        while (!cv_.wait_for(lock, 1s, [this] { return stop_; })) {
            const long now = ticks_;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > 120s) {
                std::strncat(g_replay, "monkey: the event did not return within 120 s\n",
                             sizeof g_replay - std::strlen(g_replay) - 1);
                onFatalSignal(SIGABRT);
            }
        }
    }

    std::atomic<long> ticks_{0};
    std::mutex m_;
    std::condition_variable cv_;
    bool stop_ = false;
    std::thread thread_;
};

// Answers the "are you there" question: a posted event comes back only
// when the event loop still runs.
class Ping : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        answered = true;
        return true;
    }
    bool answered = false;
};

QWindow* windowOf(QWidget* w, QPoint& at)
{
    QWidget* top = w->window();
    at = w->mapTo(top, at);
    return top->windowHandle();
}

} // namespace

QString Failure::text() const
{
    return QStringLiteral("monkey: %1 after event %2 (%3) of seed %4; replay with %5")
        .arg(what)
        .arg(event)
        .arg(kind)
        .arg(seed)
        .arg(replayHint(seed, event + 1));
}

namespace {
QString g_replayTest = QStringLiteral("Monkey.Run");
}

void setReplayTest(const QString& test)
{
    g_replayTest = test;
}

QString replayHint(std::uint64_t seed, long events)
{
    return QStringLiteral("ORVALLE_MONKEY_SEED=%1 ORVALLE_MONKEY_EVENTS=%2 orvalle_monkey --gtest_filter=%3")
        .arg(seed)
        .arg(events)
        .arg(g_replayTest);
}

Monkey::Monkey(std::uint64_t seed)
    : seed_(seed)
    , rng_(seed)
{
}

Monkey::~Monkey() = default;

void Monkey::teach(EventKind kind)
{
    kinds_.push_back(std::move(kind));
}

void Monkey::teach(Check check)
{
    checks_.push_back(std::move(check));
}

const EventKind* Monkey::choose()
{
    // One draw over the weights of the kinds that can run now; the order
    // of the table and the seed decide everything.
    int total = 0;
    for (const EventKind& k : kinds_)
        if (k.ready())
            total += k.weight;
    if (total == 0)
        return nullptr;
    int r = rng_.below(total);
    for (const EventKind& k : kinds_) {
        if (!k.ready())
            continue;
        if (r < k.weight)
            return &k;
        r -= k.weight;
    }
    return nullptr;
}

std::vector<Failure> Monkey::run(long count, bool log)
{
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(sig, onFatalSignal);
    Watchdog watchdog;

    // A modal window that does not go through the message seam would wait
    // for a person; it is a fault, and it is closed so the run goes on.
    QTimer modalGuard;
    modalGuard.setInterval(100);
    QObject::connect(&modalGuard, &QTimer::timeout, [this] {
        // A menu that waits in a loop of its own (a scroll bar's context
        // menu does) is answered with Escape: the event that opened it
        // cannot return before it closes.
        if (QThread::currentThread()->loopLevel() > 0)
            if (QWidget* popup = QApplication::activePopupWidget()) {
                QTest::keyClick(popup, Qt::Key_Escape);
                return;
            }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            fail(QStringLiteral("a modal window \"%1\" waits for the user").arg(modal->windowTitle()));
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        }
    });
    modalGuard.start();

    std::vector<Failure> failures;
    // The events before a failure, told with it: a run that waits on the
    // clock somewhere may not replay event for event.
    constexpr std::size_t kRecent = 60;
    std::deque<QString> recent;
    Ping ping;
    QElapsedTimer clock;
    clock.start();
    for (event_ = 0; event_ < count; ++event_) {
        watchdog.tick();
        const EventKind* kind = choose();
        if (!kind) {
            failures.push_back({seed_, event_, QStringLiteral("-"), QStringLiteral("no event kind can run")});
            break;
        }
        setReplay(seed_, event_, kind->name, "crash");
        for (const auto& fn : before_)
            fn();
        if (log) {
            std::fprintf(stderr, "%6ld %s ", event_, kind->name.toUtf8().constData());
            std::fflush(stderr);
        }
        const QString note = kind->run();
        if (log)
            std::fprintf(stderr, "%s\n", note.toUtf8().constData());
        ++counts_[kind->name];
        recent.push_back(QStringLiteral("%1 %2 %3").arg(event_, 6).arg(kind->name, note));
        if (recent.size() > kRecent)
            recent.pop_front();

        QCoreApplication::postEvent(&ping, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QStringList wrong = pending_;
        pending_.clear();
        if (!ping.answered)
            wrong << QStringLiteral("the event loop did not answer");
        ping.answered = false;
        for (const Check& c : checks_)
            for (const QString& w : c.verify())
                wrong << c.name + QStringLiteral(": ") + w;
        if (!wrong.isEmpty()) {
            if (!log) {
                std::fprintf(stderr, "monkey: the events before the failure:\n");
                for (const QString& e : recent)
                    std::fprintf(stderr, "%s\n", e.toUtf8().constData());
            }
            for (const QString& w : wrong)
                failures.push_back({seed_, event_, kind->name + QLatin1Char(' ') + note, w});
            ++event_;
            break;
        }
    }
    seconds_ = clock.nsecsElapsed() / 1e9;
    g_replay[0] = '\0';
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(sig, SIG_DFL);
    return failures;
}

// ---- user input ---------------------------------------------------------------

namespace {

constexpr char kListOpenedAt[] = "monkeyListOpenedAt";

// A press that opens a selector's list is remembered where it happened.
void noteListOpened(QWidget* before, QPoint global)
{
    QWidget* now = QApplication::activePopupWidget();
    if (now && now != before)
        if (QComboBox* box = Monkey::comboOf(now))
            box->setProperty(kListOpenedAt, global);
}

} // namespace

QComboBox* Monkey::comboOf(QWidget* popup)
{
    // The list of a selector opens in a frame of its own whose parent is
    // the selector.
    for (QObject* o = popup; o; o = o->parent())
        if (auto* c = qobject_cast<QComboBox*>(o))
            return c;
    return nullptr;
}

bool Monkey::listTakesClickAt(QComboBox* box, QPoint global)
{
    const QVariant opened = box->property(kListOpenedAt);
    if (!opened.isValid())
        return true;
    if ((global - opened.toPoint()).manhattanLength() <= 9)
        return false;
    // The click's move over the list, far enough, ends the wait.
    box->setProperty(kListOpenedAt, QVariant());
    return true;
}

void Monkey::click(QWidget* w, QPoint at, Qt::MouseButton button)
{
    const QPoint global = w->mapToGlobal(at);
    QWindow* win = windowOf(w, at);
    QWidget* before = QApplication::activePopupWidget();
    QTest::mouseClick(win, button, Qt::NoModifier, at);
    noteListOpened(before, global);
}

void Monkey::doubleClick(QWidget* w, QPoint at)
{
    const QPoint global = w->mapToGlobal(at);
    QWindow* win = windowOf(w, at);
    QWidget* before = QApplication::activePopupWidget();
    // Two clicks in quick succession: the window system makes the second
    // press a double click.
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, at);
    noteListOpened(before, global);
}

void Monkey::hover(QWidget* w, QPoint at)
{
    QWindow* win = windowOf(w, at);
    QTest::mouseMove(win, at);
}

void Monkey::wheel(QWidget* w, QPoint at, int steps)
{
    // Wheel events go to the widget under the pointer and travel up to
    // whoever takes them, as QApplication does with a window system's.
    QWidget* top = w->window();
    const QPoint inTop = w->mapTo(top, at);
    QWidget* target = top->childAt(inTop);
    if (!target)
        target = top;
    const QPoint local = target->mapFrom(top, inTop);
    QWheelEvent e(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

QPoint Monkey::somewhere(const QWidget* w)
{
    return {rng_.below(qMax(1, w->width())), rng_.below(qMax(1, w->height()))};
}

} // namespace monkey
