#include "sound/Sounds.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <array>
#include <memory>

#include "settings/Settings.h"
#include "sound/AudioOut.h"
#include "ui/Module.h"

namespace sound {

// Lives in the audio thread: loads the audio output the first time a cue
// is wanted, makes each cue the first time it is wanted, and plays it.
class Player : public QObject {
public:
    void play(Cue cue, bool stopRoll);
    void stopAll();
    bool hasDevice()
    {
        AudioOut* out = output();
        return out && out->hasDevice();
    }

    Sounds::Tally tally;

private:
    AudioOut* output();

    bool looked_ = false;
    std::unique_ptr<AudioOut> out_;
    std::array<QByteArray, kCueCount> pcm_;
};

AudioOut* Player::output()
{
    if (!looked_) {
        looked_ = true;
        if (auto* factory = qobject_cast<AudioOutFactory*>(ui::loadModule(kAudioModuleFile)))
            out_.reset(factory->create());
    }
    return out_.get();
}

void Player::stopAll()
{
    if (out_)
        out_->stopAll();
}

void Player::play(Cue cue, bool stopRoll)
{
    ++tally.asked;
    AudioOut* out = output();
    if (!out) {
        ++tally.silent;
        return;
    }
    if (stopRoll)
        out->stop(static_cast<int>(Cue::Roll));
    QByteArray& pcm = pcm_[static_cast<std::size_t>(cue)];
    if (pcm.isEmpty())
        pcm = synthesise(cue);
    if (out->play(static_cast<int>(cue), pcm))
        ++tally.played;
    else
        ++tally.silent;
}

Sounds::Sounds(QObject* parent)
    : QObject(parent)
    , enabled_(settings::store().value(QLatin1String(kEnabledKey), false).toBool())
{
}

Sounds::~Sounds()
{
    if (!thread_)
        return;
    // The player goes with its thread (deleteLater on finished).
    thread_->quit();
    // A sound server that never answers may hold the thread; the program
    // then ends without waiting for it, and the thread is left to the end
    // of the process rather than destroyed while it runs.
    if (thread_->wait(QDeadlineTimer(2000)))
        delete thread_;
}

void Sounds::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    settings::store().setValue(QLatin1String(kEnabledKey), enabled);
    if (!enabled && player_)
        QMetaObject::invokeMethod(player_, [p = player_] { p->stopAll(); }, Qt::QueuedConnection);
    emit enabledChanged(enabled);
}

void Sounds::chipPlaced()
{
    play(Cue::Chip);
}

void Sounds::spinStarted()
{
    play(Cue::Roll);
}

void Sounds::spinEnded()
{
    play(Cue::Drop, true);
}

void Sounds::settled(const QString&, const game::Seats& seats)
{
    if (std::any_of(seats.begin(), seats.end(), [](const game::Seat& s) { return s.gain() > 0; }))
        play(Cue::Win);
}

void Sounds::startThread()
{
    if (thread_)
        return;
    // Not a child of this object: see the destructor.
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("orvalle-sound"));
    player_ = new Player;
    player_->moveToThread(thread_);
    connect(thread_, &QThread::finished, player_, &QObject::deleteLater);
    thread_->start();
}

void Sounds::checkDevice()
{
    startThread();
    QPointer<Sounds> self(this);
    QMetaObject::invokeMethod(player_, [p = player_, self] {
        if (p->hasDevice())
            return;
        QMetaObject::invokeMethod(qApp, [self] {
            if (!self || !self->enabled_)
                return;
            self->setEnabled(false);
            emit self->noDevice();
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void Sounds::play(Cue cue, bool stopRoll)
{
    if (!enabled_)
        return;
    startThread();
    QMetaObject::invokeMethod(player_, [p = player_, cue, stopRoll] { p->play(cue, stopRoll); }, Qt::QueuedConnection);
}

Sounds::Tally Sounds::settle()
{
    if (!thread_)
        return {};
    Tally t;
    QMetaObject::invokeMethod(player_, [&t, p = player_] { t = p->tally; }, Qt::BlockingQueuedConnection);
    return t;
}

} // namespace sound
