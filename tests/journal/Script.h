#pragma once
// A scripted game: a fixed list of player and timer steps, made from a seed
// by playing them on a table of its own, so that every prefix of the list
// replays to the same state on any table. The crash test's child plays it
// with the journal attached; the test replays it as the model of the game.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "game/Table.h"

namespace script {

struct Action {
    enum Kind : std::uint8_t {
        AddChip,
        Release,  // a release over a counter: select and put
        Pick,
        Confirm,
        Start,
        Tick,
        Settle,
        TypeBankroll,
        TypeShown,
        ChangeMember,
        MemberCount,
        SwitchWheel,
        NewGame,
        LoadNames,
        Seed,
        ClearBook,
        CasinoFlow,  // a: on (1) or off (0)
        Rebet,
        Undo,
        ClearBets,
        // The host and the phones (a: the seat).
        SeatPhone,    // text: the phone's name
        FreeSeat,
        PostRules,    // b: chip value, c: maximum per spot in units
        PhoneChips,   // b: spot, c: count
        PhoneOff,     // b: spot
        PhoneCall,    // b: a sector, or 4 + a pocket's id with c neighbours
        PhoneUndo,
        PhoneClear,
        PhoneRebet,
        PhoneDouble,
    };
    Kind kind;
    int a = 0;   // spot, count, member, wheel, seat
    QString text;
    int b = 0;
    int c = 0;
};

// Every action is exactly one step the table finishes.
void play(game::Table& table, const Action& action);

// A game of about `rounds` rounds of betting, spinning and settling by
// three members, with typing, member changes, wheel switches, new games
// and seeding now and then, and (unless `casino` is false) stretches in
// the casino flow with its rebets, undos and clears; with `phones`, house
// rules posted and phones seated at seats 4 and 5 betting beside the
// mouse, now and then freed.
std::vector<Action> make(std::uint64_t seed, int rounds, bool casino = true, bool phones = false);

// The clock every table of the script reads when seeding from the time.
inline constexpr std::uint64_t kClock = 1797465600000;

// A fresh table set up as the script expects it (its clock).
void prepare(game::Table& table);

} // namespace script
