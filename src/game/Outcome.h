#pragma once
// What a step gives back besides the new state: what changed, what the
// observers are told, and why it was turned away or stopped. Nothing
// throws across a step: a refusal and a fault are values a view shows.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Command.h"
#include "game/State.h"
#include "rules/Settlement.h"

namespace game {

// Why the table turns a command away. It then changes nothing.
enum class Reason : std::uint8_t {
    FlowOff,         // rebet, undo and clearing belong to the casino flow
    SpinUnderWay,    // no more bets: the wheel turns, or its spin waits for its settlement
    NothingDue,      // no spin waits for a settlement
    NoWheelKind,     // the wheel selector holds text that names no kind
    NothingToRebet,  // no member has a settled row to put back
    NothingToUndo,
    NothingToClear,
    NotSeated,       // the seat is not one of the members at the table
    NotAtLayout,     // the layout takes the chips of the member at it only
    NothingToDouble,
    OutOfRange,      // a spot, count, seat or value no table has
    PhoneSeat,       // the table's mouse does not play a seat a phone plays
    SeatTaken,       // a phone may not sit where the table's mouse plays
    OverMaximum,     // more chips on the spot than the table's maximum
    OverBankroll,    // more on the layout than the seat's bankroll
    DeadSpot,        // no pocket of the wheel in force wins on the spot
    ChipsDown,       // 同じベット puts the last bets back on an empty layout only
    SingleZeroOnly,  // call bets are taken on the single-zero wheel only
    NothingToFree,   // the seat has no phone
};

// What the house rules did not let a step do for a seat on a spot: Start
// did not book a seat whose bet broke a limit, or 倍にする left a bet short.
struct Notice {
    enum class Kind : std::uint8_t { BetsRefused, NotDoubled };
    enum class Why : std::uint8_t { InsideMinimum, OutsideMinimum, Maximum, Bankroll, DeadSpot };
    Kind kind = Kind::BetsRefused;
    int seat = 0;
    int spot = 0;
    Why why = Why::Maximum;
    std::int64_t limit = 0;  // units: the limit, or the bankroll
    friend bool operator==(const Notice&, const Notice&) = default;
};
using Notices = std::vector<Notice>;

// A command turned away: why, and for a limit where and what it is (the
// table's maximum in units, or the seat's bankroll).
struct Refusal {
    Step step;
    Reason reason;
    int spot = -1;
    std::int64_t limit = 0;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Why a step stopped part way: a text that should hold a whole number does
// not (a bankroll typed as "12a", a count past the 32-bit range), or a new
// bankroll would leave the range. What the step did before stays done.
struct Fault {
    enum class Kind : std::uint8_t { NotWholeNumber, BankrollOutOfRange };
    Kind kind = Kind::NotWholeNumber;
    std::string text;  // the text that is no whole number
    int member = 0;    // the member whose bankroll would leave the range
    friend bool operator==(const Fault&, const Fault&) = default;
};

// Who hears what a step does, as it does it, in order: each change of
// state (of a cell, a spot or a member where it has one), and what the
// observers of the game learn. game::Table emits each as its signal at
// once; game::next records them (Outcome).
class Sink {
public:
    virtual ~Sink() = default;
    // `index`: the cell, the spot or the member the change is of; for a
    // value that may change more than once in a step (the timer turned
    // off and on again), the value it took. `member`: whose chips, for
    // SeatChips.
    virtual void changed(Change change, int index, int member) = 0;
    // A Start left the spin to the timer.
    virtual void spinStarted() = 0;
    // A tick's draw ended the spin at its end check.
    virtual void spinEnded(const QString& pocket, WheelChoice wheel) = 0;
    // Bankrolls paid on a text: the shown members' before and after.
    virtual void settled(const QString& paidOn, const rules::Bankrolls& before, const rules::Bankrolls& after) = 0;
    // A new game set every bankroll.
    virtual void gameBegun(const rules::Bankrolls& bankrolls) = 0;
    // A casino spin was settled (State::lastRound holds it).
    virtual void roundSettled() = 0;
    // What the house rules kept a step from doing.
    virtual void noticed(const Notice&) {}
};

// One thing a step did, as a record.
struct Event {
    enum class Kind : std::uint8_t { Changed, SpinStarted, SpinEnded, Settled, GameBegun, RoundSettled };
    Kind kind = Kind::Changed;
    Change change = Change::None;
    std::int32_t index = -1;
    std::int32_t member = -1;
    friend bool operator==(const Event&, const Event&) = default;
};
using Events = std::vector<Event>;

// What a command came to, for whoever started it.
struct Result {
    Step step = Step::Tick;
    std::optional<Refusal> refusal;
    std::optional<Fault> fault;

    bool refused() const { return refusal.has_value(); }
    bool stopped() const { return fault.has_value(); }
    bool done() const { return !refusal && !fault; }
};

// Everything a step did, recorded: what game::next gives back.
struct Outcome : Result {
    Events events;
    QString spinPocket;      // SpinEnded
    WheelChoice spinWheel;   // SpinEnded
    QString settledOn;       // Settled
    rules::Bankrolls before{};  // Settled, GameBegun: of the members shown
    rules::Bankrolls after{};
    Notices notices;
};

// A sink that records into an Outcome.
class Recorder final : public Sink {
public:
    explicit Recorder(Outcome& outcome)
        : o_(outcome)
    {
    }
    void changed(Change change, int index, int member) override
    {
        o_.events.push_back({Event::Kind::Changed, change, index, member});
    }
    void spinStarted() override { o_.events.push_back({Event::Kind::SpinStarted}); }
    void spinEnded(const QString& pocket, WheelChoice wheel) override
    {
        o_.spinPocket = pocket;
        o_.spinWheel = wheel;
        o_.events.push_back({Event::Kind::SpinEnded});
    }
    void settled(const QString& paidOn, const rules::Bankrolls& before, const rules::Bankrolls& after) override
    {
        o_.settledOn = paidOn;
        o_.before = before;
        o_.after = after;
        o_.events.push_back({Event::Kind::Settled});
    }
    void gameBegun(const rules::Bankrolls& bankrolls) override
    {
        o_.before = o_.after = bankrolls;
        o_.events.push_back({Event::Kind::GameBegun});
    }
    void roundSettled() override { o_.events.push_back({Event::Kind::RoundSettled}); }
    void noticed(const Notice& n) override { o_.notices.push_back(n); }

private:
    Outcome& o_;
};

} // namespace game
