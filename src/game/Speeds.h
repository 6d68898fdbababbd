#pragma once
// The rhythm of a spin, kept in one place.

#include <chrono>

namespace game {

// Time between two ticks of the spin timer.
inline constexpr std::chrono::milliseconds kTickInterval{500};

// Ticks with a counter below this flash the display and turn the wheel
// picture; the first tick whose draw changes the display with the counter
// at or above it ends the spin.
inline constexpr int kAnimatedTicks = 5;

// A spin whose draws never repeat the pocket shown: the animated ticks and
// the one that ends it, 3 s after the start.
inline constexpr int kTicksPerSpin = kAnimatedTicks + 1;
static_assert(kTicksPerSpin == 6);

} // namespace game
