#pragma once
// Spins and settlements as a spreadsheet reads them: RFC 4180 CSV in UTF-8
// with a byte-order mark (without one, spreadsheet programs on Japanese
// desktops take the bytes for Shift_JIS), a header row, and lines ended
// with CR LF.

#include <QByteArray>
#include <QTimeZone>

#include "game/Happening.h"

namespace history {

// One row per spin and one per shown member of each settlement, in the
// order they happened, each member by the name the table shows; new games
// write no row. Times are written in the zone given.
QByteArray csv(const game::Happenings& happenings, const QTimeZone& zone = QTimeZone::systemTimeZone());

// One field: quoted when it holds a comma, a quote or a line break, its
// quotes doubled. Text a spreadsheet would take for a formula ("=", "+",
// "-", "@" first) is written with an apostrophe before it.
QString csvText(const QString& text);

} // namespace history
