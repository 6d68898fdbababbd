#pragma once
// The steps of the table as functions of a state: a command in, the new
// state, what happened and, when it was turned away or stopped, why.

#include <optional>
#include <utility>

#include "game/Command.h"
#include "game/Outcome.h"
#include "game/State.h"

namespace game {

// Runs the command on the state in place, telling the sink each change and
// happening as it comes. A refused command leaves the state as it was and
// tells nothing; a faulted one keeps what it did before it stopped.
Result play(State& state, const Command& command, Sink& sink);

// Why the table turns the command away now, with where and what for a
// limit; none when it takes it. Every command is weighed so, whoever
// starts it and whenever.
std::optional<Refusal> weigh(const State& state, const Command& command);

// Runs a command weigh() has taken, telling the sink as play() does.
Result run(State& state, const Command& command, Sink& sink);

// The same as a pure function: the state after the command, and what
// happened.
std::pair<State, Outcome> next(State state, const Command& command);

// Why the table would turn the command away now; none when it takes it.
std::optional<Reason> refusal(const State& state, const Command& command);

// A command of the kind of `step` for `seat`, its other fields at their
// defaults: what a view asks about when it greys out a control.
Command commandFor(Step step, int seat);

// What one spin will show, worked out ahead on a copy of the draw.
struct Forecast {
    QString result;  // the pocket the end check stops on
    int ticks = 0;   // ticks from now until it does
};
// The spin the timer would play from here; none while the selector holds
// typed text, since that spin never ends.
std::optional<Forecast> forecast(const State& state);

// The name of the player at a seat, as typed: the phone's player's, else
// the member's registered name; empty for a seat with no name.
QString playerName(const State& state, int seat);

// Whether a member's seat is played at the table, by its mouse: below the
// member count, with no phone, and not left vacant.
bool atTable(const State& state, int seat);

// The members whose boxes show, with their bankrolls before and after.
Seats seatsOf(const State& state, const rules::Bankrolls& before, const rules::Bankrolls& after);

// Whether every shown member's bankroll still reads the starting bankroll.
bool bankrollsAtStart(const State& state);

// Whether New Game, taken now, would throw away a game worth asking about
// first (the casino flow's bankrolls have moved).
bool asksBeforeNewGame(const State& state);

// A member's (0..4) unconfirmed chips on a spot: the current member's as
// the layout shows them, another's as they were left there (the casino
// flow keeps them across member changes; off, only the current member has
// chips).
inline const Chips& chipsOf(const State& state, int member, int spot)
{
    const auto i = static_cast<std::size_t>(spot);
    if (member == state.current || !isMember(member))
        return state.chips[i];
    return state.held[static_cast<std::size_t>(member)][i];
}

} // namespace game
