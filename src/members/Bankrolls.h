#pragma once
// The members' money: a colour mark and a bankroll box for each member, as
// many shown as the member count asks for. The boxes are editable; what the
// player types is the member's bankroll.

#include <QObject>

#include <array>

#include "rules/BetBook.h"

class QWidget;
class TREdit;
class TShape;

namespace game {
class Table;
}

namespace members {

class Bankrolls : public QObject {
    Q_OBJECT
public:
    // Builds the boxes in the panel's tab order, then the marks.
    Bankrolls(game::Table& game, QWidget* panel, QObject* parent);

private:
    // The name a member goes by on the screen.
    QString nameOf(int member) const;
    void nameSeats();

    game::Table& game_;
    std::array<TREdit*, rules::kMembers> boxes_{};  // REditM1..REditM5
    std::array<TShape*, rules::kMembers> marks_{};  // ShapeM1..ShapeM5
};

} // namespace members
