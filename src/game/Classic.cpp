// The classic table: every step as the table has always run it. The layout
// takes the chips of the member at it; Start confirms them; settlement pays
// every member on the text the display shows, whenever it is pressed.

#include "game/Stepper.h"

namespace game {
namespace {

class Classic final : public Flow {
public:
    std::optional<Reason> refuses(const State& s, const Command& c) const override
    {
        const Step step = stepOf(c);
        switch (step) {
        case Step::Rebet:
        case Step::Undo:
        case Step::ClearBets:
        case Step::Double:
        case Step::PlaceChips:
        case Step::TakeOff:
        case Step::Call:
            return Reason::FlowOff;
        case Step::FreeSeat:
            if (s.phoneKeys[static_cast<std::size_t>(std::get<cmd::FreeSeat>(c.act).seat)].isEmpty())
                return Reason::NothingToFree;
            return std::nullopt;
        default:
            break;
        }
        // One layout, one member at it.
        if (movesChips(step) && c.seat != seatOfCurrent(s.current))
            return Reason::NotAtLayout;
        return std::nullopt;
    }

    // The classic table posts no limits: every chip lands.
    std::optional<Refusal> placing(const State&, const Command&) const override { return std::nullopt; }

    const QString& halfStakeText(const State& s) const override { return s.shown; }

    bool bookAtStart(Stepper& t, int seat) const override { return t.confirm(seat); }

    void spinStopped(Stepper&) const override {}
    bool spinEnded(Stepper&) const override { return true; }

    // All five bankrolls are read, shown or not; the stakes worked out at
    // the last confirm are taken off.
    bool settle(Stepper& t) const override
    {
        const QString paidOn = t.s.shown;
        const std::optional<rules::Settlement> settled =
            t.settle(rules::kMembers, paidOn, wheelInForce(t.s.wheel));
        if (!settled)
            return false;
        t.resetChips();
        t.restore();
        t.sink.settled(paidOn, settled->before, settled->after);
        return true;
    }

    // Unconfirmed chips of the previous member are discarded, not confirmed.
    void memberChanged(Stepper& t, int, int) const override { t.resetChips(); }
    void leftTheLayout(Stepper&, int) const override {}
    void placed(Stepper&, int, int, std::int64_t) const override {}
    void countLoaded(Stepper&, const QString&) const override {}
    // New Game clears the table at once, as it always has.
    bool asksBeforeNewGame(const State&) const override { return false; }
};

} // namespace

namespace {
// Made before any step runs, with no guard to check at each call.
constinit const Classic kClassic;
} // namespace

constinit const Flow& kClassicRules = kClassic;

} // namespace game
