#pragma once
// The seam between the sounds and the audio system. The output that plays
// through Qt Multimedia is a module of its own (src/sound/output), which
// the sounds load, and Qt Multimedia with it, when the first sound plays:
// a run with the sound off never maps the audio libraries at all.

#include <QByteArray>
#include <QtPlugin>

namespace sound {

// Plays 16-bit mono PCM at kSampleRate (sound/Synth.h) on the desktop's
// default output, one voice per cue, from the audio thread that made it.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts `pcm` on voice `voice` from its beginning, cutting off what
    // that voice played. False when no device took it.
    virtual bool play(int voice, const QByteArray& pcm) = 0;
    virtual void stop(int voice) = 0;
    virtual void stopAll() = 0;
    // Whether the desktop has an output device to play on now.
    virtual bool hasDevice() = 0;
};

// The module's root object.
class AudioOutFactory {
public:
    virtual ~AudioOutFactory() = default;
    virtual AudioOut* create() = 0;
};

// The module's file, found where the program's modules lie (ui/Module.h).
inline constexpr const char* kAudioModuleFile = "orvalle-audio.so";

} // namespace sound

#define ORVALLE_AUDIO_OUT_IID "example.orvalle_game.AudioOutFactory/1.1"
Q_DECLARE_INTERFACE(sound::AudioOutFactory, ORVALLE_AUDIO_OUT_IID)
