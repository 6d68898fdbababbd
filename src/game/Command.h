#pragma once
// What a player, the timer or a device asks of the table, as values. Each
// command names the seat it acts for: the mouse and the keyboard act for
// the current member (whatever the member selector holds), a phone for its
// own seat, and the timer for the table as a whole.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>

#include "game/State.h"

namespace game {

// The steps the table runs, one per kind of command. Steps that run inside
// another (Start confirms first) do not finish on their own.
enum class Step : std::uint8_t {
    AddChip,        // one chip on a spot
    SelectSpot,     // a spot selected, the chosen count put on it
    PickCount,      // a count picked, put on the selected spot
    Put,
    Confirm,
    ClearBook,
    ResetChips,
    Settle,
    Start,
    Tick,
    Hit,
    Restore,
    TypeShown,      // the player typed into the number display
    TypeBankroll,   // the player typed into a bankroll box
    SwitchWheel,
    FirstShow,
    ChangeMember,
    Colour,
    View,
    Activate,
    ApplyMemberCount,
    NewGame,
    LoadNames,
    SeedFromClock,
    CasinoFlow,     // the casino flow turned on or off
    Rebet,
    Undo,
    ClearBets,
    CountLoaded,    // registration read the member count from its file
    Double,         // every chip of the seat on the layout doubled
};

// Who a command acts for: a member's seat 0..4, the layout while no member
// is current, or the table as a whole (the timer, the host's own buttons).
inline constexpr int kNobody = -1;
inline constexpr int kWholeTable = -2;

// The seat the mouse and the keyboard act for: the current member, or
// nobody while the selector names none.
constexpr int seatOfCurrent(int current) { return isMember(current) ? current : kNobody; }

// What is asked, one kind per step.
namespace cmd {

// Chips.
struct AddChip { int spot; };            // a left click on a spot
struct SelectSpot { int spot; };         // a release over a shown counter
struct PickCount { int count; };         // a pick from the popup (0..10)
struct Put {};                           // the chosen count onto the selected spot
struct Confirm {};                       // ベット確定
struct ResetChips {};                    // every counter 0 and hidden, stakes 0
struct Rebet {};                         // the last settled row(s) back as chips
struct Undo {};                          // the last chip placed, taken off
struct ClearBets {};                     // all of the seat's chips taken off
// The book and the spin.
struct ClearBook {};
struct Settle {};                        // 掛金精算
struct Start {};                         // スタート
struct Tick {};                          // one tick of the spin timer
struct Hit {};                           // end check, then light the shown pocket
struct Restore {};                       // idle look, the shown pocket's cell back
struct TypeShown { QString text; };      // typing into the number display
struct SwitchWheel { WheelChoice wheel; };
struct FirstShow {};                     // the window shows for the first time
struct SeedFromClock { std::uint64_t clock; };
// Members.
struct TypeBankroll { int member; QString text; };
struct ChangeMember { int index; };      // a pick or typing in the member selector
struct Colour {};
struct View {};
struct Activate {};
struct ApplyMemberCount { QString count; };
struct NewGame {};
struct LoadNames { QStringList names; };
struct CountLoaded { QString count; };
// The casino flow turned on or off; turned on, the draw is seeded from the
// clock reading.
struct CasinoFlow { bool on; std::uint64_t clock; };
struct Double {};                        // 倍にする

} // namespace cmd

// In the order of Step.
using Act = std::variant<cmd::AddChip, cmd::SelectSpot, cmd::PickCount, cmd::Put, cmd::Confirm, cmd::ClearBook,
                         cmd::ResetChips, cmd::Settle, cmd::Start, cmd::Tick, cmd::Hit, cmd::Restore, cmd::TypeShown,
                         cmd::TypeBankroll, cmd::SwitchWheel, cmd::FirstShow, cmd::ChangeMember, cmd::Colour,
                         cmd::View, cmd::Activate, cmd::ApplyMemberCount, cmd::NewGame, cmd::LoadNames,
                         cmd::SeedFromClock, cmd::CasinoFlow, cmd::Rebet, cmd::Undo, cmd::ClearBets,
                         cmd::CountLoaded, cmd::Double>;

// A command: who it acts for, and what it asks.
struct Command {
    int seat = kWholeTable;
    Act act;
};

inline Step stepOf(const Command& c)
{
    return static_cast<Step>(c.act.index());
}

inline int seatOf(const Command& c)
{
    return c.seat;
}

} // namespace game
