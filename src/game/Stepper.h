#pragma once
// Inside the steps: the state changes, each told once, the steps that run
// inside others, and the two rule sets the table is played by. Shared by
// Steps.cpp and the rule sets (Classic.cpp, Casino.cpp); nothing outside
// the game includes it.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Command.h"
#include "game/Outcome.h"
#include "game/State.h"
#include "game/Steps.h"
#include "rules/Settlement.h"

namespace game {

class Flow;

class Stepper {
public:
    Stepper(State& state, Sink& sink, std::optional<Fault>& fault)
        : s(state)
        , sink(sink)
        , fault(fault)
    {
    }

    State& s;
    Sink& sink;
    // Why the step stopped part way, once it has.
    std::optional<Fault>& fault;
    const Flow& flow() const;

    // ---- changes, each told once ----------------------------------------
    void tell(Change change, int index = -1, int member = -1) { sink.changed(change, index, member); }
    // A field of the state set to a value; told, by the field's change in
    // game/State.h's list, only when it differs.
    template <auto Member, class V>
    void set(const V& value)
    {
        auto& now = s.*Member;
        if (now == value)
            return;
        now = value;
        if constexpr (kTells<Member> != Change::None)
            tell(kTells<Member>);
    }
    // One entry of a field that is an array by cell, spot or member, told
    // with its index.
    template <auto Member, class V>
    void setAt(int index, const V& value)
    {
        auto& now = (s.*Member).at(static_cast<std::size_t>(index));
        if (now == value)
            return;
        now = value;
        if constexpr (kTells<Member> != Change::None)
            tell(kTells<Member>, index);
    }
    // A new display text runs the display's hit step, whoever changed it.
    void showText(const QString& text);
    void setZeroCellsFor(rules::Wheel wheel);
    // The chips of a seat on a spot: the layout's for the member at it (or
    // nobody), kept aside for any other member.
    const Chips& chips(int seat, int spot) const { return chipsOf(s, seat == kNobody ? s.current : seat, spot); }
    void setChips(int seat, int spot, Chips chips)
    {
        const auto i = static_cast<std::size_t>(spot);
        const bool layout = seat == atLayout() || !isMember(seat);
        Chips& now = layout ? s.chips[i] : s.held[static_cast<std::size_t>(seat)][i];
        if (now == chips)
            return;
        now = chips;
        if (layout)
            tell(Change::Chips, spot);
        else
            tell(Change::SeatChips, spot, seat);
    }
    // Every chip of the seat off the layout.
    void emptyChips(int seat);
    void emptyLayout() { emptyChips(atLayout()); }
    // No member has chips kept aside any more.
    void forgetHeld();
    // The seat whose chips the layout shows.
    int atLayout() const { return seatOfCurrent(s.current); }

    // ---- the steps that also run inside others -------------------------------
    // Each returns false when a fault stopped it (`fault` says why).
    bool fail(Fault fault);
    bool confirm(int seat);
    void resetChips();
    void restore();
    void hit();
    void select(int spot);
    void put();
    void colour();
    void view();
    void activate();
    void applyMemberCount(const QString& count);
    void seed(std::uint64_t clock);
    // Settles the first `members` members on the pocket; nothing changes
    // when a bankroll does not read or a new one leaves the range. House
    // rules and the bets they hold are the casino flow's; the classic table
    // plays by none.
    std::optional<rules::Settlement> settle(int members, const QString& pocket, rules::Wheel wheel,
                                            const rules::HouseRules& house = {}, const rules::Prison& held = {});
    // The bets held en prison, each member's change told.
    void setPrison(const rules::Prison& prison);
    // The seat's row of the book emptied: its chips are not played.
    bool unbook(int seat);

    // The display text the half-stake rule compares: only "0" and "00"
    // matter, so nothing else is converted.
    static std::string_view zeroOrNothing(const QString& text);
    // The cell a display text selects, lit or restored.
    std::optional<int> cellOf(const QString& text, bool restoring) const;
};

// The rules a table is played by: the classic table as described, or the
// casino flow a group turns on. Both have this shape; a step asks its
// rule set where the two differ.
class Flow {
public:
    constexpr Flow() = default;
    virtual ~Flow() = default;
    // Why the command, as started, is turned away; none when it is taken.
    virtual std::optional<Reason> refuses(const State& s, const Command& c) const = 0;
    // Why chips the command would place are turned away where they land (a
    // limit of the table, the seat's bankroll, a spot the wheel cannot
    // pay); weighed once refuses() has taken the command.
    virtual std::optional<Refusal> placing(const State& s, const Command& c) const = 0;
    // The display text a confirm's half-stake rule reads.
    virtual const QString& halfStakeText(const State& s) const = 0;
    // What Start books before the wheel turns.
    virtual bool bookAtStart(Stepper& t, int seat) const = 0;
    // The end check stopped a running spin.
    virtual void spinStopped(Stepper& t) const = 0;
    // A tick's own draw ended the spin (after SpinEnded is told).
    virtual bool spinEnded(Stepper& t) const = 0;
    // 掛金精算.
    virtual bool settle(Stepper& t) const = 0;
    // The member selector moved from one member to another; the overview
    // has been refreshed.
    virtual void memberChanged(Stepper& t, int from, int to) const = 0;
    // The names were loaded and no member is current any more.
    virtual void leftTheLayout(Stepper& t, int from) const = 0;
    // `added` chips were put on a spot for a seat.
    virtual void placed(Stepper& t, int seat, int spot, std::int64_t added) const = 0;
    // Registration read the member count from its file.
    virtual void countLoaded(Stepper& t, const QString& count) const = 0;
    // Whether a new game, taken now, should be asked about first.
    virtual bool asksBeforeNewGame(const State& s) const = 0;
};

extern const Flow& kClassicRules;
extern const Flow& kCasinoRules;
inline const Flow& flowOf(const State& s)
{
    return s.casinoFlow ? kCasinoRules : kClassicRules;
}

inline const Flow& Stepper::flow() const
{
    return flowOf(s);
}

// Whether a command is one of those that put chips on, or take them off,
// the layout for its seat.
inline bool movesChips(Step step)
{
    switch (step) {
    case Step::AddChip:
    case Step::SelectSpot:
    case Step::PickCount:
    case Step::Put:
    case Step::Confirm:
    case Step::Undo:
    case Step::ClearBets:
    case Step::Double:
    case Step::PlaceChips:
    case Step::TakeOff:
    case Step::Call:
        return true;
    default:
        return false;
    }
}
inline bool movesChips(const Command& c)
{
    return movesChips(stepOf(c));
}

// Whether any shown member has a settled row to put back; with a seat,
// whether that seat has.
bool hasLastRows(const State& s, int seat);
// The seats 同じベット puts bets back on: the seat named, or every member
// at the table; each with bets of a spin to put back and no chip down.
std::vector<int> rebetSeats(const State& s, int seat);
bool canUndo(const State& s, int seat);
bool hasChips(const State& s, int seat);
// Whether the seat has chips to play on the layout.
bool hasCount(const State& s, int seat);
// The chips a call bet lays, one entry per chip; empty for a call the
// wheel in force does not take.
std::vector<int> callChips(const State& s, const cmd::Call& call);

} // namespace game
