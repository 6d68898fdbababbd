#pragma once
// Where a window of the table goes when it is first shown.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace ui {

// The top-left corner for a window of frame size `frame` beside the table's
// frame `table` on the screen area `available`: right of the table where it
// fits, else left of it, top edges level. Where neither side has room, the
// window goes against the screen's edge on the roomier side, so as much of
// the table as possible stays in sight. The window is always kept on the
// screen area. Windows of the table already open there (`taken`) are not
// covered while the screen has room below them: the window goes under the
// lowest one it would meet.
QPoint besideTable(QSize frame, const QRect& table, const QRect& available, const QList<QRect>& taken = {},
                   int gap = 6);

// Where a side window opens so that it hides none of the table's controls
// that must stay in sight (`controls`, screen rectangles): beside the table
// where the screen has room (besideTable); else the place on the screen that
// hides none of them and least of the table, clear of the windows `taken`
// where it can be; else the table moves aside, to the screen's top-left
// corner, and the window goes where it then hides none, shortened to the
// room under the controls if it must be.
struct SidePlace {
    QRect window;                 // the window's frame
    std::optional<QPoint> table;  // the table frame's new top-left, when it moves
};
SidePlace placeClear(QSize frame, const QRect& table, const QRect& available, const QList<QRect>& controls,
                     const QList<QRect>& taken = {}, int gap = 6);

// The controls of `table` that no side window may hide when it opens.
void keepInSight(QWidget* table, const QList<QWidget*>& controls);

// Moves a window of the table (one not shown yet) by the rules above, on the
// table's screen, clear of the table's other windows on show. The frame is
// not known before the first show: the window manager's usual border and
// title are allowed for.
void placeBesideTable(QWidget* window, QWidget* table);

} // namespace ui
