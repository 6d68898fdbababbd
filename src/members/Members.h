#pragma once
// Members at the table: the current member, colours, how many marks and
// bankroll boxes show, and New Game.

#include "history/Events.h"
#include "rules/Settlement.h"

class QString;
class TfrmMain;

namespace members {

void change(TfrmMain& f);                       // the user picked another member
void color(TfrmMain& f);                        // the sample takes the member's colour
void applyCount(TfrmMain& f, const QString& count);  // marks and boxes for the count
void newGame(TfrmMain& f);

// The members whose bankroll boxes show, with their registered names and
// bankrolls before and after a change.
history::Seats shownSeats(const TfrmMain& f, const rules::Bankrolls& before, const rules::Bankrolls& after);

} // namespace members
