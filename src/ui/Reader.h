#pragma once
// What a screen reader hears of the table's bets: each spot's controls and
// chip counters say which bet they are, which pockets they cover and how
// many chips lie on them. Texts are worked out when asked, from the game,
// so they follow the chips and the wheel kind without anyone having to tell.

#include <QString>

#include "rules/Catalogue.h"

class QWidget;

namespace game {
class Table;
}

namespace ui {

// The parts of the table that stand for a spot.
enum class SpotPart {
    Control,   // an oval, a number label or a panel that takes chips
    Counter,   // the chip counter on the layout
    Overview,  // the counter of confirmed chips on the overview
};

// Gives a spot's control or counter the interface a reader reads: its bet,
// what it pays, and the chips on it, read from the game each time. A
// control's press action does what a left click on it does.
void describeSpot(QWidget* control, SpotPart part, int spot, const game::Table& game);

// Marks a spot's control as the one that takes the keyboard focus for the
// spot, so readers may move the focus there.
void markFocusStop(QWidget* control);

// The bet a spot stands for under a wheel kind, in the language in force:
// "ストレート 17", "スプリット 14・17", "トリオ 0・00・2", "ダズン 1〜12",
// "レッド". The words are wording::spotName's, which the phones' catalogue
// reads too.
QString spotAccessibleName(int spot, rules::Wheel wheel);

// Every pocket a spot wins under a wheel kind, zeros first: "0・1・2".
QString spotPockets(int spot, rules::Wheel wheel);

// What one chip on a spot returns under a wheel kind (wording::spotPayout).
QString spotPayout(int spot, rules::Wheel wheel);

// The bet and what it pays: "スプリット 14・17 — 18倍"; outside bets list
// their numbers after the name. A spot's tooltip says this, and its
// accessible description begins with it.
QString spotSummary(int spot, rules::Wheel wheel);

// A chip count as spoken: "チップ 3枚"; a text that is no count is read as it stands.
QString chipsText(const QString& count);

} // namespace ui
