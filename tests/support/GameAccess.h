#pragma once
// The game state behind the table that tests read (and the monkey's planted
// faults write), and the selectors' indexes. Everything that reaches past
// the table's controls into its game goes through here, so a change in
// where the game lives changes only this file and its source.

#include <QString>

#include <cstdint>
#include <functional>

#include "rules/BetBook.h"
#include "rules/Draw.h"

class TfrmMain;

namespace game_access {

// The confirmed rows and stake totals of the five members.
rules::BetBook& book(TfrmMain& frmMain);
const rules::BetBook& book(const TfrmMain& frmMain);
// The chip count last picked from the counters' popup; empty before the first pick.
QString chosenCount(const TfrmMain& frmMain);
// The draw the next spin takes its pocket from.
rules::Draw& draw(TfrmMain& frmMain);
// The wall clock read when the player seeds the draw from the time.
void setClock(TfrmMain& frmMain, std::function<std::uint64_t()> clock);
// The selected index of the wheel kind selector and of the member selector;
// -1 while typed text selects none.
int wheelIndex(const TfrmMain& frmMain);
int memberIndex(const TfrmMain& frmMain);

} // namespace game_access
