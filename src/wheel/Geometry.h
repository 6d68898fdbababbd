#pragma once
// Where things are on the wheel: the angle of each pocket, the pocket under
// an angle, and the rings the drawing is made of. The drawing, the motion
// and the tests all work from these, so the ball at rest lies in the pocket
// the geometry names.
//
// Angles are in degrees, clockwise from twelve o'clock, as a player sees
// the screen. A pocket's angle is measured in the wheel's own frame; on
// the screen it is the wheel's turn plus that angle.

#include <QPointF>
#include <QString>

#include <span>
#include <string_view>

#include "rules/Catalogue.h"

namespace wheel {

// The rings of the drawing, as fractions of the outer radius, from the rim
// in. The rim, the ball track and the apron with its diamonds stand still;
// the numbers, the pockets, the frets and the turret turn with the wheel.
namespace ring {
inline constexpr double kRimInner = 0.93;      // wooden rim, 1.0 to here
inline constexpr double kTrackInner = 0.80;    // the ball track
inline constexpr double kBallTrack = 0.865;    // where the rolling ball's centre runs
inline constexpr double kApronInner = 0.715;   // the sloped apron with the diamonds
inline constexpr double kNumbersInner = 0.60;  // the numbers, on their colours
inline constexpr double kPocketsInner = 0.47;  // the pockets between the frets
inline constexpr double kBallRest = 0.535;     // the resting ball's centre, mid-pocket
inline constexpr double kTurret = 0.13;        // the turret's knob and arms reach 2x this
inline constexpr double kBall = 0.034;         // the ball's radius
} // namespace ring

// An angle brought into [0, 360).
double normalised(double degrees);

// The point at `radius` from `centre` in the direction `degrees`, and back.
QPointF pointAt(QPointF centre, double radius, double degrees);
double angleAt(QPointF centre, QPointF point);

// The pockets of one wheel kind in their order round the wheel, clockwise
// from "0", which is at angle 0.
class Geometry {
public:
    explicit Geometry(rules::Wheel wheel);

    rules::Wheel wheel() const { return wheel_; }
    int count() const { return static_cast<int>(order_.size()); }
    // The angle each pocket spans.
    double pitch() const { return 360.0 / count(); }

    // The pocket text at a place round the wheel, 0 being "0".
    QString pocketAt(int index) const;
    // The place of a pocket text; -1 for a text that is no pocket of this
    // wheel ("00" on the European wheel, "", "05").
    int indexOf(const QString& pocket) const;
    // The centre of a place's pocket in the wheel's frame.
    double angleOf(int index) const;
    // The place whose pocket spans an angle of the wheel's frame; an angle
    // on a fret goes to the pocket clockwise of it.
    int indexAt(double degrees) const;

    // The pocket's colour on the table: 0 and 00 green, then red or black.
    using Colour = rules::PocketColour;
    Colour colourAt(int index) const;

private:
    rules::Wheel wheel_;
    std::span<const std::string_view> order_;
};

} // namespace wheel
