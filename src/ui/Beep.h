#pragma once
// The table's one sound for "not now": a key or click the table turns away.

namespace ui {

// Rings the desktop's bell.
void beep();

// How many times the table has rung it in this run, for tests that check a
// refusal was heard.
long beeps();

} // namespace ui
