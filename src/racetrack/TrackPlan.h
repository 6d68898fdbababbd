#pragma once
// Where the pockets lie on a racetrack: a stadium (two straight rows joined
// by half circles), its pockets as cells along the rows and wedges round the
// ends. Pure geometry, so the window only hands out the places.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace racetrack {

struct TrackSlot {
    QPainterPath shape;  // in the track's coordinates
    QPointF label;       // where the pocket's number is centred
};

struct TrackPlan {
    // Clockwise from the left end of the top row: the top row left to
    // right, the right end top to bottom, the bottom row right to left, the
    // left end bottom to top.
    std::vector<TrackSlot> places;
    // The slot in the middle of the right end, where "0" lies as on a
    // casino's racetrack.
    int zeroSlot = 0;
    // The felt inside the track, between the two rows.
    QRectF inside;
};

// The plan for `pockets` pockets (at least 12) on a track of `size` whose
// band is `thickness` wide. Both rows hold as many cells; the right end
// has five wedges and the left end four or five, whichever evens the rows.
TrackPlan planTrack(QSizeF size, qreal thickness, int pockets);

} // namespace racetrack
