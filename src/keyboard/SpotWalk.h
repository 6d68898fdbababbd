#pragma once
// Where an arrow key leads on the layout: from one bet spot to the nearest
// shown spot whose centre lies in that direction, worked out from the
// spots' places alone, so it follows the layout wherever it is drawn.

#include <QRectF>

#include <optional>
#include <span>

namespace keyboard {

enum class Direction { Left, Right, Up, Down };

struct Place {
    int spot = 0;
    QRectF rect;        // where its focus stop lies on the layout
    bool shown = true;  // hidden spots (the other wheel's zeros) are passed over
};

// The spot the arrow leads to from the spot `from`, or nothing at the
// layout's edge. Among the spots whose centre lies ahead, those level with
// the start (their extents overlap across the direction of travel) come
// first, then those within 45 degrees of it, then the rest; within a group
// the nearest wins, distance along the way counting far more than distance
// across it, so the walk goes number, split, number along a row rather
// than slipping off to a diagonal.
std::optional<int> neighbour(std::span<const Place> places, int from, Direction direction);

} // namespace keyboard
