#pragma once
// The wheel kind selector of the top panel: the player picks the American
// or the European wheel, or types over it, which names no kind.

#include <QObject>

#include "game/Table.h"

class QComboBox;
class QWidget;

namespace table {

class WheelSelector : public QObject {
    Q_OBJECT
public:
    WheelSelector(game::Table& game, QWidget* panel, QObject* parent);

    // The kind the selector holds now.
    game::WheelChoice choice() const;

signals:
    // The player picked an entry, stepped through them, or typed.
    void switched();

private:
    game::Table& game_;
    QComboBox* selector_ = nullptr;  // ComboBox1
};

} // namespace table
