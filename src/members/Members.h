#pragma once
// Members at the table: the current member, colours, how many marks and
// bankroll boxes show, and New Game.

class QComboBox;
class QString;
class TfrmMain;

namespace members {

void change(TfrmMain& f);                       // the user picked another member
void color(TfrmMain& f);                        // the sample takes the member's colour
void applyCount(TfrmMain& f, const QString& count);  // marks and boxes for the count
void newGame(TfrmMain& f);

// The index of the entry an editable selector shows, or -1. Qt keeps the
// last picked index while the user types over it; typed text that is not
// that entry's text selects no entry, so it denotes no member.
int selectedIndex(const QComboBox& box);

// Japanese input in hiragana when the selector takes the focus. Only the
// Windows input method lets a program choose the conversion mode; the X11
// and Wayland input methods keep the mode the user set, so elsewhere this
// only makes sure the box takes input-method text.
void preferHiragana(QComboBox* box);

} // namespace members
