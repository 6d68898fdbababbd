#pragma once
// The motion of a spin as a function of time: the wheel turns
// anticlockwise and slows to a stop, the ball runs clockwise on the track,
// slows, drops across the apron, hops on a fret and comes to rest in the
// pocket it was sent to exactly when the spin's time is up. Being a plain
// function of the elapsed time, it draws the same whatever the frame rate,
// and a window shown in the middle of a spin picks it up where it is.

#include <QtGlobal>

#include "wheel/Geometry.h"

namespace wheel {

// Where the wheel and the ball are.
struct Pose {
    double wheel = 0;                       // the wheel's turn
    double ball = 0;                        // the ball's angle on the screen
    double ballRadius = ring::kBallRest;    // the ball centre's distance, a fraction of the outer radius
    bool ballShown = false;                 // no ball before the first result, or on a text that is no pocket
};

class SpinPath {
public:
    // From `from`, ending `durationMs` later with the wheel still and the
    // ball at rest in the pocket at `target` degrees of the wheel's frame.
    // A pose without a ball starts with the ball on the track at its angle.
    SpinPath(const Pose& from, double target, qint64 durationMs);

    // The pose `elapsedMs` after the start, held at the ends.
    Pose at(qint64 elapsedMs) const;
    qint64 duration() const { return duration_; }

    // The parts of the spin, as fractions of its time: the ball back up on
    // the track, leaving it, and lying in its pocket.
    static constexpr double kRise = 0.08;
    static constexpr double kDrop = 0.6;
    static constexpr double kSettle = 0.9;

private:
    Pose from_;
    double relative_ = 0;       // the ball's angle in the wheel's frame at the start
    double ballTravel_ = 0;     // how far the ball goes round the wheel, clockwise
    double wheelTravel_ = 0;    // how far the wheel turns, anticlockwise
    qint64 duration_ = 0;
};

} // namespace wheel
