// The table's sounds: what the program makes of each cue, the switch and
// its keeping, and a machine with no audio device, where every step runs
// and nothing is shown.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "settings/Settings.h"
#include "support/FormFixture.h"
#include "sound/Sounds.h"
#include "sound/Synth.h"

namespace {

using sound::Cue;
using sound::Sounds;

struct CueCase {
    Cue cue;
    const char* name;
    double shortest;    // seconds
    double longest;
};

const CueCase kCues[] = {
    // A chip is over before the next click of a quick player.
    {Cue::Chip, "chip", 0.05, 0.15},
    // The roll lasts the usual spin's motion up to the ball's last hop.
    {Cue::Roll, "roll", 2.7, 3.2},
    {Cue::Drop, "drop", 0.15, 0.5},
    {Cue::Win, "win", 0.8, 2.0},
};

TEST(SoundSynth, EachCueIsMadeTheSameEveryTimeAtAHealthyLevel)
{
    for (const CueCase& c : kCues) {
        SCOPED_TRACE(c.name);
        const QByteArray pcm = sound::synthesise(c.cue);
        ASSERT_EQ(pcm.size() % 2, 0);
        const auto* s = reinterpret_cast<const std::int16_t*>(pcm.constData());
        const qsizetype n = pcm.size() / 2;
        const double seconds = static_cast<double>(n) / sound::kSampleRate;
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
        EXPECT_EQ(pcm, sound::synthesise(c.cue)) << "not the same bytes twice";

        int peak = 0;
        double sum = 0;
        for (qsizetype i = 0; i < n; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(s[i])));
            sum += s[i];
        }
        // Heard, yet well clear of clipping when cues overlap.
        EXPECT_GT(peak, 32767 * 0.3);
        EXPECT_LT(peak, 32767 * 0.7);
        EXPECT_LT(std::abs(sum / n), 32767 * 0.01) << "a DC offset thumps the speaker";
        // From silence to silence: no click when a cue starts or is cut off.
        EXPECT_LE(std::abs(static_cast<int>(s[0])), 1);
        EXPECT_LE(std::abs(static_cast<int>(s[n - 1])), 1);
    }
}

// Qt Multimedia finds its sound server once a process; a run that has
// played into the unanswering server cannot meet a real one after.
bool audioStarted = false;

// Whether Qt Multimedia is mapped into this process.
bool multimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::store().remove(QLatin1String(Sounds::kEnabledKey));
        // Whatever this machine has, no sound server answers in this process.
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvalle-test/native");
    }
    void TearDown() override { settings::store().remove(QLatin1String(Sounds::kEnabledKey)); }

    static Sounds::Tally settled(Sounds& s)
    {
        audioStarted = true;
        return s.settle();
    }

    static void everyStep(Sounds& s)
    {
        s.chipPlaced();
        s.spinStarted();
        s.spinEnded();
        s.settled(QStringLiteral("17"), {{0, QString(), 1000, 1070}, {1, QString(), 1000, 990}});
        // No member's bankroll rose: no win.
        s.settled(QStringLiteral("17"), {{0, QString(), 1000, 990}});
    }
};

TEST_F(SoundsTest, OffByDefaultAndNothingOfAudioIsMadeBeforeTheFirstSound)
{
    // The program does not link Qt Multimedia: the first sound loads it.
    if (!audioStarted)
        EXPECT_FALSE(multimediaLoaded());
    Sounds s;
    EXPECT_FALSE(s.isEnabled());
    everyStep(s);
    EXPECT_FALSE(s.started());
    s.setEnabled(true);
    EXPECT_FALSE(s.started()) << "switching on plays nothing yet";
    s.setEnabled(false);
    everyStep(s);
    EXPECT_FALSE(s.started());
}

TEST_F(SoundsTest, TheSwitchIsKeptForTheNextRun)
{
    {
        Sounds s;
        QSignalSpy changed(&s, &Sounds::enabledChanged);
        s.setEnabled(true);
        s.setEnabled(true);
        EXPECT_EQ(changed.count(), 1);
    }
    EXPECT_TRUE(settings::store().value(QLatin1String(Sounds::kEnabledKey)).toBool());
    Sounds again;
    EXPECT_TRUE(again.isEnabled());
    again.setEnabled(false);
    EXPECT_FALSE(Sounds().isEnabled());
}

TEST_F(SoundsTest, WithNoAudioDeviceEveryStepRunsAndNothingIsShown)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    Sounds s;
    s.setEnabled(true);
    everyStep(s);
    EXPECT_TRUE(s.started());
    const Sounds::Tally t = settled(s);
    EXPECT_TRUE(multimediaLoaded()) << "the audio output was not found beside the program";
    EXPECT_EQ(t.asked, 4) << "chip, roll, drop and one win";
    EXPECT_EQ(t.silent, 4);
    EXPECT_EQ(t.played, 0);
    // Again, once the audio system has found there is nothing to play on.
    everyStep(s);
    EXPECT_EQ(settled(s).asked, 8);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(before.contains(w) || !w->isVisible()) << "shown: " << w->metaObject()->className();

    // Off, nothing more is asked of the audio thread.
    s.setEnabled(false);
    everyStep(s);
    EXPECT_EQ(settled(s).asked, 8);
}

// Needs a sound server, named by ORVALLE_TEST_PULSE_SERVER ("unix:/run/user/1000/pulse/native",
// or a null sink's server started for the purpose), and a process of its
// own, as ctest gives it; skipped otherwise.
TEST_F(SoundsTest, WithADeviceEveryCuePlaysAndTheSoundsGoAwayCleanly)
{
    const QByteArray server = qgetenv("ORVALLE_TEST_PULSE_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "set ORVALLE_TEST_PULSE_SERVER to a sound server";
    if (audioStarted)
        GTEST_SKIP() << "this process has met the unanswering server already";
    qputenv("PULSE_SERVER", server);
    Sounds s;
    s.setEnabled(true);
    everyStep(s);
    everyStep(s);
    const Sounds::Tally t = s.settle();
    EXPECT_EQ(t.played, 8);
    EXPECT_EQ(t.silent, 0);
    // Going away now, with the roll and the win still sounding.
}

} // namespace

namespace {

class SoundItemTest : public FormTest {
protected:
    void SetUp() override
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvalle-test/native");
        FormTest::SetUp();
    }
    void TearDown() override
    {
        FormTest::TearDown();
        settings::store().remove(QLatin1String(Sounds::kEnabledKey));
    }
};

// With no device, turning サウンド on says so once, and the item goes off.
TEST_F(SoundItemTest, WithNoAudioDeviceTurningItOnSaysSoAndItStaysOff)
{
    QAction* item = ui->Act_Sound;
    item->trigger();
    ASSERT_TRUE(item->isChecked() || !dialogs.messages.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages.size(), 1, 10000);
    EXPECT_EQ(dialogs.messages.front(), QStringLiteral("音を出せる機器が見つかりません。サウンドは使えません。"));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(settings::store().value(QLatin1String(Sounds::kEnabledKey)).toBool());
    // Play goes on silently: no word at each sound.
    chips("S1_17", 1);
    QTest::qWait(50);
    EXPECT_EQ(dialogs.messages.size(), 1);
    // Tried again, told again, once.
    item->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages.size(), 2, 10000);
    EXPECT_FALSE(item->isChecked());
}

} // namespace
