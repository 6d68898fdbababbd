#include "monkey/Oracle.h"

#include <string_view>

#include "rules/Catalogue.h"
#include "rules/Decimal.h"

namespace monkey {

namespace {

QString codeOf(int spot)
{
    return QString::fromStdString(rules::spot(spot).code);
}

QString wheelName(rules::Wheel wheel)
{
    return wheel == rules::Wheel::American ? QStringLiteral("double-zero") : QStringLiteral("single-zero");
}

// Chips are weighed where they land: only chips added count, a smaller
// count takes some off. A spot no pocket pays and the house maximum come
// first, then the bankroll of each member whose chips grow; a bankroll that
// reads as no number bounds nothing (its settlement stops on it instead).
Answer weighed(const Weighing& w, const QString& open)
{
    const std::optional<std::int64_t> most = rules::mostChips(w.house);
    for (const Landing& l : w.landings) {
        if (l.after <= l.before)
            continue;
        if (!paysOn(l.spot, w.wheel))
            return {false,
                    QStringLiteral("no pocket of the %1 wheel the layout shows pays %2").arg(wheelName(w.wheel), codeOf(l.spot)),
                    game::Reason::DeadSpot};
        if (most && l.after > *most)
            return {false,
                    QStringLiteral("%1 would hold %2 chips of %3, past the house maximum of %4 units a spot")
                        .arg(codeOf(l.spot))
                        .arg(l.after)
                        .arg(w.house.chipValue)
                        .arg(w.house.maxPerSpot),
                    game::Reason::OverMaximum};
    }
    for (const Landing& l : w.landings) {
        if (!game::Table::isMember(l.seat) || l.after <= l.before)
            continue;
        const auto k = static_cast<std::size_t>(l.seat);
        std::int32_t bankroll = 0;
        if (!rules::tryParseInt(w.bankrolls[k].toStdString(), bankroll))
            continue;
        const std::int64_t units = rules::units(w.chipsAfter[k], w.house.chipValue);
        if (units > bankroll)
            return {false,
                    QStringLiteral("member %1's chips on the layout would be worth %2 units, more than the bankroll of %3")
                        .arg(l.seat + 1)
                        .arg(units)
                        .arg(bankroll),
                    game::Reason::OverBankroll};
    }
    return {true, open, std::nullopt};
}

} // namespace

bool paysOn(int spot, rules::Wheel wheel)
{
    static const auto pays = [] {
        std::array<std::array<bool, rules::kSpotCount>, 2> out{};
        for (rules::Wheel w : {rules::Wheel::American, rules::Wheel::European})
            for (int s = 0; s < rules::kSpotCount; ++s)
                for (std::string_view pocket : rules::pockets(w))
                    if (rules::multiplier(s, pocket, w) != 0) {
                        out[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)] = true;
                        break;
                    }
        return out;
    }();
    return pays[static_cast<std::size_t>(wheel)][static_cast<std::size_t>(spot)];
}

Answer judge(Play play, const Seen& seen)
{
    auto taken = [](const char* why) { return Answer{true, QLatin1String(why), std::nullopt}; };
    auto away = [](const char* why, std::optional<game::Reason> reason = std::nullopt) {
        return Answer{false, QLatin1String(why), reason};
    };

    // Off the flow the table is the plain one: everything goes, and the
    // flow's own bet actions wait for it.
    if (!seen.flowOn) {
        if (play == Play::Rebet || play == Play::Undo || play == Play::ClearBets || play == Play::Double)
            return away("the casino flow is off", game::Reason::FlowOff);
        return taken("the casino flow is off");
    }
    // Watching never waits, and the flow can always be turned off.
    if (play == Play::Watch || play == Play::FlowSwitch)
        return taken("nothing waits for the table to show itself");
    // No bets while the wheel turns: the table only watches.
    if (seen.wheelTurns)
        return away("a casino spin's wheel turns", game::Reason::SpinUnderWay);
    // A stopped spin whose settlement fell short waits for it: the player
    // may put a bankroll right and settle, or begin a new game instead.
    if (seen.settlementDue) {
        if (play == Play::Settle || play == Play::TypeBankroll || play == Play::NewGame)
            return taken("the stopped spin is due its settlement");
        return away("the stopped spin is due its settlement", game::Reason::SpinUnderWay);
    }
    // Only the members at the table bet: chips of a member whose box does
    // not show would never be settled.
    if (seen.memberAway && (play == Play::Chips || play == Play::Confirm || play == Play::Undo
                            || play == Play::ClearBets || play == Play::Double))
        return away("the current member is not one of the members at the table", game::Reason::NotSeated);
    switch (play) {
    case Play::Settle:
        return away("the casino flow settles each spin by itself", game::Reason::NothingDue);
    case Play::Start:
        return seen.wheelKindNamed ? taken("bets are open on a wheel kind the selector names")
                                   : away("the wheel selector holds typed text, a wheel that never stops",
                                          game::Reason::NoWheelKind);
    // 同じベット puts back the last spin each member at the table bet on,
    // on a member with no chip down only, so that no chip is lost under
    // them; what it puts back is weighed as any chip.
    case Play::Rebet:
        if (seen.rebetters == 0)
            return seen.lastBetsUnderChips
                       ? away("every member at the table with bets of a spin to put back has chips down", game::Reason::ChipsDown)
                       : away("no member at the table has bets of a spin to put back", game::Reason::NothingToRebet);
        return weighed(seen.placing, QStringLiteral("a member at the table with no chip down has bets of a spin to put back"));
    case Play::Chips:
        return weighed(seen.placing, QStringLiteral("bets are open"));
    case Play::Undo:
        return seen.chipToTakeBack ? taken("the current member has a chip they placed on the layout")
                                   : away("the current member has no chip of theirs on the layout to take back",
                                          game::Reason::NothingToUndo);
    case Play::ClearBets:
        return seen.chipsOnLayout ? taken("the current member has chips on the layout")
                                  : away("no member's chips are on the layout", game::Reason::NothingToClear);
    // Only chips there are can be doubled; the house's limits and the
    // bankroll bound how far, never whether.
    case Play::Double:
        if (!seen.memberAtLayout)
            return away("no member is at the layout to double for", game::Reason::NotSeated);
        return seen.chipCountOnLayout ? taken("the current member has chips on the layout to double")
                                      : away("the current member has no chip on the layout to double",
                                             game::Reason::NothingToDouble);
    default:
        return taken("bets are open");
    }
}

Play playOf(game::Step step)
{
    using game::Step;
    switch (step) {
    case Step::AddChip:
    case Step::SelectSpot:
    case Step::PickCount:
    case Step::Put:
        return Play::Chips;
    case Step::ClearBook:
    case Step::ResetChips:
        return Play::Book;
    case Step::Confirm: return Play::Confirm;
    case Step::Start: return Play::Start;
    case Step::Settle: return Play::Settle;
    case Step::TypeShown: return Play::TypeDisplay;
    case Step::TypeBankroll: return Play::TypeBankroll;
    case Step::SwitchWheel: return Play::SwitchWheel;
    case Step::ChangeMember: return Play::ChangeMember;
    case Step::ApplyMemberCount:
    case Step::LoadNames:
    case Step::CountLoaded:
        return Play::Registration;
    case Step::NewGame: return Play::NewGame;
    case Step::SeedFromClock: return Play::Reseed;
    case Step::Rebet: return Play::Rebet;
    case Step::Undo: return Play::Undo;
    case Step::ClearBets: return Play::ClearBets;
    case Step::CasinoFlow: return Play::FlowSwitch;
    case Step::Double: return Play::Double;
    case Step::Select: return Play::Select;
    case Step::PostRules: return Play::PostRules;
    default:
        // The rest the table does by itself or only shows: the wheel's
        // ticks, a cell lit and put back, the first show, a member's colour
        // and confirmed bets.
        return Play::Watch;
    }
}

QString playName(Play play)
{
    static const char* const names[] = {
        "chips",      "the book's reset", "confirm", "Start",   "settle", "typing into the display",
        "typing into a bankroll", "the wheel kind", "a member change", "registration", "New Game",
        "reseeding the draw", "rebet", "undo", "clear bets", "the table's own showing", "the casino flow's switch", "double",
        "selecting a spot", "posting the house rules"};
    const auto i = static_cast<std::size_t>(play);
    return i < std::size(names) ? QLatin1String(names[i]) : QStringLiteral("play %1").arg(i);
}

QString reasonName(game::Reason reason)
{
    // In the order of game::Reason.
    static const char* const names[] = {
        "FlowOff",     "SpinUnderWay", "NothingDue",   "NoWheelKind",  "NothingToRebet", "NothingToUndo",
        "NothingToClear", "NotSeated", "NotAtLayout",  "NothingToDouble", "OutOfRange",  "PhoneSeat",
        "SeatTaken",   "OverMaximum",  "OverBankroll", "DeadSpot",     "ChipsDown",      "SingleZeroOnly",
        "NothingToFree"};
    static_assert(std::size(names) == static_cast<std::size_t>(game::Reason::NothingToFree) + 1);
    const auto i = static_cast<std::size_t>(reason);
    return i < std::size(names) ? QLatin1String(names[i]) : QStringLiteral("reason %1").arg(i);
}

} // namespace monkey
