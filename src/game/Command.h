#pragma once
// What a player, the timer or a device asks of the table, as values. Each
// command names the seat it acts for: the mouse and the keyboard act for
// the current member (whatever the member selector holds), a phone for its
// own seat, and the timer for the table as a whole.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <type_traits>
#include <variant>

#include "game/State.h"
#include "rules/CallBets.h"
#include "rules/HouseRules.h"

namespace game {

// Every kind of command, once: the steps the table runs (Step) and what
// each asks (Act) both come from this list, in its order. Steps that run
// inside another (Start confirms first) do not finish on their own.
#define ORVALLE_COMMANDS(X)                                            \
    X(AddChip)          /* one chip on a spot */                       \
    X(SelectSpot)       /* a spot selected, the chosen count put on it */ \
    X(PickCount)        /* a count picked, put on the selected spot */ \
    X(Put)                                                             \
    X(Confirm)                                                         \
    X(ClearBook)                                                       \
    X(ResetChips)                                                      \
    X(Settle)                                                          \
    X(Start)                                                           \
    X(Tick)                                                            \
    X(Hit)                                                             \
    X(Restore)                                                         \
    X(TypeShown)        /* the player typed into the number display */ \
    X(TypeBankroll)     /* the player typed into a bankroll box */     \
    X(SwitchWheel)                                                     \
    X(FirstShow)                                                       \
    X(ChangeMember)                                                    \
    X(Colour)                                                          \
    X(View)                                                            \
    X(Activate)                                                        \
    X(ApplyMemberCount)                                                \
    X(NewGame)                                                         \
    X(LoadNames)                                                       \
    X(SeedFromClock)                                                   \
    X(CasinoFlow)       /* the casino flow turned on or off */         \
    X(Rebet)                                                           \
    X(Undo)                                                            \
    X(ClearBets)                                                       \
    X(CountLoaded)      /* registration read the member count from its file */ \
    X(Double)           /* every chip of the seat on the layout doubled */ \
    X(PlaceChips)       /* several chips on a spot at once (a phone's tap) */ \
    X(TakeOff)          /* a seat's chips off one spot */              \
    X(Call)             /* a racetrack's call bet, its chips at once */ \
    X(Select)           /* the keyboard's chip makes its spot the selected one */ \
    X(PostRules)        /* the host posts the house rules */           \
    X(SeatPhone)        /* the host seats a phone */                   \
    X(FreeSeat)         /* the host frees a phone's seat */            \
    X(SetDraw)          /* the draw the next spins go on from */       \
    X(OpenRoom)         /* the room code and port phones join by */

enum class Step : std::uint8_t {
#define ORVALLE_STEP(name) name,
    ORVALLE_COMMANDS(ORVALLE_STEP)
#undef ORVALLE_STEP
};

// Who a command acts for: a member's seat 0..4, the layout while no member
// is current, or the table as a whole (the timer, the host's own buttons).
inline constexpr int kNobody = -1;
inline constexpr int kWholeTable = -2;

// Who started a command: the table (its mouse, keyboard, timer and host)
// or the phone of the seat it names. The table's mouse plays only for the
// members at the table, a phone only for its own seat.
enum class By : std::uint8_t { Table, Phone };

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
// A phone's commands, each one step for its seat.
struct PlaceChips { int spot; int count; };  // 1..10 chips more on a spot
struct TakeOff { int spot; };            // the seat's chips off the spot
// A call bet: a pocket with neighbours on each side, or a sector; single
// zero only.
struct Call {
    QString pocket;
    int neighbours = 0;
    std::optional<rules::Sector> sector;
};
// The table's settings, each a step so that a game's commands played again
// make the same game.
struct Select { int spot; };
struct PostRules { rules::HouseRules house; };
// The host seats a phone: the SHA-256 of its token as hex, and its name.
struct SeatPhone { int seat; QString key; QString name; };
struct FreeSeat { int seat; };
struct SetDraw { std::uint32_t state; };
// The room code phones join by and the port they reach the table on.
struct OpenRoom { QString code; int port; };

} // namespace cmd

// What each command asks, in the order of Step.
namespace detail {
template <class First, class... Rest>
struct ActsAfter {
    using type = std::variant<Rest...>;
};
} // namespace detail
#define ORVALLE_ACT(name) , cmd::name
using Act = detail::ActsAfter<void ORVALLE_COMMANDS(ORVALLE_ACT)>::type;
#undef ORVALLE_ACT
// Step n asks what the n-th alternative of Act holds.
#define ORVALLE_SAME_PLACE(name)                                                                          \
    static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Step::name), Act>, cmd::name>, \
                  "Act follows the order of Step");
ORVALLE_COMMANDS(ORVALLE_SAME_PLACE)
#undef ORVALLE_SAME_PLACE

// A command: who it acts for, what it asks, and who asked.
struct Command {
    int seat = kWholeTable;
    Act act;
    By by = By::Table;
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
