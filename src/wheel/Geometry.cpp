/*
 * Converts between screen points, angles and places in a wheel's pocket order. Angles pass through
 * normalised(), so indexAt() takes any turn, negative or beyond 360. The pocket order comes from
 * the rules and is only viewed here, not copied.
 */
#include "wheel/Geometry.h"

#include <cmath>
#include <numbers>

namespace wheel {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

} // namespace

double normalised(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign; -1e-15 would round back up to 360.
    if (d < 0) {
        const double up = d + 360.0;
        return up >= 360.0 ? 0.0 : up;
    }
    return d;
}

QPointF pointAt(QPointF centre, double radius, double degrees)
{
    const double a = degrees * kRadiansPerDegree;
    // Screen y grows downwards, so the cosine is subtracted: 0 degrees points up, 90 to the right.
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

double angleAt(QPointF centre, QPointF point)
{
    const QPointF d = point - centre;
    return normalised(std::atan2(d.x(), -d.y()) / kRadiansPerDegree);
}

Geometry::Geometry(rules::Wheel wheel)
    : wheel_(wheel)
    , order_(rules::wheelOrder(wheel))
{
}

QString Geometry::pocketAt(int index) const
{
    // The index is not checked; callers keep it within 0 to count() - 1.
    const std::string_view text = order_[static_cast<std::size_t>(index)];
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

int Geometry::indexOf(const QString& pocket) const
{
    for (int i = 0; i < count(); ++i) {
        const std::string_view text = order_[static_cast<std::size_t>(i)];
        if (pocket == QLatin1String(text.data(), static_cast<qsizetype>(text.size())))
            return i;
    }
    return -1;
}

double Geometry::angleOf(int index) const
{
    return index * pitch();
}

int Geometry::indexAt(double degrees) const
{
    // Pocket i spans [angle - pitch/2, angle + pitch/2).
    const int i = static_cast<int>(std::floor((normalised(degrees) + pitch() / 2) / pitch()));
    // The last half pitch before 360 belongs to place 0: with 38 pockets, 359 degrees gives 38,
    // which wraps to 0.
    return i % count();
}

Geometry::Colour Geometry::colourAt(int index) const
{
    return rules::pocketColour(order_[static_cast<std::size_t>(index)]);
}

} // namespace wheel
