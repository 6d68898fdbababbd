#pragma once
// The rules of play as a player at the table states them: what the table
// must take now and what it must turn away. The monkey holds the table to
// them. They answer from what the monkey itself saw happen (a casino Start
// taken and its spin not settled, chips a member was seen to place, rows
// the last settlement left), never from what the game says of itself.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Table.h"
#include "rules/HouseRules.h"

namespace monkey {

// What a player sets out to do, in the player's words. Each step of the
// game is one of these.
enum class Play : std::uint8_t {
    Chips,         // a chip on a spot, a spot selected, a count picked or put
    Book,          // the book or the chips reset by the table's own actions
    Confirm,       // ベット確定
    Start,         // スタート
    Settle,        // 掛金精算
    TypeDisplay,   // typing into the number display
    TypeBankroll,  // typing into a bankroll box
    SwitchWheel,   // the wheel kind
    ChangeMember,  // the member selector
    Registration,  // the members loaded, their count applied
    NewGame,       // 新規ゲーム
    Reseed,        // 乱数を時刻で初期化
    Rebet,         // 同じベット
    Undo,          // 1枚戻す
    ClearBets,     // ベットを消す
    Watch,         // what the table does by itself or only shows: the wheel's ticks, a lit cell, the overview
    FlowSwitch,    // カジノ式の進行 turned on or off
    Double,        // 倍にする
    Select,        // the keyboard's chip makes its spot the selected one
    PostRules,     // テーブル設定's rules posted
};

// Chips a play leaves on a spot of the layout for a seat.
struct Landing {
    int seat = -1;  // the member whose chips they are; -1 for nobody's
    int spot = 0;
    std::int64_t before = 0;  // what the spot held
    std::int64_t after = 0;   // and holds once the play is done
};

// What a play's chips are weighed against where they land: the rules the
// monkey posted, the wheel the layout shows, and for each member chips land
// for, all their chips on the layout once the play is done and the bankroll
// their box shows.
struct Weighing {
    std::vector<Landing> landings;
    rules::HouseRules house;
    rules::Wheel wheel = rules::Wheel::American;
    std::array<std::int64_t, rules::kMembers> chipsAfter{};
    std::array<QString, rules::kMembers> bankrolls;
};

// What the monkey saw that the answer turns on.
struct Seen {
    bool flowOn = false;           // カジノ式の進行 shows its check mark
    bool wheelTurns = false;       // a casino Start was taken and its wheel has not stopped yet
    bool settlementDue = false;    // that wheel stopped and its settlement stopped short (a bankroll it could not read)
    bool wheelKindNamed = true;    // the wheel selector holds one of its kinds, not typed text
    // Members at the table with the bets of the last spin they bet on to
    // put back and no chip down; whether one with such bets has chips down.
    int rebetters = 0;
    bool lastBetsUnderChips = false;
    bool chipToTakeBack = false;   // the current member has a chip they were seen to place still on the layout
    bool chipsOnLayout = false;    // a member is current and the layout holds chips
    bool chipCountOnLayout = false;  // a member is current and a counter of the layout counts a chip
    bool memberAtLayout = false;   // the member selector names a member
    bool memberAway = false;       // the current member is one past those whose boxes show
    Weighing placing;              // the chips the play puts on the layout
};

struct Answer {
    bool taken = true;
    QString why;  // the rule that decided, for a failure's message
    // Turned away, the reason the table must give, where the rules name one.
    std::optional<game::Reason> reason;
};

// The table's answer to a play, by the rules.
Answer judge(Play play, const Seen& seen);

// The play a step of the game carries out.
Play playOf(game::Step step);
QString playName(Play play);
QString reasonName(game::Reason reason);

// Whether some pocket of the wheel wins on the spot: the catalogue pays it
// more than nothing on at least one of the wheel's pockets.
bool paysOn(int spot, rules::Wheel wheel);

} // namespace monkey
