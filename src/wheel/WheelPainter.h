#pragma once
// The drawing of the wheel with QPainter: vector shapes, antialiased, at
// the device resolution of whatever it paints on. What stands still and
// what looks the same at any turn (the felt, the rim, the track, the
// apron, the rings round the numbers, the cone) is drawn once per size
// into pixmaps of the device's resolution and copied one to one. What
// turns is drawn afresh at the wheel's turn each frame, so it stays sharp
// at any angle: the pockets' colours as plain fills whose edges the frets
// and rings cover, the numbers as text, the frets and the turret's arms as
// lines, which Qt rasterises far faster than filled outlines.

#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

#include "wheel/Geometry.h"
#include "wheel/Motion.h"

class QPainter;

namespace wheel {

class WheelPainter {
public:
    // The wheel's centre and outer radius in an area: the largest circle
    // that fits, with a little air.
    static QPointF centre(const QRectF& area);
    static double radius(const QRectF& area);

    // Draws the wheel of `geometry` in the pose, with the pocket at
    // `marked` ringed (-1 for none).
    // The whole area is painted: the felt around the wheel too.
    void paint(QPainter& p, const QRectF& area, const Geometry& geometry, const Pose& pose, int marked);

    // Drops what was drawn ahead, so the next paint draws it again.
    void forget() { key_ = {}; }

private:
    struct Key {
        double radius = 0;
        qreal ratio = 0;
        rules::Wheel wheel = rules::Wheel::American;
        bool operator==(const Key&) const = default;
    };
    void prepare(const Key& key, const Geometry& geometry);

    Key key_;
    QPixmap still_;             // felt, rim, track, apron and diamonds; opaque
    QPixmap overlay_;           // the rings round the numbers, and the cone
    QPainterPath numberRing_[3];    // green, red, black
    QPainterPath pocketRing_[3];
    QFont face_;                // the numbers' face at its size
    double numberWidth_[38] = {};
    double numberRise_ = 0;     // from the baseline to the middle of a digit
};

} // namespace wheel
