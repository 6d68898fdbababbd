#pragma once
// ゲーム → テーブル設定: the house rules the table posts for the casino
// flow (what a chip is worth, the table limits, the single zero's rule on
// even-money bets). The table's own dialog, one per table; OK posts the
// rules on the game and keeps them for the next run.

#include <QDialog>

#include "rules/HouseRules.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace game {
class Table;
}

namespace app {

// Where the rules are kept between runs, and what a run starts with: the
// kept rules when a table may post them, else none.
rules::HouseRules keptHouseRules();
void keepHouseRules(const rules::HouseRules& house);

class TableRulesDialog : public QDialog {
    Q_OBJECT
public:
    TableRulesDialog(game::Table& game, QWidget* owner);

    // The rules the controls hold.
    rules::HouseRules rules() const;
    // The controls show these.
    void showRules(const rules::HouseRules& house);

public slots:
    void btnOKClick();

private:
    game::Table& game_;
    QComboBox* chipValue_ = nullptr;
    QSpinBox* minInside_ = nullptr;
    QSpinBox* minOutside_ = nullptr;
    QSpinBox* maxPerSpot_ = nullptr;
    QComboBox* zeroRule_ = nullptr;
};

// Opens the table's one dialog showing the rules in force, or brings it to
// the front.
void openTableRules(game::Table& game, QWidget* owner);

} // namespace app
