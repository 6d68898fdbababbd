// The casino flow: the table as a group plays it on the program's own
// wheel. No bets while the wheel turns; Start books every shown member's
// chips; the end of the spin settles them once on the drawn pocket and
// clears the book; each member keeps their own chips on the layout until
// they are played or cleared, and 同じベット puts the last ones back.

#include "game/Stepper.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "rules/Decimal.h"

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
        case Step::SetDraw:
        case Step::OpenRoom:
        case Step::SeatPhone:
            return std::nullopt;
        // A seat is freed between spins, so no spin is settled for a seat
        // nobody holds.
        case Step::FreeSeat:
            if (!betting)
                return Reason::SpinUnderWay;
            if (s.phoneKeys[static_cast<std::size_t>(std::get<cmd::FreeSeat>(c.act).seat)].isEmpty())
                return Reason::NothingToFree;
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
        // Put back only on a seat with no chip down, so no chip is lost.
        case Step::Rebet:
            return rebetRefusal(s, seat);
        case Step::Undo:
            return canUndo(s, seat) ? std::nullopt : std::optional(Reason::NothingToUndo);
        case Step::ClearBets:
            return hasChips(s, seat) ? std::nullopt : std::optional(Reason::NothingToClear);
        case Step::TakeOff: {
            const Chips& on = chipsOf(s, seat, std::get<cmd::TakeOff>(c.act).spot);
            return on.count != 0 || on.shown ? std::nullopt : std::optional(Reason::NothingToClear);
        }
        case Step::Call:
            return wheelInForce(s.wheel) == rules::Wheel::European ? std::nullopt
                                                                    : std::optional(Reason::SingleZeroOnly);
        case Step::Double:
            if (!isMember(seat))
                return Reason::NotSeated;
            return hasCount(s, seat) ? std::nullopt : std::optional(Reason::NothingToDouble);
        default:
            return std::nullopt;
        }
    }

    // Chips are weighed where they land, for the mouse and phones alike:
    // on a spot the wheel in force cannot pay, past the table's maximum, or
    // beyond what the seat's bankroll covers, the command is turned away
    // whole. A minimum can only be met chip by chip, so Start weighs it.
    std::optional<Refusal> placing(const State& s, const Command& c) const override
    {
        struct Landing {
            int seat;
            int spot;
            std::int64_t count;  // the chips the spot holds after the command
        };
        std::vector<Landing> landings;
        const int layout = seatOfCurrent(s.current);
        auto onto = [&](int seat, int spot, std::int64_t count) {
            for (Landing& l : landings)
                if (l.seat == seat && l.spot == spot) {
                    l.count = count;
                    return;
                }
            landings.push_back({seat, spot, count});
        };
        auto now = [&](int seat, int spot) {
            for (const Landing& l : landings)
                if (l.seat == seat && l.spot == spot)
                    return l.count;
            return chipsOf(s, seat, spot).count;
        };
        const Step step = stepOf(c);
        switch (step) {
        case Step::AddChip: {
            const int spot = std::get<cmd::AddChip>(c.act).spot;
            onto(c.seat, spot, now(c.seat, spot) + 1);
            break;
        }
        case Step::SelectSpot:
            if (s.chosen)
                onto(layout, std::get<cmd::SelectSpot>(c.act).spot, *s.chosen);
            break;
        case Step::PickCount:
            if (s.selected)
                onto(layout, *s.selected, std::get<cmd::PickCount>(c.act).count);
            break;
        case Step::Put:
            if (s.selected && s.chosen)
                onto(layout, *s.selected, *s.chosen);
            break;
        case Step::PlaceChips: {
            const auto& p = std::get<cmd::PlaceChips>(c.act);
            onto(c.seat, p.spot, now(c.seat, p.spot) + p.count);
            break;
        }
        case Step::Call:
            for (int spot : callChips(s, std::get<cmd::Call>(c.act)))
                onto(c.seat, spot, now(c.seat, spot) + 1);
            break;
        case Step::Rebet:
            for (int k : rebetSeats(s, c.seat)) {
                const auto& row = s.lastRows[static_cast<std::size_t>(k)];
                for (int spot = 0; spot < rules::kSpotCount; ++spot)
                    if (row[static_cast<std::size_t>(spot)] != 0)
                        onto(k, spot, row[static_cast<std::size_t>(spot)]);
            }
            break;
        default:
            return std::nullopt;
        }
        const rules::Wheel wheel = wheelInForce(s.wheel);
        const std::optional<std::int64_t> most = rules::mostChips(s.house);
        for (const Landing& l : landings) {
            // Only chips added are weighed: a smaller count takes some off.
            if (l.count <= chipsOf(s, l.seat, l.spot).count)
                continue;
            if (!paysOn(l.spot, wheel))
                return Refusal{step, Reason::DeadSpot, l.spot, 0};
            if (most && l.count > *most)
                return Refusal{step, Reason::OverMaximum, l.spot, s.house.maxPerSpot};
        }
        for (const Landing& l : landings) {
            if (!isMember(l.seat) || l.count <= chipsOf(s, l.seat, l.spot).count)
                continue;
            std::int32_t bankroll = 0;
            // A bankroll that is no number stops its settlement; it bounds nothing here.
            if (!rules::tryParseInt(s.bankrolls[static_cast<std::size_t>(l.seat)].toStdString(), bankroll))
                continue;
            std::int64_t units = 0;
            for (int spot = 0; spot < rules::kSpotCount; ++spot)
                units += rules::units(now(l.seat, spot), s.house.chipValue);
            if (units > bankroll)
                return Refusal{step, Reason::OverBankroll, l.spot, bankroll};
        }
        return std::nullopt;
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
                const std::int64_t n = t.chips(k, spot).count;
                if (const auto b = rules::limitBreak(spot, n, t.s.house)) {
                    broken = true;
                    t.sink.noticed({Notice::Kind::BetsRefused, k, spot, whyOf(b->kind), b->limit});
                } else if (n > 0 && !paysOn(spot, wheelInForce(t.s.wheel))) {
                    // The wheel was switched under them.
                    broken = true;
                    t.sink.noticed({Notice::Kind::BetsRefused, k, spot, Notice::Why::DeadSpot, 0});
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
        t.set<&State::round>(Round::Unsettled);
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
    static std::optional<Reason> rebetRefusal(const State& s, int seat)
    {
        if (!rebetSeats(s, seat).empty())
            return std::nullopt;
        // Bets to put back, but chips are down where they would go.
        for (int k = 0; k < s.memberCount; ++k) {
            if (isMember(seat) ? k != seat : !atTable(s, k))
                continue;
            if (s.lastRows[static_cast<std::size_t>(k)] != rules::BetBook::Row{} && hasCount(s, k))
                return Reason::ChipsDown;
        }
        return Reason::NothingToRebet;
    }

    // Whether some pocket of the wheel wins on the spot.
    static bool paysOn(int spot, rules::Wheel wheel)
    {
        static const auto table = [] {
            std::array<std::array<bool, rules::kSpotCount>, 2> pays{};
            for (rules::Wheel w : {rules::Wheel::American, rules::Wheel::European})
                for (std::string_view p : rules::pockets(w))
                    for (const rules::Win& win : rules::winningSpots(p, w))
                        pays[static_cast<std::size_t>(w)][static_cast<std::size_t>(win.spot)] = true;
            return pays;
        }();
        return table[static_cast<std::size_t>(wheel)][static_cast<std::size_t>(spot)];
    }

    static Notice::Why whyOf(rules::LimitBreak::Kind kind)
    {
        switch (kind) {
        case rules::LimitBreak::Kind::InsideMinimum: return Notice::Why::InsideMinimum;
        case rules::LimitBreak::Kind::OutsideMinimum: return Notice::Why::OutsideMinimum;
        case rules::LimitBreak::Kind::Maximum: break;
        }
        return Notice::Why::Maximum;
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
        // A seat played the spin with a bet booked or a bet held for it.
        std::array<bool, rules::kMembers> played{};
        for (int k = 0; k < s.memberCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            played[i] = s.book.row(k) != rules::BetBook::Row{} || s.prison[i] != rules::HeldBets{};
        }
        t.setPrison(settled->held);
        for (int k = 0; k < s.memberCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Chips Start turned away for a broken limit stay for the
            // member to put right; every other shown member's are in the
            // book now, and played.
            if (turnedAway(s, k))
                continue;
            // 同じベット puts back the last spin the seat bet on: a spin it
            // sat out keeps them.
            if (s.book.row(k) != rules::BetBook::Row{})
                s.lastRows[i] = s.book.row(k);
            t.emptyChips(k);
            s.placed[i].clear();
        }
        // Each seat that played keeps the spin with its net, and the board
        // the result.
        ++s.settledSpins;
        for (int k = 0; k < s.memberCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (!played[i])
                continue;
            const qint64 net = std::int64_t{settled->after[i]} - settled->before[i];
            s.spins[i].append(SpinNet{s.drawn, net, s.settledSpins});
            while (s.spins[i].size() > kKeptSpins)
                s.spins[i].removeFirst();
            Tally& tally = s.tallies[i];
            tally.net += net;
            ++tally.spins;
            tally.best = std::max(tally.best, net);
            t.tell(Change::Spins, k);
        }
        s.board.append(s.drawn);
        while (s.board.size() > kKeptSpins)
            s.board.removeFirst();
        t.tell(Change::Board);
        // Nothing repeats by itself: the next spin's bets are placed afresh.
        s.book.clear();
        s.book.resetStakes();
        t.set<&State::round>(Round::Betting);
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
