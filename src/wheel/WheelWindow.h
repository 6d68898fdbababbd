#pragma once
// The window "ホイール": the wheel of the kind in force, turning through
// each spin, with the ball coming to rest in the result the moment the
// number display shows it. It only watches the game: the table connects
// its steps to the slots below and never reads anything back.

#include "game/Table.h"
#include "ui/SideWindow.h"

class QAction;

namespace wheel {

class WheelView;

class WheelWindow : public ui::SideWindow {
    Q_OBJECT
public:
    // A window of the table's own: above it, out of the task bar, never
    // blocking it.
    explicit WheelWindow(QWidget* table);

    WheelView* view() const { return view_; }
    QAction* reduceMotionAction() const { return reduceMotion_; }
    bool reducedMotion() const;

    // The settings key of "動きを減らす".
    static constexpr const char* kReducedMotionKey = "wheel/reducedMotion";

public slots:
    // The wheel kind in force.
    void setWheel(rules::Wheel wheel);
    // A spin started that will end on `pocket` after `msUntilEnd`
    // milliseconds, when its end check runs. Again while one runs: a new
    // animation from where the wheel and ball are.
    void spinStarted(const QString& pocket, int msUntilEnd);
    // The spin ended on `pocket` under the wheel kind `wheel`: the ball
    // lies in it from now, snapped there if the animation was not quite done.
    void spinEnded(const QString& pocket, game::WheelChoice wheel);
    // A pocket shown with no spin (a number typed into the display): the
    // ball goes into it; a text that is no pocket of the wheel leaves no ball.
    void pocketShown(const QString& text);
    // "動きを減らす": only the result, no motion. Kept for the next run.
    void setReducedMotion(bool reduced);

protected:
    void prepareFirstShow() override;

private:
    WheelView* view_ = nullptr;
    QAction* reduceMotion_ = nullptr;
};

} // namespace wheel
