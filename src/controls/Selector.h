#pragma once
// Editable drop-down lists as the table reads them: an entry is selected
// only when the player picks it (from the list, by the arrow keys, or by the
// wheel while the box has the focus); typed text selects nothing.

#include <QComboBox>
#include <QLineEdit>

// Makes an editable box pick-only: no completion, and neither Return nor a
// loss of focus turns typed text into the entry it matches. A wheel over a
// box that does not have the focus changes nothing, so a scroll across the
// panel cannot switch the member and discard chips. Call it before any
// handler is connected to the box, so the typed-text mark is up to date
// when the handlers read the index. A box that is not editable takes the
// wheel rule alone; call it again after the box is made editable.
void makePickOnly(QComboBox* box);

// True while the box shows text the player typed after the last pick or
// program selection, even when that text equals an entry's text.
bool showsTypedText(const QComboBox& box);

// The selected entry's index, or -1 when the box shows typed text. Qt keeps
// the last picked index while the user types over it; a classic editable
// list selects no entry then.
inline int selectedIndex(const QComboBox& box)
{
    const int i = box.currentIndex();
    if (i < 0 || showsTypedText(box))
        return -1;
    return box.currentText() == box.itemText(i) ? i : -1;
}

// Japanese names are typed in hiragana: the editor takes input-method text.
// Linux input methods give a program no way to choose the mode, so the mode
// itself stays the user's.
inline void preferHiragana(QComboBox* box)
{
    if (QWidget* editor = box->lineEdit())
        editor->setAttribute(Qt::WA_InputMethodEnabled, true);
}
