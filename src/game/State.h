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

// What a view is told of when a game is brought back, and what a step
// reports it changed (game/Outcome.h): one kind of change per field.
enum class Change : std::uint8_t {
    None,  // nothing on show (the draw, the book, what undo and rebet keep)
    Wheel,
    Shown,
    Ticks,
    Spinning,
    Flash,
    WheelFrame,
    Cell,          // a cell lit or shown
    Chips,         // the chips on the layout
    SeatChips,     // the chips another member left on the layout
    SelectedSpot,
    Overview,
    MemberCount,
    CurrentMember,
    Names,
    Bankroll,
    Sample,
    CasinoFlow,
    Round,
};

using Cells = std::array<bool, kCells>;
using ZeroCells = std::array<bool, 3>;  // the American "0", "00", the European "0"
using SpotChips = std::array<Chips, rules::kSpotCount>;
using SpotFlags = std::array<bool, rules::kSpotCount>;
using MemberTexts = std::array<QString, rules::kMembers>;
using MemberChips = std::array<SpotChips, rules::kMembers>;
using MemberPlacings = std::array<std::vector<PlacedChips>, rules::kMembers>;
using MemberRows = std::array<rules::BetBook::Row, rules::kMembers>;

inline MemberTexts startingBankrolls()
{
    MemberTexts texts;
    texts.fill(QString::number(rules::kStartingBankroll));
    return texts;
}

// Every field: type, name, default, the encoding version that first keeps
// it, and what a restore tells. The order is the order of the encoding;
// fields of a new version go at the end.
#define ORVALLE_GAME_FIELDS(X)                                                              \
    /* the wheel and the spin */                                                            \
    X(WheelChoice, wheel, rules::Wheel::American, 1, Wheel)                                 \
    X(QString, shown, QStringLiteral("0"), 1, Shown) /* the number display's text */       \
    X(int, ticks, 0, 1, Ticks)                       /* ticks since the last Start */      \
    X(bool, spinning, false, 1, Spinning)            /* the tick timer runs */             \
    X(Flash, flash, Flash::Idle, 1, Flash)                                                  \
    X(int, wheelFrame, 0, 1, WheelFrame)                                                    \
    X(Cells, lit, Cells{}, 1, Cell)                                                         \
    X(ZeroCells, zeroShown, (ZeroCells{true, true, true}), 1, Cell)                         \
    X(std::uint32_t, draw, 0, 1, None) /* the draw's state */                               \
    /* chips and the book */                                                                \
    X(rules::BetBook, book, rules::BetBook{}, 1, None)                                      \
    X(SpotChips, chips, SpotChips{}, 1, Chips) /* the current member's, on the layout */   \
    X(std::optional<int>, selected, std::nullopt, 1, SelectedSpot)                          \
    X(std::optional<int>, chosen, std::nullopt, 1, None) /* the count picked last */        \
    X(rules::BetBook::Row, overview, rules::BetBook::Row{}, 1, Overview)                    \
    X(SpotFlags, overviewShown, SpotFlags{}, 1, Overview)                                   \
    /* members */                                                                           \
    X(int, memberCount, 1, 1, MemberCount)                                                  \
    X(int, current, 0, 1, CurrentMember) /* the selector's entry; -1 for none */            \
    X(std::optional<QStringList>, names, std::nullopt, 1, Names)                            \
    X(MemberTexts, bankrolls, startingBankrolls(), 1, Bankroll)                             \
    X(std::optional<int>, sample, std::nullopt, 1, Sample) /* whose colour shows */         \
    /* the casino flow */                                                                   \
    X(bool, casinoFlow, false, 2, CasinoFlow)                                               \
    X(Round, round, Round::Betting, 2, Round)                                               \
    X(QString, drawn, QString(), 2, None) /* the pocket the last casino spin drew */        \
    X(rules::Wheel, drawnWheel, rules::Wheel::American, 2, None)                            \
    X(MemberChips, held, MemberChips{}, 2, SeatChips) /* each other member's chips */       \
    X(MemberPlacings, placed, MemberPlacings{}, 2, None) /* what undo takes back */        \
    X(MemberRows, lastRows, MemberRows{}, 2, None) /* what rebet puts back */               \
    X(std::optional<RoundResult>, lastRound, std::nullopt, 2, None)                         \
    /* phone seats: the SHA-256 of each seat's token as hex (empty for none), */           \
    /* and the name its phone gave */                                                       \
    X(MemberTexts, phoneKeys, MemberTexts{}, 3, None)                                       \
    X(MemberTexts, phoneNames, MemberTexts{}, 3, None)

// The version of the encoding: the highest version in the list above.
inline constexpr int kStateVersion = [] {
#define ORVALLE_FIELD(type, name, init, since, tells) since,
    const int versions[] = {ORVALLE_GAME_FIELDS(ORVALLE_FIELD)};
#undef ORVALLE_FIELD
    int highest = 0;
    for (int v : versions)
        highest = v > highest ? v : highest;
    return highest;
}();

struct State {
#define ORVALLE_FIELD(type, name, init, since, tells) type name = init;
    ORVALLE_GAME_FIELDS(ORVALLE_FIELD)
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
#define ORVALLE_FIELD(type, name, init, since, tells) f(Field{#name, since, Change::tells}, s.name);
    ORVALLE_GAME_FIELDS(ORVALLE_FIELD)
#undef ORVALLE_FIELD
}

// A member index that denotes a member: the selector's entries 0..4.
constexpr bool isMember(int index) { return index >= 0 && index < rules::kMembers; }

} // namespace game
