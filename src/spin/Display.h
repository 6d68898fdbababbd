#pragma once
// What a spin shows on the top panel: the number display, the hidden tick
// counter, the four wheel pictures and the spin timer. It shows the game's
// spin and hands the player's typing in the display to the game.

#include <QObject>

#include <array>

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class TREdit;

namespace game {
class Table;
}

namespace spin {

class Display : public QObject {
    Q_OBJECT
public:
    // Builds its controls on the panel, in the panel's tab order: the
    // display, then the tick counter; the pictures take no focus.
    Display(game::Table& game, QWidget* panel, QObject* parent);

    // Stops the spin timer, as the window closes: a running spin simply stops.
    void halt();

signals:
    // The spin timer's tick: the window's Timer2Timer runs it.
    void ticked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    game::Table& game_;
    TREdit* numberDisplay_ = nullptr;  // REdit1
    QLineEdit* tickCounter_ = nullptr;  // EditCnt, hidden
    // The rest picture, then the three turning ones stacked in front of it.
    std::array<QLabel*, 4> wheel_{};
    QTimer* tickTimer_ = nullptr;  // Timer2
};

} // namespace spin
