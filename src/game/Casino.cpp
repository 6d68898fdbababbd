// The casino flow: the table as a group plays it on the program's own
// wheel. No bets while the wheel turns; Start books every shown member's
// chips; the end of the spin settles them once on the drawn pocket and
// clears the book; each member keeps their own chips on the layout until
// they are played or cleared, and 同じベット puts the last ones back.

#include "game/Stepper.h"

namespace game {
namespace {

class Casino final : public Flow {
public:
    std::optional<Reason> refuses(const State& s, const Command& c) const override
    {
        const bool betting = s.round == Round::Betting;
        const int seat = seatOf(c);
        switch (stepOf(c)) {
        // What a spin runs by itself and what only shows never waits.
        case Step::Tick:
        case Step::Hit:
        case Step::Restore:
        case Step::FirstShow:
        case Step::Colour:
        case Step::View:
        case Step::Activate:
        case Step::CasinoFlow:
            return std::nullopt;
        // One settlement per spin: only a spin whose own settlement stopped
        // on a bankroll is still due one.
        case Step::Settle:
            if (s.round == Round::Unsettled)
                return std::nullopt;
            return betting ? Reason::NothingDue : Reason::SpinUnderWay;
        // What a stopped settlement may need: a bankroll typed right, or a
        // new game instead.
        case Step::TypeBankroll:
        case Step::NewGame:
            if (s.round == Round::Spinning)
                return Reason::SpinUnderWay;
            return std::nullopt;
        default:
            break;
        }
        if (!betting)
            return Reason::SpinUnderWay;
        // A seat at the table is one of the members shown.
        if ((movesChips(c) || stepOf(c) == Step::Rebet) && isMember(seat) && seat >= s.memberCount)
            return Reason::NotSeated;
        switch (stepOf(c)) {
        // The selected spot and the picked count are the layout's.
        case Step::SelectSpot:
        case Step::PickCount:
        case Step::Put:
            if (seat != seatOfCurrent(s.current))
                return Reason::NotAtLayout;
            return std::nullopt;
        // A spin on a wheel kind the selector does not name never ends.
        case Step::Start:
            return s.wheel ? std::nullopt : std::optional(Reason::NoWheelKind);
        case Step::Rebet:
            return hasLastRows(s, seat) ? std::nullopt : std::optional(Reason::NothingToRebet);
        case Step::Undo:
            return canUndo(s, seat) ? std::nullopt : std::optional(Reason::NothingToUndo);
        case Step::ClearBets:
            return hasChips(s, seat) ? std::nullopt : std::optional(Reason::NothingToClear);
        case Step::Double:
            if (!isMember(seat))
                return Reason::NotSeated;
            return hasCount(s, seat) ? std::nullopt : std::optional(Reason::NothingToDouble);
        default:
            return std::nullopt;
        }
    }

    // A number typed into the display moves no money: the flow's confirms
    // read the pocket the last spin drew.
    const QString& halfStakeText(const State& s) const override { return s.drawn; }

    // Start books what every shown member has on the layout, as each one's
    // confirm would, so that no chip is lost to a forgotten confirm. A
    // member whose bets break a table limit is not booked at all (each
    // broken limit is told) and keeps the chips to put right; the others
    // play.
    bool bookAtStart(Stepper& t, int) const override
    {
        for (int k = 0; k < t.s.memberCount; ++k) {
            bool broken = false;
            for (int spot = 0; spot < rules::kSpotCount; ++spot) {
                if (const auto b = rules::limitBreak(spot, t.chips(k, spot).count, t.s.house)) {
                    broken = true;
                    t.sink.noticed({Notice::Kind::BetsRefused, k, spot, whyOf(b->kind), b->limit});
                }
            }
            if (!(broken ? t.unbook(k) : t.confirm(k)))
                return false;
        }
        return true;
    }

    // The end check stopped a casino spin: its pocket is the one to settle.
    void spinStopped(Stepper& t) const override
    {
        if (t.s.round != Round::Spinning)
            return;
        t.s.drawn = t.s.shown;
        t.s.drawnWheel = wheelInForce(t.s.wheel);
        t.setRound(Round::Unsettled);
    }

    // The spin its own draw ended is settled at once, and only once.
    bool spinEnded(Stepper& t) const override
    {
        if (t.s.round != Round::Unsettled)
            return true;
        return settleSpin(t);
    }

    // Only a spin whose own settlement stopped on an error is due.
    bool settle(Stepper& t) const override { return settleSpin(t); }

    void memberChanged(Stepper& t, int from, int to) const override
    {
        keepChips(t, from, to);
        t.s.book.resetStakes();
    }

    void leftTheLayout(Stepper& t, int from) const override { keepChips(t, from, -1); }

    // What each member placed, newest last, for 1枚戻す.
    void placed(Stepper& t, int seat, int spot, std::int64_t added) const override
    {
        if (!isMember(seat))
            return;
        auto& placed = t.s.placed[static_cast<std::size_t>(seat)];
        if (!placed.empty() && placed.back().spot == spot)
            placed.back().count += added;
        else
            placed.push_back({spot, added});
    }

    // A group loaded back gets a box for every member.
    void countLoaded(Stepper& t, const QString& count) const override { t.applyMemberCount(count); }

    // A game whose bankrolls have moved is not thrown away without asking.
    bool asksBeforeNewGame(const State& s) const override
    {
        return !refuses(s, {kWholeTable, cmd::NewGame{}}) && !bankrollsAtStart(s);
    }

private:
    static Notice::Why whyOf(rules::LimitBreak::Kind kind)
    {
        switch (kind) {
        case rules::LimitBreak::Kind::InsideMinimum: return Notice::Why::InsideMinimum;
        case rules::LimitBreak::Kind::OutsideMinimum: return Notice::Why::OutsideMinimum;
        case rules::LimitBreak::Kind::Maximum: break;
        }
        return Notice::Why::Maximum;
    }

    // Whether the seat has chips to play on the layout.
    static bool hasCount(const State& s, int seat)
    {
        for (int spot = 0; spot < rules::kSpotCount; ++spot)
            if (chipsOf(s, seat, spot).count > 0)
                return true;
        return false;
    }

    // Chips on the layout with nothing booked: Start turned them away. Start
    // books every other seat's chips, and none are placed while the wheel
    // turns.
    static bool turnedAway(const State& s, int seat)
    {
        for (std::int32_t n : s.book.row(seat))
            if (n != 0)
                return false;
        return hasCount(s, seat);
    }

    // Settles the drawn pocket for every shown member, or nothing: a
    // bankroll that is no number, or a new one out of range, stops it with
    // the spin still due its settlement.
    static bool settleSpin(Stepper& t)
    {
        State& s = t.s;
        const std::optional<rules::Settlement> settled =
            t.settle(s.memberCount, s.drawn, s.drawnWheel, s.house, s.prison);
        if (!settled)
            return false;
        t.setPrison(settled->held);
        for (int k = 0; k < s.memberCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Chips Start turned away for a broken limit stay for the
            // member to put right; every other shown member's are in the
            // book now, and played.
            if (turnedAway(s, k))
                continue;
            s.lastRows[i] = s.book.row(k);
            t.emptyChips(k);
            s.placed[i].clear();
        }
        // Nothing repeats by itself: the next spin's bets are placed afresh.
        s.book.clear();
        s.book.resetStakes();
        t.setRound(Round::Betting);
        s.lastRound = RoundResult{s.drawn, s.drawnWheel, seatsOf(s, settled->before, settled->after)};
        t.sink.settled(s.drawn, settled->before, settled->after);
        t.sink.roundSettled();
        return true;
    }

    // Moves the chips on the layout to the member who leaves it, and puts
    // out those the member who comes left there. Chips placed while no
    // member was current belong to nobody and go.
    static void keepChips(Stepper& t, int from, int to)
    {
        State& s = t.s;
        if (from == to && isMember(from))
            return;
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            const auto i = static_cast<std::size_t>(spot);
            const Chips leaving = s.chips[i];
            Chips coming{};
            if (isMember(to)) {
                coming = s.held[static_cast<std::size_t>(to)][i];
                if (coming != Chips{}) {
                    s.held[static_cast<std::size_t>(to)][i] = Chips{};
                    t.tell(Change::SeatChips, spot, to);
                }
            }
            if (isMember(from)) {
                Chips& kept = s.held[static_cast<std::size_t>(from)][i];
                if (kept != leaving) {
                    kept = leaving;
                    t.tell(Change::SeatChips, spot, from);
                }
            }
            if (s.chips[i] != coming) {
                s.chips[i] = coming;
                t.tell(Change::Chips, spot);
            }
        }
    }
};

} // namespace

namespace {
// Made before any step runs, with no guard to check at each call.
constinit const Casino kCasino;
} // namespace

constinit const Flow& kCasinoRules = kCasino;

} // namespace game
