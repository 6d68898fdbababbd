#pragma once
// Editable drop-down lists as the table reads them.

#include <QComboBox>
#include <QLineEdit>

// The selected entry's index, or -1 when the box shows typed text. Qt keeps
// the last picked index while the user types over it; a classic editable
// list selects no entry then.
inline int selectedIndex(const QComboBox& box)
{
    const int i = box.currentIndex();
    return i >= 0 && box.currentText() == box.itemText(i) ? i : -1;
}

// Japanese names are typed in hiragana: the editor takes input-method text.
// Linux input methods give a program no way to choose their mode, so the
// mode itself stays the user's.
inline void preferHiragana(QComboBox* box)
{
    if (QWidget* editor = box->lineEdit())
        editor->setAttribute(Qt::WA_InputMethodEnabled, true);
}
