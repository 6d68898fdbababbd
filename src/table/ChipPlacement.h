#pragma once
// Putting chips on the layout: the add-chip step of every spot, selecting
// a spot by releasing over its counter, and the chip-count popup.

class TfrmMain;

namespace table {

// One more chip on the spot; its counter shows.
void addChip(TfrmMain& f, int spot);
// The spot becomes the selected one, the target of the next put.
void select(TfrmMain& f, int spot);
// The release over a spot's counter: that spot becomes the selected one,
// then the chosen count is put on it.
void selectSpot(TfrmMain& f, int spot);
// A pick of k (0..10) from the popup menu, then the put.
void chooseCount(TfrmMain& f, int k);
// The chosen count onto the selected spot's counter, when both exist.
void put(TfrmMain& f);

} // namespace table
