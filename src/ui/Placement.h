#pragma once
// Where a window of the table goes when it is first shown.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// Moves a window of the table (one not shown yet) beside the table by the
// rule above, on the table's screen, clear of the table's other windows on
// show. The frame is not known before the first show: the window manager's
// usual border and title are allowed for.
void placeBesideTable(QWidget* window, const QWidget* table);

} // namespace ui
