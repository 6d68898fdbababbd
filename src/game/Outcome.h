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
};

struct Refusal {
    Step step;
    Reason reason;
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

// One thing a step did, in the order it did it: a change of state (the
// kinds of game/State.h's Change, with the cell, spot or member it is of),
// or what the observers of the game learn.
struct Event {
    enum class Kind : std::uint8_t {
        Changed,
        SpinStarted,   // a Start left the spin to the timer
        SpinEnded,     // a tick's draw ended the spin at its end check
        Settled,       // bankrolls paid on a text (Outcome::settledOn, ::seats)
        GameBegun,     // a new game set the bankrolls (Outcome::seats)
        RoundSettled,  // a casino spin was settled (State::lastRound)
    };
    Kind kind = Kind::Changed;
    Change change = Change::None;
    // The cell, the spot or the member the change is of; for a value that
    // may change more than once in a step (the timer turned off and on
    // again), the value it took.
    std::int32_t index = -1;
    std::int32_t member = -1;  // for SeatChips: whose chips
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

struct Outcome {
    Step step = Step::Tick;
    Events events;
    std::optional<Refusal> refusal;
    std::optional<Fault> fault;
    // What the observers are told with the events that carry more.
    QString spinPocket;       // SpinEnded: the pocket
    WheelChoice spinWheel;    // SpinEnded: the kind in force
    QString settledOn;        // Settled: the text paid on
    // Settled, GameBegun: the bankrolls before and after, of the members
    // shown when the step ended (game::seatsOf makes their seats).
    rules::Bankrolls before{};
    rules::Bankrolls after{};

    bool refused() const { return refusal.has_value(); }
    bool stopped() const { return fault.has_value(); }
    // Taken and carried through.
    bool done() const { return !refusal && !fault; }
};

} // namespace game
