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

#include "game/Encoding.h"
#include "game/Table.h"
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
    // The casino flow.
    long flowSpins = 0;        // casino Starts whose booking was checked
    long flowSettlements = 0;  // their settlements worked out again
    long refusals = 0;         // steps the table turned away, seen to change nothing
    long rebets = 0, undos = 0, clears = 0;
    long memberChanges = 0;    // member changes in the flow whose chips were checked
    long flowToggles = 0;
};

class TableMonkey : public QObject {
public:
    // The form must be shown; the working directory holds the member files.
    // A casino run turns the flow off now and then, and on again.
    TableMonkey(Monkey& monkey, TfrmMain& form, bool casinoRun = false);
    ~TableMonkey() override;

    const TableStats& stats() const { return stats_; }

    // The game the journal holds besides the one on the table, as it was
    // last kept: what 前回の続きから must bring back.
    void setEarlierGame(const game::State& earlier) { earlier_ = earlier; }

private:
    struct Snapshot {
        std::array<QString, rules::kMembers> bankrolls;
        std::array<std::int64_t, rules::kMembers> stakes{};
    };

    void teachKinds();
    void teachChecks();
    void hook();
    void hookFlow();

    // What the player sees on the layout: each counter's text and whether
    // it shows.
    using Counters = std::array<std::pair<QString, bool>, rules::kSpotCount>;
    // Everything a step the table turns away must leave as it was.
    struct GameLook {
        std::array<QString, rules::kMembers> bankrolls;
        QString shown;
        game::WheelChoice wheel;
        int member = 0;
        int memberCount = 0;
        std::vector<game::Chips> chips;
        std::vector<std::int32_t> rows;
        std::array<std::int64_t, rules::kMembers> stakes{};
        std::uint32_t draw = 0;
        bool operator==(const GameLook&) const = default;
    };
    Counters counters() const;
    GameLook gameLook() const;
    void resyncFlow();
    game::Table& game() const;
    void stepSeen(game::Step step);
    void memberChangeSeen();
    void flowStartSeen();
    void flowSettlementSeen(const QString& result);
    void forgetFlow();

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
    std::optional<game::State> earlier_;
    game::State gameAtStart_;  // the game on the table as the event began
    // What each save of this event wrote, taken from the panel as it was then.
    QList<QByteArray> savedNames_, savedCounts_;
    bool outsideWrite_ = false;
    std::array<bool, rules::kMembers> typedNow_{};
    bool wasSpinning_ = false;
    // The member files as last seen; nullopt when absent.
    std::optional<QByteArray> names_, count_;

    // The casino flow as the monkey follows it. Each other member's chips
    // as they left the layout; the rows the last settlement paid; the
    // pocket the last casino spin drew; the stakes its Start booked.
    bool casinoRun_ = false;
    std::array<Counters, rules::kMembers> held_{};
    int member_ = 0;
    std::array<rules::BetBook::Row, rules::kMembers> lastRows_{};
    QString lastDrawn_;
    std::array<std::int64_t, rules::kMembers> stakesAtStart_{};
    bool spinOpen_ = false;       // a casino Start not settled yet
    std::optional<game::Step> refused_;
    std::optional<QString> settledOn_;  // a casino settlement in the step under way
    GameLook lastLook_;
    Counters lastCounters_{};
    game::Round lastRound_ = game::Round::Betting;
};

} // namespace monkey
