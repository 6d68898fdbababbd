#pragma once
// The journal's rows as they come out of the database, and what happened
// as the game's observers heard it, read from them. Kept apart from the
// database so that the reading can be checked on any bytes at all.

#include <QList>
#include <QString>

#include <optional>

#include "game/Happening.h"

namespace journal {

// One row of the events table.
struct EventRow {
    qint64 id = 0;
    qint64 game = 0;
    qint64 step = 0;
    qint64 at = 0;  // ms since 1970, UTC
    qint64 kind = 0;
    QString result;
    std::optional<qint64> wheel;
};

// One row of the seats table.
struct SeatRow {
    qint64 member = 0;
    qint64 shown = 0;
    QString name;
    QString before;
    QString after;
};

// What the event told its observers: a spin with its pocket and wheel
// kind, a settlement or a new game with the shown members' bankrolls. None
// for rows the journal never writes: an unknown kind or wheel, seats on a
// spin, a member out of range or twice, a shown member's bankroll that is
// no whole number.
std::optional<game::Happening> happeningOf(const EventRow& event, const QList<SeatRow>& seats);

} // namespace journal
