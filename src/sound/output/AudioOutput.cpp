// The sounds' audio output through Qt Multimedia, built as a module that
// the program loads when the first sound plays (see sound/AudioOut.h).

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

#include <array>
#include <memory>

#include "sound/AudioOut.h"
#include "sound/Synth.h"

namespace sound {

namespace {

QAudioFormat pcmFormat()
{
    QAudioFormat f;
    f.setSampleRate(kSampleRate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

// A sink per voice, so cues overlap and a cue again starts over.
class SinkOut : public AudioOut {
public:
    ~SinkOut() override
    {
        // Each sink before the buffer it reads: a sink going away lets go
        // of its buffer, which must still be there.
        for (Voice& v : voices_)
            v.sink.reset();
    }

    bool play(int voice, const QByteArray& pcm) override
    {
        if (voice < 0 || voice >= static_cast<int>(voices_.size()))
            return false;
        // Asked each time, so a device plugged in later is used. (A sound
        // server missing at the first sound is not looked for again in
        // the run: Qt 6.4 connects once a process.)
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        Voice& v = voices_[static_cast<std::size_t>(voice)];
        if (!v.sink || v.device != device.id()) {
            v.sink.reset();
            v.sink = std::make_unique<QAudioSink>(device, pcmFormat());
            v.device = device.id();
            // Played out: the stream is given back rather than kept idle.
            QAudioSink* sink = v.sink.get();
            QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
                if (state == QAudio::IdleState)
                    QMetaObject::invokeMethod(sink, &QAudioSink::stop, Qt::QueuedConnection);
            });
        }
        v.sink->stop();
        v.buffer.close();
        v.buffer.setData(pcm);
        v.buffer.open(QIODevice::ReadOnly);
        v.sink->start(&v.buffer);
        return v.sink->error() == QAudio::NoError && v.sink->state() != QAudio::StoppedState;
    }

    void stop(int voice) override
    {
        if (voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[static_cast<std::size_t>(voice)].sink)
            voices_[static_cast<std::size_t>(voice)].sink->stop();
    }

    bool hasDevice() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void stopAll() override
    {
        for (int k = 0; k < static_cast<int>(voices_.size()); ++k)
            stop(k);
    }

private:
    struct Voice {
        QBuffer buffer;
        std::unique_ptr<QAudioSink> sink;
        QByteArray device;
    };
    std::array<Voice, kCueCount> voices_;
};

} // namespace

class AudioOutModule : public QObject, public AudioOutFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALLE_AUDIO_OUT_IID)
    Q_INTERFACES(sound::AudioOutFactory)
public:
    AudioOut* create() override { return new SinkOut; }
};

} // namespace sound

#include "AudioOutput.moc"
