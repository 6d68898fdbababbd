#pragma once
// A windowless-looking oval: a filled ellipse inside a coloured ring, with
// one fill while the pointer is outside, one while it is over it and one
// while a mouse button is held on it. Raises classic click and mouse events.
// Takes no focus by itself; given the focus, it draws a focus ring.

#include <QColor>
#include <QWidget>

#include "controls/ClickState.h"

class TComOvalButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor InFillColor READ InFillColor WRITE setInFillColor)
    Q_PROPERTY(QColor OutFillColor READ OutFillColor WRITE setOutFillColor)
    Q_PROPERTY(QColor PressFillColor READ PressFillColor WRITE setPressFillColor)
    Q_PROPERTY(QColor LineColor READ LineColor WRITE setLineColor)
    Q_PROPERTY(int LineWidth READ LineWidth WRITE setLineWidth)

public:
    explicit TComOvalButton(QWidget* parent = nullptr);

    QColor InFillColor() const { return inFill_; }
    QColor OutFillColor() const { return outFill_; }
    QColor PressFillColor() const { return pressFill_; }
    QColor LineColor() const { return lineColor_; }
    int LineWidth() const { return lineWidth_; }

    // Every write schedules a repaint, even of the same value.
    void setInFillColor(const QColor& c);
    void setOutFillColor(const QColor& c);
    void setPressFillColor(const QColor& c);
    void setLineColor(const QColor& c);
    // Negative widths are stored as 0.
    void setLineWidth(int width);

    bool isMouseInside() const { return mouseInside_; }
    bool isPressed() const { return pressed_; }
    // The fill the next paint uses: pressed wins over inside.
    QColor currentFill() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton button, QPoint pos);
    void MouseUp(Qt::MouseButton button, QPoint pos);
    void MouseMove(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QColor inFill_{255, 100, 100};
    QColor outFill_{155, 0, 0};
    QColor pressFill_{0, 0, 0};
    QColor lineColor_{0, 0, 100};
    int lineWidth_ = 3;
    bool mouseInside_ = false;
    bool pressed_ = false;
    ClickState clicks_;
};
