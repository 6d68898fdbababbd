#pragma once
// The bet overview: the current member's confirmed chips on a miniature
// of the layout.

class TfrmMain;

namespace table {

void check(TfrmMain& f);   // show or hide with the check box
void view(TfrmMain& f);    // fill the counters from the current member's row
void active(TfrmMain& f);  // show only the counters that are not "0"

} // namespace table
