/*
 * Paints an ellipse as large as the widget, again after each colour set.
 */
#include "controls/TShape.h"

#include <QPainter>

TShape::TShape(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TShape::setBrushColor(const QColor& c)
{
    brush_ = c;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(brush_);
    // Half a pixel in, the outline stays unclipped: width 10 runs 0.5 to 9.5.
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
}
