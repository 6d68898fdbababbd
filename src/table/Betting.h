#pragma once
// The bet book on the window: confirming the layout's counters, clearing
// the book, resetting the counters, and settlement.

class TfrmMain;

namespace table {

void confirm(TfrmMain& f);        // ベット確定
void clearBook(TfrmMain& f);      // every entry of every member to 0
void resetCounters(TfrmMain& f);  // every counter "0" and hidden; stakes 0
void pay(TfrmMain& f);            // 掛金精算

} // namespace table
