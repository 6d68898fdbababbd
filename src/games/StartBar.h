#pragma once
// The bar a casino table shows at its start when a game can be taken up
// again: the game played last, and a button to continue it. It blocks
// nothing, and goes away at the table's first step, or when put away.

#include <QFrame>

#include "journal/Journal.h"

class QLabel;
class QPushButton;

namespace games {

class StartBar : public QFrame {
    Q_OBJECT
public:
    // Over `parent` at `place`, hidden until offered.
    StartBar(QWidget* parent, QRect place);

    // Shows the offer of `game`.
    void offer(const journal::KeptGame& game);

signals:
    void continueClicked();

private:
    QLabel* text_ = nullptr;             // startBarText
    QPushButton* continue_ = nullptr;    // startBarContinue, 続ける
    QPushButton* close_ = nullptr;       // startBarClose, 閉じる
};

} // namespace games
