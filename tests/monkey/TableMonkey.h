#pragma once
// What the monkey knows of the table window: the things a player does
// there (event kinds, with how often each is done) and what must hold
// after every event. It keeps its own account of the game, worked out from
// what it saw on the window, and compares it with the window's.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <optional>

#include "game/Snapshot.h"
#include "ui/Dialogs.h"
#include "rules/BetBook.h"
#include "support/TableControls.h"

class TfrmMain;

namespace monkey {

class Monkey;
class Rng;

// Message boxes answered by the monkey: every message is counted, the
// load question gets a random answer.
class RandomDialogs : public app::Dialogs {
public:
    explicit RandomDialogs(Rng& rng)
        : rng_(rng)
    {
    }
    void message(QWidget*, const QString& text) override;
    bool question(QWidget*, const QString&, const QString&) override;
    // Cancelled, or a file in a folder of the run's own.
    QString saveFileName(QWidget*, const QString&, const QString& suggested, const QString&) override;

    QString exportFolder;
    long saves = 0;

    long messages = 0;
    // Messages by their text with any quoted input cut off, for the summary.
    std::map<QString, long> kinds;
    long questions = 0;

private:
    Rng& rng_;
};

struct TableStats {
    long confirms = 0;      // confirms whose rows and stakes were checked
    long settlements = 0;   // settlements worked out again
    long paidOut = 0;       // of those, ones that moved money
    long newGames = 0;
    long spinsEnded = 0;
    long saves = 0;         // member files seen written
    long resumes = 0;       // games brought back and checked
};

class TableMonkey : public QObject {
public:
    // The form must be shown; the working directory holds the member files.
    TableMonkey(Monkey& monkey, TfrmMain& form);
    ~TableMonkey() override;

    const TableStats& stats() const { return stats_; }

    // The game the journal holds besides the one on the table, as it was
    // last kept: what 前回の続きから must bring back.
    void setEarlierGame(const game::Snapshot& earlier) { earlier_ = earlier; }

private:
    struct Snapshot {
        std::array<QString, rules::kMembers> bankrolls;
        std::array<std::int64_t, rules::kMembers> stakes{};
    };

    void teachKinds();
    void teachChecks();
    void hook();

    Snapshot snapshot() const;
    void confirmSeen(const QString& display);
    void settlementSeen();
    void newGameSeen();
    void resumeSeen();

    Monkey& m_;
    TfrmMain& f_;
    TableControls ui_;  // the table's controls, by name
    TableStats stats_;

    // Rows the last confirm of each member read from the chip counters.
    std::array<rules::BetBook::Row, rules::kMembers> rows_{};
    // What the player last typed into each bankroll box.
    std::array<std::optional<QString>, rules::kMembers> typed_;
    Snapshot eventStart_;
    Snapshot beforePay_;
    QString displayBefore_;
    bool paid_ = false;
    bool newGame_ = false;
    bool resumed_ = false;
    std::optional<game::Snapshot> earlier_;
    game::Snapshot gameAtStart_;  // the game on the table as the event began
    // What each save of this event wrote, taken from the panel as it was then.
    QList<QByteArray> savedNames_, savedCounts_;
    bool outsideWrite_ = false;
    std::array<bool, rules::kMembers> typedNow_{};
    bool wasSpinning_ = false;
    // The member files as last seen; nullopt when absent.
    std::optional<QByteArray> names_, count_;
};

} // namespace monkey
