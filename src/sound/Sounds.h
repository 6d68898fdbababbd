#pragma once
// The table's sounds: a chip set down, the ball rolling, the ball dropping
// into its pocket, a settlement that paid. Off unless the player switches
// them on; the choice is kept for the next run.
//
// Nothing of the audio system exists until the first sound plays: then a
// thread of its own starts, loads the audio output (and Qt Multimedia with
// it, see sound/AudioOut.h), makes the sounds and opens the device there,
// and every later sound is only posted to it. So a step of the game never
// waits for audio, and a machine without a sound device, or with a sound
// server that does not answer, plays nothing. The player who turns the
// sound on is told when there is no device (checkDevice).

#include <QObject>
#include <QString>

#include <atomic>

#include "game/State.h"
#include "sound/Synth.h"

class QThread;

namespace sound {

class Player;

class Sounds : public QObject {
    Q_OBJECT
public:
    explicit Sounds(QObject* parent = nullptr);
    ~Sounds() override;

    bool isEnabled() const { return enabled_; }
    // Whether the audio thread has been started, by a first sound.
    bool started() const { return thread_ != nullptr; }

    // What the audio thread made of the cues posted to it so far.
    struct Tally {
        int asked = 0;      // cues it was given
        int played = 0;     // cues a device took
        int silent = 0;     // cues with no device to take them
    };
    // Waits until the audio thread has dealt with every cue posted before
    // the call, then reads its tally; for tests and benchmarks. Nothing is
    // started by asking.
    Tally settle();

    // The settings key of the switch.
    static constexpr const char* kEnabledKey = "sound/enabled";

public slots:
    // The switch, as the menu's "サウンド" sets it. Off stops what plays.
    void setEnabled(bool enabled);

    // Looks for an output device on the audio thread, starting it; returns
    // at once. With none, the sound goes off and noDevice is emitted.
    void checkDevice();

    // What the game tells; each returns at once.
    void chipPlaced();
    void spinStarted();
    void spinEnded();
    // A settlement: the win sounds when any member's bankroll rose.
    void settled(const QString& result, const game::Seats& seats);

signals:
    void enabledChanged(bool enabled);
    // checkDevice found no device to play on.
    void noDevice();

private:
    void play(Cue cue, bool stopRoll = false);
    void startThread();

    bool enabled_ = false;
    QThread* thread_ = nullptr;
    Player* player_ = nullptr;
};

} // namespace sound
