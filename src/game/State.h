#pragma once
// The whole state of a game as one plain value. Every field is listed once,
// in ORVALLE_GAME_FIELDS below, with its default, the version of the
// encoding that first keeps it and the change a view is told of when a game
// is brought back. The struct, its equality, its encoding (game/Encoding.h),
// the names of the fields two states differ in and the signals of a restore
// all come from that list: a new field is one line there, plus its test.
//
// Texts stay texts where the player types them: a bankroll may read "abc"
// and the number display "05". The steps that read them parse them then.
// Names are data as the player typed them; views put the words around them.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/HouseRules.h"

namespace game {

// The wheel kind the selector holds: a kind, or typed text that names none.
// Typed text shows and pays as the European wheel, draws no pocket and
// lights no zero cell.
using WheelChoice = std::optional<rules::Wheel>;

// The wheel kind the layout shows and settlement pays by.
constexpr rules::Wheel wheelInForce(WheelChoice choice) { return choice.value_or(rules::Wheel::European); }

// The number display's background.
enum class Flash : std::uint8_t { Idle, Red, Yellow };

// The cells of the layout, numbered as their straight spots: 0..35 are the
// numbers 1..36, then the American "0", "00" and the European "0".
inline constexpr int kCells = 39;

// The wheel picture on show: 0 is the rest picture, 1 to 3 the turning ones.
inline constexpr int kWheelFrames = 4;

// The most chips the popup puts on a spot at one pick.
inline constexpr int kMaxPickedCount = 10;

// Chips a member has put on a spot and not yet confirmed.
struct Chips {
    std::int64_t count = 0;
    bool shown = false;  // the spot's chip counter shows on the layout
    friend bool operator==(const Chips&, const Chips&) = default;
};

// Where a spin of the casino flow stands. Bets are open until Start; from
// Start to the end check the wheel turns; a spin whose settlement stopped
// on a bankroll that is no number waits for it.
enum class Round : std::uint8_t { Betting, Spinning, Unsettled };

// One member's bankroll across a settlement; for the bankrolls a new game
// sets, before and after are the same.
struct Seat {
    int member = 0;   // 0..4
    QString name;     // as registered; empty for a seat with no name
    qint64 before = 0;
    qint64 after = 0;

    qint64 gain() const { return after - before; }
    friend bool operator==(const Seat&, const Seat&) = default;
};
using Seats = QList<Seat>;

// One settled spin of the casino flow: what the wheel drew and what each
// shown member won or lost on it.
struct RoundResult {
    QString pocket;  // "17", "0", "00"
    rules::Wheel wheel = rules::Wheel::American;
    Seats seats;
    friend bool operator==(const RoundResult&, const RoundResult&) = default;
};

// Chips a member put on a spot at one go, as 1枚戻す takes them back.
struct PlacedChips {
    int spot = 0;
    std::int64_t count = 0;
    friend bool operator==(const PlacedChips&, const PlacedChips&) = default;
};

using Cells = std::array<bool, kCells>;
using ZeroCells = std::array<bool, 3>;  // the American "0", "00", the European "0"
using SpotChips = std::array<Chips, rules::kSpotCount>;
using SpotFlags = std::array<bool, rules::kSpotCount>;
using MemberTexts = std::array<QString, rules::kMembers>;
using SeatFlags = std::array<bool, rules::kMembers>;
using MemberChips = std::array<SpotChips, rules::kMembers>;
using MemberPlacings = std::array<std::vector<PlacedChips>, rules::kMembers>;
using MemberRows = std::array<rules::BetBook::Row, rules::kMembers>;

inline MemberTexts startingBankrolls()
{
    MemberTexts texts;
    texts.fill(QString::number(rules::kStartingBankroll));
    return texts;
}

// A seat's spin: the pocket, what the seat won or lost on it, and which of
// the game's settled spins it was (1 for the first).
struct SpinNet {
    QString pocket;
    qint64 net = 0;
    int spin = 0;
    friend bool operator==(const SpinNet&, const SpinNet&) = default;
};
// Each seat's last spins in which it had a bet, newest last.
using SeatSpins = std::array<QList<SpinNet>, rules::kMembers>;
inline constexpr int kKeptSpins = 20;

// What the player at a seat has done since sitting down: the spins played,
// their net and the biggest single win.
struct Tally {
    qint64 net = 0;
    int spins = 0;
    qint64 best = 0;
    friend bool operator==(const Tally&, const Tally&) = default;
};
using Tallies = std::array<Tally, rules::kMembers>;

// A player who left a seat, kept as they left it.
struct Leaver {
    int seat = 0;
    QString name;
    bool phone = false;  // they played from a phone
    QString bankroll;    // the bankroll they left with
    Tally tally;
    friend bool operator==(const Leaver&, const Leaver&) = default;
};
using Leavers = QList<Leaver>;

// Every field, in the order of the encoding (fields of a new version go at
// the end), each in one line of one of three kinds:
//   TOLD(type, name, default, since, Change, signal, Shape): a view is told of
//       it by its own change and signal; Shape says what the signal carries:
//       Value (the new value), Plain (nothing), PerCell, PerSpot, PerMember
//       (the cell, spot or member it changed at), PerMemberSpot (the member,
//       then the spot), Chosen (the value of an optional, when it has one);
//   SHARED(type, name, default, since, Change): told by the change of a
//       field above it;
//   KEPT(type, name, default, since): kept with the game, told to no view.
// `since` is the encoding version that first keeps the field. Change, its
// signal, the telling, the getters, the setters, the bytes, the
// differences and what a restore tells all come from this list.
#define ORVALLE_GAME_FIELDS(TOLD, SHARED, KEPT)                                                      \
    /* the wheel and the spin */                                                                    \
    TOLD(WheelChoice, wheel, rules::Wheel::American, 1, Wheel, wheelChanged, Value)                 \
    TOLD(QString, shown, QStringLiteral("0"), 1, Shown, shownChanged, Value) /* the display */     \
    TOLD(int, ticks, 0, 1, Ticks, ticksChanged, Value) /* ticks since the last Start */           \
    TOLD(bool, spinning, false, 1, Spinning, spinningChanged, Value) /* the tick timer runs */    \
    TOLD(Flash, flash, Flash::Idle, 1, Flash, flashChanged, Value)                                  \
    TOLD(int, wheelFrame, 0, 1, WheelFrame, wheelFrameChanged, Value)                               \
    TOLD(Cells, lit, Cells{}, 1, Cell, cellChanged, PerCell)                                        \
    SHARED(ZeroCells, zeroShown, (ZeroCells{true, true, true}), 1, Cell)                            \
    KEPT(std::uint32_t, draw, 0, 1) /* the draw's state */                                         \
    /* chips and the book */                                                                        \
    KEPT(rules::BetBook, book, rules::BetBook{}, 1)                                                 \
    TOLD(SpotChips, chips, SpotChips{}, 1, Chips, chipsChanged, PerSpot) /* the member at the layout's */ \
    TOLD(std::optional<int>, selected, std::nullopt, 1, SelectedSpot, selectedSpotChanged, Chosen)  \
    KEPT(std::optional<int>, chosen, std::nullopt, 1) /* the count picked last */                  \
    TOLD(rules::BetBook::Row, overview, rules::BetBook::Row{}, 1, Overview, overviewChanged, Plain) \
    SHARED(SpotFlags, overviewShown, SpotFlags{}, 1, Overview)                                      \
    /* members */                                                                                   \
    TOLD(int, memberCount, 1, 1, MemberCount, memberCountChanged, Value)                            \
    TOLD(int, current, 0, 1, CurrentMember, currentMemberChanged, Value) /* -1 for none */         \
    TOLD(std::optional<QStringList>, names, std::nullopt, 1, Names, namesChanged, Plain)            \
    TOLD(MemberTexts, bankrolls, startingBankrolls(), 1, Bankroll, bankrollChanged, PerMember)      \
    TOLD(std::optional<int>, sample, std::nullopt, 1, Sample, sampleChanged, Plain) /* whose colour shows */ \
    /* the casino flow */                                                                           \
    TOLD(bool, casinoFlow, false, 2, CasinoFlow, casinoFlowChanged, Value)                          \
    TOLD(Round, round, Round::Betting, 2, Round, roundChanged, Value)                               \
    KEPT(QString, drawn, QString(), 2) /* the pocket the last casino spin drew */                  \
    KEPT(rules::Wheel, drawnWheel, rules::Wheel::American, 2)                                       \
    TOLD(MemberChips, held, MemberChips{}, 2, SeatChips, seatChipsChanged, PerMemberSpot) /* each other member's chips */ \
    KEPT(MemberPlacings, placed, MemberPlacings{}, 2) /* what undo takes back */                   \
    KEPT(MemberRows, lastRows, MemberRows{}, 2) /* what rebet puts back */                          \
    KEPT(std::optional<RoundResult>, lastRound, std::nullopt, 2)                                    \
    /* house rules, played in the casino flow */                                                    \
    TOLD(rules::HouseRules, house, rules::HouseRules{}, 3, HouseRules, houseRulesChanged, Plain)    \
    TOLD(rules::Prison, prison, rules::Prison{}, 3, Held, heldChanged, PerMember) /* held en prison */ \
    /* phone seats: the SHA-256 of each seat's token as hex (empty for none), */                   \
    /* and the name its phone gave */                                                               \
    TOLD(MemberTexts, phoneKeys, MemberTexts{}, 4, Phones, phonesChanged, Plain)                    \
    SHARED(MemberTexts, phoneNames, MemberTexts{}, 4, Phones)                                       \
    /* the seats below the member count that nobody sits at: freed, or */                         \
    /* passed over when a phone took a seat beyond them */                                          \
    SHARED(SeatFlags, vacant, SeatFlags{}, 5, Phones)                                               \
    /* each seat's spins and night, the players who left, the board of */                          \
    /* results, and the room phones join */                                                        \
    TOLD(SeatSpins, spins, SeatSpins{}, 5, Spins, spinsChanged, PerMember)                          \
    SHARED(Tallies, tallies, Tallies{}, 5, Spins)                                                   \
    TOLD(Leavers, leavers, Leavers{}, 5, Leavers, leaversChanged, Plain)                            \
    TOLD(QStringList, board, QStringList{}, 5, Board, boardChanged, Plain) /* the last results */  \
    SHARED(int, settledSpins, 0, 5, Board) /* casino spins settled in this game */                  \
    TOLD(QString, room, QString(), 5, Room, roomChanged, Plain) /* the room code */                \
    SHARED(int, port, 0, 5, Room) /* the port phones reach it on; 0 for none yet */

// What a view is told of when a game is brought back, and what a step
// reports it changed (game/Outcome.h): one kind of change per told field.
enum class Change : std::uint8_t {
    None,  // nothing on show (the draw, the book, what undo and rebet keep)
#define ORVALLE_CHANGE(type, name, init, since, change, signal, shape) change,
#define ORVALLE_NO_CHANGE(...)
    ORVALLE_GAME_FIELDS(ORVALLE_CHANGE, ORVALLE_NO_CHANGE, ORVALLE_NO_CHANGE)
#undef ORVALLE_CHANGE
#undef ORVALLE_NO_CHANGE
};

// The version of the encoding: the highest version in the list above.
inline constexpr int kStateVersion = [] {
#define ORVALLE_TOLD(type, name, init, since, ...) since,
#define ORVALLE_FIELD(type, name, init, since, ...) since,
    const int versions[] = {ORVALLE_GAME_FIELDS(ORVALLE_TOLD, ORVALLE_FIELD, ORVALLE_FIELD)};
#undef ORVALLE_TOLD
#undef ORVALLE_FIELD
    int highest = 0;
    for (int v : versions)
        highest = v > highest ? v : highest;
    return highest;
}();

struct State {
#define ORVALLE_FIELD(type, name, init, ...) type name = init;
    ORVALLE_GAME_FIELDS(ORVALLE_FIELD, ORVALLE_FIELD, ORVALLE_FIELD)
#undef ORVALLE_FIELD

    friend bool operator==(const State&, const State&) = default;
};

// What the list says of one field.
struct Field {
    const char* name;
    int since;     // the encoding version that first keeps it
    Change tells;  // what a view is told of when it is brought back
};

// Calls f(field, value) for every field in the order of the list. S is
// State or const State.
template <class S, class F>
void eachField(S& s, F&& f)
{
#define ORVALLE_TOLD(type, name, init, since, change, ...) f(Field{#name, since, Change::change}, s.name);
#define ORVALLE_SHARED(type, name, init, since, change) f(Field{#name, since, Change::change}, s.name);
#define ORVALLE_KEPT(type, name, init, since) f(Field{#name, since, Change::None}, s.name);
    ORVALLE_GAME_FIELDS(ORVALLE_TOLD, ORVALLE_SHARED, ORVALLE_KEPT)
#undef ORVALLE_TOLD
#undef ORVALLE_SHARED
#undef ORVALLE_KEPT
}

// The change a field is told by, for the steps' setters: none for a field
// kept with the game only.
template <auto Member>
inline constexpr Change kTells = Change::None;
#define ORVALLE_TOLD(type, name, init, since, change, ...) \
    template <>                                              \
    inline constexpr Change kTells<&State::name> = Change::change;
#define ORVALLE_SHARED(type, name, init, since, change) \
    template <>                                            \
    inline constexpr Change kTells<&State::name> = Change::change;
#define ORVALLE_KEPT(...)
ORVALLE_GAME_FIELDS(ORVALLE_TOLD, ORVALLE_SHARED, ORVALLE_KEPT)
#undef ORVALLE_TOLD
#undef ORVALLE_SHARED
#undef ORVALLE_KEPT

// A member index that denotes a member: the selector's entries 0..4.
constexpr bool isMember(int index) { return index >= 0 && index < rules::kMembers; }

} // namespace game
