#pragma once
// The table's sounds, made by the program: each is worked out once from a
// few damped tones and filtered noise into 16-bit mono PCM in memory. The
// same bytes come out every time.

#include <QByteArray>

namespace sound {

enum class Cue {
    Chip,   // a chip set down on a stack
    Roll,   // the ball on the track, down the apron and over the frets
    Drop,   // the ball settling into its pocket
    Win,    // a settlement that paid
};
inline constexpr int kCueCount = 4;

inline constexpr int kSampleRate = 44100;

// Signed 16-bit mono samples in the machine's byte order, starting and
// ending in silence so that no cue clicks when it starts or is cut off.
QByteArray synthesise(Cue cue);

} // namespace sound
