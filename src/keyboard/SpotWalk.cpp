#include "keyboard/SpotWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace keyboard {
namespace {

// Overlaps thinner than this are neighbours touching at a corner, not
// level; a centre less than this far ahead lies level with the start.
constexpr qreal kMinOverlap = 3.0;
constexpr qreal kMinAhead = 4.0;
// How much more a step along the way counts than one across it.
constexpr qreal kAlongWeight = 13.0;

struct Axes {
    qreal along;   // how far ahead, positive in the direction of travel
    qreal across;  // how far aside
};

Axes axes(QPointF d, Direction direction)
{
    switch (direction) {
    case Direction::Left: return {-d.x(), d.y()};
    case Direction::Right: return {d.x(), d.y()};
    case Direction::Up: return {-d.y(), d.x()};
    case Direction::Down: return {d.y(), d.x()};
    }
    return {0, 0};
}

bool level(const QRectF& a, const QRectF& b, Direction direction)
{
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const qreal lo = horizontal ? std::max(a.top(), b.top()) : std::max(a.left(), b.left());
    const qreal hi = horizontal ? std::min(a.bottom(), b.bottom()) : std::min(a.right(), b.right());
    return hi - lo >= kMinOverlap;
}

} // namespace

std::optional<int> neighbour(std::span<const Place> places, int from, Direction direction)
{
    const auto start = std::find_if(places.begin(), places.end(), [from](const Place& p) { return p.spot == from; });
    if (start == places.end())
        return std::nullopt;

    std::optional<int> best;
    int bestGroup = 2;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (const Place& p : places) {
        if (p.spot == from || !p.shown)
            continue;
        const Axes a = axes(p.rect.center() - start->rect.center(), direction);
        if (a.along < kMinAhead)
            continue;
        const int group = level(start->rect, p.rect, direction) ? 0 : std::abs(a.across) <= a.along ? 1 : 2;
        if (group == 2)
            continue;
        const qreal score = kAlongWeight * a.along * a.along + a.across * a.across;
        if (group < bestGroup || (group == bestGroup && score < bestScore)) {
            best = p.spot;
            bestGroup = group;
            bestScore = score;
        }
    }
    return best;
}

} // namespace keyboard
