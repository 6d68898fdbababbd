#pragma once
// The marks of bets held en prison: one small label per even-money spot,
// on the layout and on the overview, showing what the member at the layout
// has held there while the casino flow plays.

#include <QObject>
#include <QRect>

#include <array>

#include "rules/HouseRules.h"

class QLabel;
class QWidget;

namespace game {
class Table;
}

namespace table {

class HeldMarks : public QObject {
    Q_OBJECT
public:
    explicit HeldMarks(game::Table& game, QObject* parent);

    // The mark of an even-money spot (its place in rules::evenMoneySpots()),
    // named `prefix` + the spot's code, in a font of `pixels`.
    void make(std::size_t slot, QWidget* parent, const QString& prefix, QRect r, int pixels);

private:
    void show();

    game::Table& game_;
    std::array<QLabel*, rules::kEvenMoneySpots> marks_{};
};

} // namespace table
