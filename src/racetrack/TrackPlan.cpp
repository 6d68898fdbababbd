/*
 * Cuts a stadium-shaped band into one slot for each pocket. planTrack first settles how many slots
 * each row and end gets, then appends rows as rectangles and ends as ring wedges. The order of
 * appending matters, since the window finds a pocket's slot by counting on from zeroSlot.
 */
#include "racetrack/TrackPlan.h"

#include <QtMath>

namespace racetrack {
namespace {

QPointF onCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    // Qt's y grows downwards; angles count anticlockwise from three o'clock.
    return {centre.x() + radius * qCos(a), centre.y() - radius * qSin(a)};
}

// A wedge of the ring between `inner` and `outer` round `centre`, from
// `from` clockwise over `sweep` degrees.
TrackSlot wedge(QPointF centre, qreal outer, qreal inner, qreal from, qreal sweep)
{
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    QPainterPath path(onCircle(centre, outer, from));
    // Out along the outer arc clockwise, then back along the inner one: arcTo joins the arcs with
    // one straight side and closeSubpath adds the other.
    path.arcTo(outerBox, from, -sweep);
    path.arcTo(innerBox, from - sweep, sweep);
    path.closeSubpath();
    return {path, onCircle(centre, (outer + inner) / 2, from - sweep / 2)};
}

TrackSlot cell(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return {path, r.center()};
}

} // namespace

TrackPlan planTrack(QSizeF size, qreal thickness, int pockets)
{
    constexpr int rightEnd = 5;
    const int rest = pockets - rightEnd;
    // The count left for the two rows must be even. 37 pockets leave 32, so the left end takes 4
    // and each row 14; 38 leave 33, giving 5 and 14.
    const int leftEnd = (rest - 5) % 2 == 0 ? 5 : 4;
    const int row = (rest - leftEnd) / 2;

    const qreal radius = size.height() / 2;
    const qreal inner = radius - thickness;
    const QPointF left(radius, radius);
    const QPointF right(size.width() - radius, radius);
    const qreal width = (right.x() - left.x()) / row;

    TrackPlan plan;
    plan.places.reserve(static_cast<std::size_t>(pockets));
    for (int i = 0; i < row; ++i)
        plan.places.push_back(cell(QRectF(left.x() + i * width, 0, width, thickness)));
    for (int i = 0; i < rightEnd; ++i)
        plan.places.push_back(wedge(right, radius, inner, 90 - i * 180.0 / rightEnd, 180.0 / rightEnd));
    for (int i = 0; i < row; ++i)
        plan.places.push_back(cell(QRectF(right.x() - (i + 1) * width, size.height() - thickness, width, thickness)));
    for (int i = 0; i < leftEnd; ++i)
        plan.places.push_back(wedge(left, radius, inner, 270 - i * 180.0 / leftEnd, 180.0 / leftEnd));
    // With five wedges of 36 degrees the third, at row + 2, runs from 18 to -18 degrees, centred
    // on three o'clock.
    plan.zeroSlot = row + rightEnd / 2;
    plan.inside = QRectF(thickness, thickness, size.width() - 2 * thickness, size.height() - 2 * thickness);
    return plan;
}

} // namespace racetrack
