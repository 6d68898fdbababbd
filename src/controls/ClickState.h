#pragma once
// Classic desktop click rules on top of Qt's mouse events: a click is a
// left press released inside the same control, raised before that
// control's release event; the second press of a double click is no click.

#include <QMouseEvent>
#include <QWidget>

class ClickState {
public:
    // A press, or the second press of a double click.
    void press(const QMouseEvent* e, bool secondOfDouble)
    {
        if (e->button() == Qt::LeftButton) {
            leftDown_ = true;
            secondOfDouble_ = secondOfDouble;
        }
    }

    // Whether this release completes a click on the widget.
    bool release(const QWidget* w, const QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton)
            return false;
        const bool click = leftDown_ && !secondOfDouble_ && w->rect().contains(e->position().toPoint());
        leftDown_ = false;
        secondOfDouble_ = false;
        return click;
    }

private:
    bool leftDown_ = false;
    bool secondOfDouble_ = false;
};
