#pragma once
// What the table tells its observers about a member's bankroll.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace history {

// One shown member's bankroll across a settlement. For the bankrolls a new
// game sets, before and after are the same.
struct Seat {
    int member = 0;      // 0..4, the member's bankroll box REditM<member + 1>
    QString name;        // the member's name in the registration list; empty when none
    qint64 before = 0;
    qint64 after = 0;

    qint64 gain() const { return after - before; }
    friend bool operator==(const Seat&, const Seat&) = default;
};

using Seats = QList<Seat>;

} // namespace history
