#pragma once
// A seeded stream of random user events over the program's windows, with
// checks after every event. The monkey knows nothing of the table itself:
// each window teaches it event kinds (what a user may do there, and how
// often) and checks (what must hold afterwards). A run is a pure function
// of its seed, so a failure names the seed and the event number, and the
// same seed with that many events replays it exactly.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

class QComboBox;
class QWidget;

namespace monkey {

class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : gen_(seed)
    {
    }
    // 0 <= result < n; n > 0.
    int below(int n) { return static_cast<int>(gen_() % static_cast<std::uint64_t>(n)); }
    bool percent(int p) { return below(100) < p; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; }

private:
    std::mt19937_64 gen_;
};

// One thing a user may do. ready() says whether it can be done now (its
// window is shown, there is something to click); run() does it and says
// in a few words what it did, for the replay log.
struct EventKind {
    QString name;
    int weight = 1;
    std::function<bool()> ready;
    std::function<QString()> run;
};

// Something that must hold after every event: returns what is wrong, or
// an empty list.
struct Check {
    QString name;
    std::function<QStringList()> verify;
};

struct Failure {
    std::uint64_t seed = 0;
    long event = -1;  // 0-based number of the event after which it was found
    QString kind;
    QString what;
    QString text() const;
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();

    Rng& rng() { return rng_; }
    std::uint64_t seed() const { return seed_; }
    long event() const { return event_; }

    void teach(EventKind kind);
    void teach(Check check);
    // Runs before every event, for observers that keep snapshots.
    void beforeEach(std::function<void()> fn) { before_.push_back(std::move(fn)); }

    // Records a fault seen in the middle of an event (by a hook); the run
    // stops after the event.
    void fail(const QString& what) { pending_ << what; }

    // Runs events 0..count-1, stopping at the first failure. With log set,
    // every event is printed before it runs.
    std::vector<Failure> run(long count, bool log = false);

    // What ran, by kind, and the time it took.
    const std::map<QString, long>& counts() const { return counts_; }
    double seconds() const { return seconds_; }

    // ---- user input, delivered as the window system would ---------------
    // A click (or other button) at a point of a widget, routed through its
    // top-level window to whatever lies there.
    static void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    static void doubleClick(QWidget* w, QPoint at);
    static void hover(QWidget* w, QPoint at);
    static void wheel(QWidget* w, QPoint at, int steps);
    // Qt's selector list takes no row from a click until the pointer has
    // moved more than 9 px away from the press that opened the list; it
    // remembers that press across closing and opening the list again.
    // Whether a click at a global point on an open list of `box` picks its
    // row, and what such a click does to that memory.
    static bool listTakesClickAt(QComboBox* box, QPoint global);
    // The selector a popup list belongs to, or null.
    static QComboBox* comboOf(QWidget* popup);
    // A random point inside a widget.
    QPoint somewhere(const QWidget* w);

private:
    const EventKind* choose();

    std::uint64_t seed_;
    Rng rng_;
    long event_ = -1;
    std::vector<EventKind> kinds_;
    std::vector<Check> checks_;
    std::vector<std::function<void()>> before_;
    QStringList pending_;
    std::map<QString, long> counts_;
    double seconds_ = 0;
};

// Text for the replay line of a run.
QString replayHint(std::uint64_t seed, long events);
// The test the replay line names ("Monkey.Run" unless set).
void setReplayTest(const QString& test);

} // namespace monkey
