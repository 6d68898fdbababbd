#pragma once
// The bet overview: the current member's confirmed chips on a miniature of
// the layout, shown and hidden with the check box beside the member
// selector. It shows the counts the game took at the last member change.

#include <QObject>

#include <array>

#include "rules/Catalogue.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QWidget;

namespace table {
class HeldMarks;
}

namespace game {
class Table;
}

namespace table {

class Overview : public QObject {
    Q_OBJECT
public:
    // The panel lies hidden on the top panel; the check box runs `check`
    // on every change of its state, the program's own included, and shows
    // its caption.
    Overview(game::Table& game, QWidget* panel, QAction* check, QObject* parent);

    // Lifts the panel in front of what it covers.
    void raise();
    // Shows the panel with the picture of the wheel kind while the box is
    // ticked, hides it while not.
    void check();
    // Unticks the box, which runs its action.
    void untick();

private:
    void showCounts();
    void nameOwner();
    void showPictureFor(rules::Wheel wheel);

    game::Table& game_;
    QFrame* panel_ = nullptr;            // PLScore1
    QLabel* americanPicture_ = nullptr;  // Image7
    QLabel* europeanPicture_ = nullptr;  // Image8
    std::array<QLabel*, rules::kSpotCount> counters_{};  // LS..., book order
    QCheckBox* showToggle_ = nullptr;    // CheckBox1, ベットを見る
    HeldMarks* held_ = nullptr;          // the member's bets held en prison
};

} // namespace table
