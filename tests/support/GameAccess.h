#pragma once
// The game behind the table, as the tests read it. Everything that reaches
// past the table's controls into its game goes through here.

#include <QString>

#include <cstdint>
#include <functional>

#include "rules/BetBook.h"
#include "rules/Draw.h"

class TfrmMain;
namespace game {
class Table;
}

namespace game_access {

// The game the window shows.
game::Table& game(TfrmMain& frmMain);
// The confirmed rows and stake totals of the five members.
const rules::BetBook& book(const TfrmMain& frmMain);
// The chip count last picked from the counters' popup; empty before the first pick.
QString chosenCount(const TfrmMain& frmMain);
// The draw the next spin takes its pocket from, and a way to move it on.
rules::Draw draw(const TfrmMain& frmMain);
void setDraw(TfrmMain& frmMain, const rules::Draw& draw);
// The wall clock read when the player seeds the draw from the time.
void setClock(TfrmMain& frmMain, std::function<std::uint64_t()> clock);
// The wheel kind in force as the selector's index (0 American, 1 European,
// -1 while typed text names none), and the current member's index.
int wheelIndex(const TfrmMain& frmMain);
int memberIndex(const TfrmMain& frmMain);

} // namespace game_access
