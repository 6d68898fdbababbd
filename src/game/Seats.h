#pragma once
// What the game tells its observers about the members' bankrolls.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace game {

// One shown member's bankroll across a settlement. For the bankrolls a new
// game sets, before and after are the same.
struct Seat {
    int member = 0;   // 0..4
    QString name;     // the name the member goes by (Table::memberName)
    qint64 before = 0;
    qint64 after = 0;

    qint64 gain() const { return after - before; }
    friend bool operator==(const Seat&, const Seat&) = default;
};

using Seats = QList<Seat>;

} // namespace game
