#include "wheel/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wheel {

namespace {

// The wheel's speed when the croupier has pushed it, degrees a second.
constexpr double kWheelSpeed = 100.0;
// The ball's average speed round the wheel until it settles: launched at
// about twice this, a little over two turns a second, as a ball leaves a
// croupier's hand.
constexpr double kBallSpeed = 430.0;
// How far the ball hops back up from a fret, as a fraction of the radius.
constexpr double kHop = 0.05;

double smooth(double x)
{
    return x * x * (3 - 2 * x);
}

} // namespace

SpinPath::SpinPath(const Pose& from, double target, qint64 durationMs)
    : from_(from)
    , duration_(std::max<qint64>(0, durationMs))
{
    if (!from_.ballShown) {
        from_.ballShown = true;
        from_.ballRadius = ring::kBallTrack;
    }
    relative_ = normalised(from_.ball - from_.wheel);
    const double seconds = duration_ / 1000.0;
    wheelTravel_ = kWheelSpeed * seconds / 2;
    // Whole turns on top of the way to the target, as many as the time
    // wants at the ball's speed.
    const double shortest = normalised(target - relative_);
    const double wanted = kBallSpeed * seconds * kSettle;
    const double turns = std::max(0.0, std::round((wanted - shortest) / 360.0));
    ballTravel_ = shortest + 360.0 * turns;
}

Pose SpinPath::at(qint64 elapsedMs) const
{
    const double s = duration_ > 0 ? std::clamp(static_cast<double>(elapsedMs) / duration_, 0.0, 1.0) : 1.0;
    Pose p;
    p.ballShown = true;
    // Both slow evenly: the wheel to a stop at the end, the ball round the
    // wheel to its pocket when it settles, riding with the wheel after.
    p.wheel = from_.wheel - wheelTravel_ * (2 * s - s * s);
    const double x = std::min(s / kSettle, 1.0);
    p.ball = p.wheel + relative_ + ballTravel_ * (1 - (1 - x) * (1 - x));

    if (s < kRise) {
        p.ballRadius = from_.ballRadius + (ring::kBallTrack - from_.ballRadius) * smooth(s / kRise);
    } else if (s < kDrop) {
        p.ballRadius = ring::kBallTrack;
    } else if (s < kSettle) {
        const double u = (s - kDrop) / (kSettle - kDrop);
        if (u < 0.5) {
            // Falling off the track, faster and faster down the apron.
            const double f = u / 0.5;
            p.ballRadius = ring::kBallTrack + (ring::kBallRest - ring::kBallTrack) * f * f;
        } else {
            // Two hops off the frets, each lower than the last.
            const double v = (u - 0.5) / 0.5;
            p.ballRadius = ring::kBallRest + kHop * (1 - v) * std::abs(std::sin(2 * std::numbers::pi * v));
        }
    } else {
        p.ballRadius = ring::kBallRest;
    }
    return p;
}

} // namespace wheel
