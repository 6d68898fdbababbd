#pragma once
// The window's names of every bet spot: the objectNames of its chip
// counter, its overview counter, its layout controls, and its add-chip
// action with the category the action is filed under. The rules know a
// spot by its book index and code only; these names are the window's, and
// everything that makes, finds or drives the spot's controls reads them
// here.

#include <QString>
#include <QStringList>

#include <string_view>

namespace table {

struct SpotNames {
    QString counter;      // chip counter on the layout, "RE1_01"
    QString overview;     // counter on the overview panel, "LS1_01"
    QString action;       // add-chip action, "Act_btn01"
    QString category;     // category of that action, "btnClick"
    QStringList controls; // layout controls besides the counter: a cell's oval first, then its label
};

// The names of the spot at a book index, or of a spot code (exact,
// case-sensitive). Any other index or code throws std::out_of_range.
const SpotNames& spotNames(int index);
const SpotNames& spotNames(std::string_view code);

} // namespace table
