#include "monkey/Oracle.h"

namespace monkey {

Answer judge(Play play, const Seen& seen)
{
    auto taken = [](const char* why) { return Answer{true, QLatin1String(why)}; };
    auto away = [](const char* why) { return Answer{false, QLatin1String(why)}; };

    // Off the flow the table is the plain one: everything goes, and the
    // flow's own bet actions wait for it.
    if (!seen.flowOn) {
        if (play == Play::Rebet || play == Play::Undo || play == Play::ClearBets || play == Play::Double)
            return away("the casino flow is off");
        return taken("the casino flow is off");
    }
    // Watching never waits, and the flow can always be turned off.
    if (play == Play::Watch || play == Play::FlowSwitch)
        return taken("nothing waits for the table to show itself");
    // No bets while the wheel turns: the table only watches.
    if (seen.wheelTurns)
        return away("a casino spin's wheel turns");
    // A stopped spin whose settlement fell short waits for it: the player
    // may put a bankroll right and settle, or begin a new game instead.
    if (seen.settlementDue) {
        if (play == Play::Settle || play == Play::TypeBankroll || play == Play::NewGame)
            return taken("the stopped spin is due its settlement");
        return away("the stopped spin is due its settlement");
    }
    // Only the members at the table bet: chips of a member whose box does
    // not show would never be settled.
    if (seen.memberAway && (play == Play::Chips || play == Play::Confirm || play == Play::Undo
                            || play == Play::ClearBets || play == Play::Double))
        return away("the current member is not one of the members at the table");
    switch (play) {
    case Play::Settle:
        return away("the casino flow settles each spin by itself");
    case Play::Start:
        return seen.wheelKindNamed ? taken("bets are open on a wheel kind the selector names")
                                   : away("the wheel selector holds typed text, a wheel that never stops");
    case Play::Rebet:
        return seen.rowsToRebet ? taken("a shown member had bets in the last settled spin")
                                : away("no shown member had bets in the last settled spin");
    case Play::Undo:
        return seen.chipToTakeBack ? taken("the current member has a chip they placed on the layout")
                                   : away("the current member has no chip of theirs on the layout to take back");
    case Play::ClearBets:
        return seen.chipsOnLayout ? taken("the current member has chips on the layout")
                                  : away("no member's chips are on the layout");
    // Only chips there are can be doubled; the house's limits and the
    // bankroll bound how far, never whether.
    case Play::Double:
        return seen.chipCountOnLayout ? taken("the current member has chips on the layout to double")
                                      : away("the current member has no chip on the layout to double");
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
        "reseeding the draw", "rebet", "undo", "clear bets", "the table's own showing", "the casino flow's switch", "double"};
    const auto i = static_cast<std::size_t>(play);
    return i < std::size(names) ? QLatin1String(names[i]) : QStringLiteral("play %1").arg(i);
}

} // namespace monkey
