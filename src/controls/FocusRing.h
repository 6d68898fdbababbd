#pragma once
// The keyboard focus ring of the table's controls: a 2 px outline just
// inside the control's edge, in a colour chosen against the fill it lies
// on, so it stands out on red, black and green cells and on the light
// markers alike. Painted with the control's own painter, so it follows
// the device pixel ratio.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace focusring {

inline constexpr qreal kWidth = 2.0;

inline bool isDark(const QColor& c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF() < 0.5;
}

// A ring between two colours (the fill inside it and what lies around):
// yellow where both are dark (red, black, green), a deep blue where both
// are light, black where one is light (a green panel in a yellow frame).
inline QColor colourBetween(const QColor& inside, const QColor& around)
{
    const bool darkIn = isDark(inside), darkAround = isDark(around);
    if (darkIn && darkAround)
        return {255, 255, 0};
    if (!darkIn && !darkAround)
        return {0, 0, 160};
    return {0, 0, 0};
}

enum class Shape { Ellipse, Rectangle };

// Strokes the ring inside bounds (in logical pixels), with a hairline in
// the opposite tone just inside it, so its inner edge stays sharp on a
// fill close to its own colour.
inline void paint(QPainter& p, const QRectF& bounds, Shape shape, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, shape == Shape::Ellipse);
    p.setBrush(Qt::NoBrush);
    auto stroke = [&](const QColor& c, qreal width, qreal inset) {
        QPen pen(c, width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const qreal at = inset + width / 2;
        const QRectF r = bounds.adjusted(at, at, -at, -at);
        if (shape == Shape::Ellipse)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    };
    stroke(colour, kWidth, 0);
    stroke(isDark(colour) ? Qt::white : Qt::black, 1.0, kWidth);
    p.restore();
}

} // namespace focusring
