#pragma once
// What the monkey knows of the table window: the things a player does
// there (event kinds, with how often each is done) and what must hold
// after every event. It keeps its own account of the game, worked out from
// what it saw on the window, and compares it with the window's.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/Encoding.h"
#include "game/Table.h"
#include "monkey/Oracle.h"
#include "ui/Dialogs.h"
#include "rules/BetBook.h"
#include "support/TableControls.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QDialog;
class QWidget;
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
    bool lastAnswer = false;  // the answer to the last question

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
    // The oracle: what the player tried, and every step the game ran.
    long attemptsTaken = 0, attemptsTurnedAway = 0;
    long stepsJudged = 0, stepsTurnedAway = 0;
    // The attempts by play: how many the rules had taken, how many turned away.
    std::map<QString, std::pair<long, long>> byPlay;
    // Steps turned away for the reason the rules named, by that reason;
    // attempts the rules turned away for a reason they name and the table
    // turned away, by that reason (a window's action that cannot be taken
    // runs no step).
    std::map<game::Reason, long> turnedAwayFor;
    std::map<game::Reason, long> attemptsTurnedAwayFor;
};

class TableMonkey : public QObject {
public:
    // The form must be shown; the working directory holds the member files.
    // A casino run turns the flow off now and then, and on again.
    TableMonkey(Monkey& monkey, TfrmMain& form, bool casinoRun = false);
    ~TableMonkey() override;

    const TableStats& stats() const { return stats_; }
    // The message seam the run answers with: questions and messages are
    // part of what a step does.
    void setDialogs(const RandomDialogs* dialogs) { dialogs_ = dialogs; }

    // The game the journal holds besides the one on the table, as it was
    // last kept: what 前回の続きから must bring back.
    void setEarlierGame(const game::State& earlier) { kept_ = {{earlier, Account{}}}; }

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
    // The table made active and the focus placed for a key meant for the
    // whole table; the widget the key goes to.
    QWidget* focusForTableKey(Rng& r);
    game::Table& game() const;
    void stepSeen(game::Step step);
    void memberChangeSeen();
    void flowStartSeen();
    void flowSettlementSeen(const QString& result);
    void forgetFlow();

    // ---- the oracle ----------------------------------------------------
    // Chips a member was seen to place at one go, as 1枚戻す takes them back.
    struct Placed {
        int spot = 0;
        std::int64_t count = 0;
    };
    // What the monkey saw of a game that the window does not show at a
    // glance. It goes with the game: a game brought back brings back the
    // account the monkey kept while that game was on the table.
    struct Account {
        bool spinOpen = false;  // a casino Start taken, its spin not settled
        bool stopped = false;   // that spin's wheel stopped: its settlement is due
        // The row each member had in play when the last casino spin was settled.
        std::array<rules::BetBook::Row, rules::kMembers> lastRows{};
        // The chips each member was seen to place in the flow since, newest last.
        std::array<std::vector<Placed>, rules::kMembers> placed;
        int chosen = -1;  // the count last picked from the popup; -1 before any
        // The house rules the monkey posted (or the game brought back had),
        // and the bets its spins left held en prison.
        rules::HouseRules house;
        rules::Prison prison{};
    };
    // How a player tries something, and so how a table that turns it away
    // answers: a refused step is heard, a control that cannot be used now
    // shows so and stays silent.
    enum class Sound : std::uint8_t { Heard, Silent };
    // One thing an event sets out to do, with the oracle's answer for it.
    struct Attempt {
        Play play = Play::Watch;
        QString what;                     // "a chip on S1_05 by a click"
        Answer predicted;
        Sound sound = Sound::Silent;
        std::vector<game::Step> steps;    // the steps that carry it out
        bool needsStep = true;            // taken, one of them must run
        bool byAction = false;            // through an action of the window (a game button, its key, a menu item)
        // Chips are weighed where they land, step by step, each on what
        // the step before left (a click and its release over the counter):
        // a step turned away for where its chips land is judged on its own
        // (judgeStep) and heard, and the attempt goes on to the next.
        bool weighedByStep = false;
        std::function<bool()> opened;     // a popup or list this attempt opens when taken
        std::function<QString()> effect;  // taken, what must show: empty when it does
    };
    // Where the input under way points on the layout: the spot a click, a
    // release or a key lands on, and the count a pick or a digit picks. The
    // chip steps it starts are weighed by it.
    struct Aim {
        std::optional<int> spot;
        std::optional<int> count;
    };
    // A step the game ran since the attempt, and whether and why it was turned away.
    struct Ran {
        game::Step step;
        bool away = false;
        game::Reason why = game::Reason::FlowOff;
    };
    // The questions the rules turn on, answered from the monkey's account
    // and the layout as it showed; for a step that places chips, where they
    // land (by the aim), and for 同じベット, whose bets go back where.
    Seen seen(const Counters& layout, std::optional<game::Step> step = std::nullopt) const;
    // The chips a member has on a spot: the layout's for the member at it,
    // the ones they left there for every other member.
    std::int64_t chipsOn(int member, int spot, const Counters& layout) const;
    bool chipsDown(int member, const Counters& layout) const;
    // The members at the table 同じベット puts the last bets back for.
    std::vector<int> rebetters(const Counters& layout) const;
    // Whether a step places chips and so needs to know where they land.
    static bool placesChips(game::Step step);
    // The chips the step lands on the layout, by the aim; none when it
    // puts none (a release with no count picked yet).
    std::optional<Landing> landingOf(game::Step step, const Counters& layout) const;
    Weighing weighing(std::vector<Landing> landings, const Counters& layout) const;
    // The count the layout's counter shows after the steps of the attempt
    // that ran, each on the one before: a chip more, the picked count put.
    std::int64_t countAfterSteps(std::int64_t before, std::optional<int> put) const;
    // A play the event sets out to do, with the rules' answer for it now.
    Attempt attemptAt(Play play, QString what, Sound sound, std::vector<game::Step> steps) const;
    // Records what the event now sets out to do and what the rules say of it.
    void expect(Attempt attempt);
    // As expect, for a play the rules decide alone.
    void expect(Play play, QString what, Sound sound, std::vector<game::Step> steps,
                std::function<QString()> effect = nullptr, bool byAction = false);
    QStringList verifyAttempt();
    void judgeStep(game::Step step, bool turnedAway, game::Reason why);
    void holdTo(game::Step step, const Answer& rule, bool turnedAway, game::Reason why);
    void racetrackCalled(const QList<int>& spots);
    void accountStep(game::Step step);
    std::optional<int> takeBackSpot(const Counters& layout) const;
    bool chipsOnLayout(const Counters& layout) const;
    int shownMembers() const;  // the members whose bankroll boxes show
    bool tableHasKeys() const;
    // The table rules dialog once opened; none before.
    QDialog* tableRules() const;
    bool wheelKindNamed() const;
    // The wheel kind the layout's picture shows: the wheel in force.
    rules::Wheel layoutWheel() const;
    std::optional<int> spotOf(const QWidget* w, bool* counter = nullptr) const;
    std::optional<int> selectedSpot() const;
    QWidget* stopOf(int spot) const;
    // The chip attempts the layout's controls and keys make.
    void expectChip(int spot, const QString& how, Sound sound);
    void expectPopup(int spot, const QString& how);
    void expectPick(std::optional<int> spot, int count, const QString& how);
    void expectBetAction(QAction* action, bool byKey);
    void expectGameButton(QAbstractButton* button, bool byKey);
    void expectListOpens(QComboBox* box);
    void expectRow(QComboBox* box, int row);
    void expectMenuItem(QAction* action);
    void expectTyping(int member, const QString& text);
    void expectLoad();
    void expectFinish();

    Snapshot snapshot() const;
    void confirmSeen(const QString& display);
    void settlementSeen();
    void newGameSeen();
    // A kept game brought back: by 前回の続きから (the one played last
    // besides the table's), or from the saved games window (`row` of its
    // list, the one played last first).
    void resumeSeen(std::optional<int> row = std::nullopt);
    void forgetSeen(int row);
    void watchGamesWindow();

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
    // The games the journal keeps besides the one on the table, with the
    // account the monkey kept of each, the one played last at the back;
    // whether the game on the table has a step since it began (only such
    // a game is kept to come back); the game after the last step.
    std::vector<std::pair<game::State, Account>> kept_;
    bool played_ = false;
    bool anyKept_ = false;
    // The last step kept is a New Game: nothing kept since counts as played.
    bool begunOnly_ = false;
    // The game as the journal last kept it: a spin's ticks are not kept
    // until the step that ends it.
    game::State lastKept_;
    bool told_ = false;
    bool gamesWatched_ = false;
    long questionsAtEvent_ = 0;  // questions asked before this event
    QList<qint64> listed_;       // the saved games window's rows as the event began
    game::State gameAtStart_;  // the game on the table as the event began
    game::State keptAtStart_;  // and as the journal kept it then
    // What each save of this event wrote, taken from the panel as it was then.
    QList<QByteArray> savedNames_, savedCounts_;
    bool outsideWrite_ = false;
    std::array<bool, rules::kMembers> typedNow_{};
    // The members whose bets the last casino Start turned away for a limit.
    std::array<bool, rules::kMembers> turnedAway_{};
    bool wasSpinning_ = false;
    // The member files as last seen; nullopt when absent.
    std::optional<QByteArray> names_, count_;

    // The casino flow as the monkey follows it. Each other member's chips
    // as they left the layout; the rows the last settlement paid; the
    // pocket the last casino spin drew; the stakes its Start booked.
    bool casinoRun_ = false;
    std::array<Counters, rules::kMembers> held_{};
    int member_ = 0;
    QString lastDrawn_;
    std::array<std::int64_t, rules::kMembers> stakesAtStart_{};
    Account account_;
    Account accountAtStart_;  // as the event began
    std::optional<game::Step> refused_;
    game::Reason refusedWhy_ = game::Reason::FlowOff;
    Aim aim_;
    // Chip steps whose spot the input did not name, held for the call
    // that names them, each with the layout it found.
    struct Deferred {
        game::Step step;
        bool away = false;
        game::Reason why = game::Reason::FlowOff;
        Counters layout;
    };
    std::vector<Deferred> unaimed_;
    QPointer<QObject> racetrack_;
    // The spot whose counter the count popup opened at.
    std::optional<int> popupAt_;
    std::optional<QString> settledOn_;  // a casino settlement in the step under way
    GameLook lastLook_;
    Counters lastCounters_{};

    // The oracle's watch over one event: what it set out to do, and the
    // steps, sounds and questions since.
    const RandomDialogs* dialogs_ = nullptr;
    std::optional<Attempt> attempt_;
    std::vector<Ran> stepsSince_;
    long beepsAt_ = 0, questionsAt_ = 0;
    GameLook lookAt_;
    std::map<const QWidget*, std::pair<int, bool>> spots_;  // each control of a spot: the spot, and whether it is the counter
};

} // namespace monkey
