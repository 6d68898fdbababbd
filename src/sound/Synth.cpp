#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

Samples silence(double seconds)
{
    return Samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0);
}

// White noise from a fixed seed, so a cue is the same every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

class LowPass {
public:
    explicit LowPass(double cutoff) : a_(1 - std::exp(-kTwoPi * cutoff / kSampleRate)) {}
    double operator()(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0;
};

// A struck body rings in a few modes, each dying away on its own.
struct Mode {
    double frequency;
    double amplitude;
    double decay;   // seconds to fall to 1/e
};

// One strike at `start` seconds: the modes plus a short breath of bright
// noise for the contact itself.
void strike(Samples& out, double start, double level, std::initializer_list<Mode> modes, double click, Noise& noise)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    LowPass dull(2500);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        double v = 0;
        double envelope = 0;
        for (const Mode& m : modes) {
            const double e = m.amplitude * std::exp(-t / m.decay);
            v += e * std::sin(kTwoPi * m.frequency * t);
            envelope += e;
        }
        const double n = noise.next();
        v += click * (n - dull(n)) * std::exp(-t / 0.0015);
        // Rung out, far below what a 16-bit sample can hold.
        if (t > 0.01 && envelope < 1e-6)
            break;
        out[i] += level * v;
    }
}

void chip(Samples& out)
{
    Noise noise(7);
    // The chip lands, and a moment later settles on the stack.
    const auto clack = {Mode{2380, 0.6, 0.012}, Mode{3920, 0.45, 0.007}, Mode{5650, 0.3, 0.004}, Mode{1250, 0.25, 0.02}};
    strike(out, 0.002, 1.0, clack, 0.6, noise);
    strike(out, 0.018, 0.45, clack, 0.4, noise);
}

// The ball's timeline matches the drawing's for a spin of the usual three
// seconds: on the track to 1.8 s, down the apron past a diamond, over the
// frets until it settles at 2.7 s; the drop cue marks the result at 3 s.
void roll(Samples& out)
{
    Noise noise(11);
    LowPass rumble(500);
    LowPass bright(2500);
    LowPass dull(900);
    double turn = 0;
    const double trackEnd = 1.8;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double n = noise.next();
        const double body = rumble(n) * 3.0 + (bright(n) - dull(n)) * 0.5;
        // A little over two turns a second at first, slowing; louder each
        // time the ball passes the near side.
        const double revs = 2.2 - 1.2 * std::min(t / trackEnd, 1.0);
        turn += revs / kSampleRate;
        const double swell = 0.7 + 0.3 * (0.5 + 0.5 * std::sin(kTwoPi * turn));
        const double level = (1.0 - 0.4 * std::min(t / trackEnd, 1.0))
                             * std::clamp(t / 0.06, 0.0, 1.0)
                             * std::clamp((trackEnd + 0.25 - t) / 0.25, 0.0, 1.0);
        out[i] += body * swell * level;
    }
    strike(out, 2.0, 0.8, {Mode{3100, 0.6, 0.02}, Mode{4700, 0.4, 0.012}, Mode{7000, 0.25, 0.006}}, 0.5, noise);
    const double hops[] = {2.25, 2.36, 2.45, 2.52, 2.58, 2.63, 2.67, 2.70};
    double level = 0.7;
    for (double at : hops) {
        strike(out, at, level, {Mode{1900, 0.6, 0.008}, Mode{3300, 0.4, 0.005}}, 0.4, noise);
        level *= 0.8;
    }
}

void drop(Samples& out)
{
    Noise noise(13);
    strike(out, 0.005, 1.0, {Mode{1600, 0.6, 0.015}, Mode{2700, 0.45, 0.01}, Mode{4400, 0.3, 0.005}}, 0.5, noise);
    strike(out, 0.06, 0.35, {Mode{1900, 0.6, 0.008}, Mode{3300, 0.4, 0.005}}, 0.3, noise);
    strike(out, 0.10, 0.15, {Mode{1900, 0.6, 0.008}, Mode{3300, 0.4, 0.005}}, 0.2, noise);
}

// A rising major arpeggio of bells.
void win(Samples& out)
{
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int k = 0; k < 4; ++k) {
        const double start = 0.1 * k;
        const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
        for (std::size_t i = first; i < out.size(); ++i) {
            const double t = static_cast<double>(i - first) / kSampleRate;
            const double f = notes[k];
            double v = 1.0 * std::exp(-t / 0.45) * std::sin(kTwoPi * f * t)
                       + 0.35 * std::exp(-t / 0.25) * std::sin(kTwoPi * 2.0 * f * t)
                       + 0.15 * std::exp(-t / 0.12) * std::sin(kTwoPi * 3.01 * f * t)
                       + 0.08 * std::exp(-t / 0.06) * std::sin(kTwoPi * 4.2 * f * t);
            out[i] += v * std::min(t / 0.003, 1.0);
        }
    }
}

struct Recipe {
    double seconds;
    double peak;    // loudest sample, as a fraction of full scale
    void (*make)(Samples&);
};

Recipe recipe(Cue cue)
{
    switch (cue) {
    case Cue::Chip: return {0.09, 0.55, chip};
    case Cue::Roll: return {2.85, 0.40, roll};
    case Cue::Drop: return {0.30, 0.60, drop};
    case Cue::Win: return {1.30, 0.45, win};
    }
    return {0.0, 0.0, nullptr};
}

} // namespace

QByteArray synthesise(Cue cue)
{
    const Recipe r = recipe(cue);
    Samples s = silence(r.seconds);
    if (!r.make || s.empty())
        return {};
    r.make(s);

    // Faded in and out over a few milliseconds, then brought to its level.
    const std::size_t in = kSampleRate * 3 / 1000;
    const std::size_t out = kSampleRate * 10 / 1000;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double g = 1.0;
        if (i < in)
            g = static_cast<double>(i) / in;
        if (s.size() - 1 - i < out)
            g = std::min(g, static_cast<double>(s.size() - 1 - i) / out);
        s[i] *= g;
    }
    double loudest = 0;
    for (double v : s)
        loudest = std::max(loudest, std::abs(v));
    const double gain = loudest > 0 ? r.peak * 32767.0 / loudest : 0.0;

    QByteArray pcm(static_cast<qsizetype>(s.size() * sizeof(std::int16_t)), Qt::Uninitialized);
    auto* samples = reinterpret_cast<std::int16_t*>(pcm.data());
    for (std::size_t i = 0; i < s.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] * gain, -32767.0, 32767.0)));
    return pcm;
}

} // namespace sound
