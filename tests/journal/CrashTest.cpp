// The crash test: a child plays a scripted game with the journal attached
// and is killed with SIGKILL at a random moment; a new table then resumes,
// and its state must be the model's after the last step the journal kept,
// with no step the child finished lost. Each kill's child goes on from the
// game the kill before left, so resuming a resumed game is tried as well.
//
// ORVALLE_CRASH_KILLS sets the number of kills (default 40).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <random>

#include "game/Encoding.h"
#include "game/Table.h"
#include "journal/Journal.h"
#include "journal/Script.h"

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kRounds = 300;

long long fromEnv(const char* name, long long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoll(v, nullptr, 10) : fallback;
}

// The last step the child said it finished: -1 when it said nothing yet.
// `from` is the step it said it went on after (-1 when it said nothing).
long long lastReported(const QByteArray& out, bool* done, long long* from)
{
    long long last = -1;
    *done = false;
    *from = -1;
    for (const QByteArray& line : out.split('\n')) {
        if (line == "done")
            *done = true;
        bool ok = false;
        const bool start = line.startsWith("from ");
        const long long n = start ? line.mid(5).toLongLong(&ok) : line.toLongLong(&ok);
        if (ok)
            last = n;
        if (ok && start)
            *from = n;
    }
    return last;
}

TEST(Crash, KilledAnywhereLosesNoFinishedStep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    const std::vector<script::Action> actions = script::make(kSeed, kRounds, true, true);
    const int kills = static_cast<int>(fromEnv("ORVALLE_CRASH_KILLS", 40));
    std::mt19937 rng(5);

    int killed = 0, resumedMidSpin = 0, scriptsFinished = 0;
    long long lost = 0, stepsKept = 0;
    for (int trial = 0; killed < kills && trial < kills * 3; ++trial) {
        QProcess child;
        const bool resume = QFile::exists(path);
        QStringList args{path, QString::number(kSeed), QString::number(kRounds)};
        if (resume)
            args << QStringLiteral("resume");
        child.start(QStringLiteral(ORVALLE_JOURNAL_CHILD), args);
        ASSERT_TRUE(child.waitForStarted());
        // Somewhere from its start-up to well into its play.
        QThread::usleep(std::uniform_int_distribution<int>(0, 250000)(rng));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        const bool wasKilled = child.exitStatus() == QProcess::CrashExit;
        const QByteArray err = child.readAllStandardError();
        ASSERT_TRUE(wasKilled || child.exitCode() == 0) << err.toStdString();
        bool done = false;
        long long from = -1;
        const long long reported = lastReported(child.readAllStandardOutput(), &done, &from);
        if (wasKilled)
            ++killed;

        bool restart = false;
        {
        game::Table table;
        script::prepare(table);
        journal::Journal journal(table, path);
        if (!journal.canResume()) {
            // Killed before it kept anything: nothing finished is lost.
            EXPECT_LE(reported, 0) << "trial " << trial;
            EXPECT_EQ(journal.trouble(), journal::Trouble::None) << "trial " << trial;
            continue;
        }
        ASSERT_TRUE(journal.resume()) << "trial " << trial;
        const qint64 kept = journal.stepsKept();
        ASSERT_LE(kept, static_cast<qint64>(actions.size()));
        stepsKept += kept;
        resumedMidSpin += table.spinning();

        // The model: the script replayed to the last step kept.
        game::Table model;
        script::prepare(model);
        for (qint64 i = 0; i < kept; ++i)
            script::play(model, actions[static_cast<std::size_t>(i)]);
        EXPECT_EQ(game::differences(table.snapshot(), model.snapshot()), QStringList())
            << "trial " << trial << ", step " << kept;

        // Steps the child finished after it: each must have changed nothing
        // the journal keeps (the ticks of a spin under way).
        for (long long i = kept; i < reported; ++i) {
            const QByteArray before = game::encode(model.snapshot());
            const bool spinning = model.spinning();
            const script::Action& a = actions[static_cast<std::size_t>(i)];
            script::play(model, a);
            const bool tickUnderWay = a.kind == script::Action::Tick && spinning && model.spinning();
            // A game begun by New Game with nothing played in it yet is no
            // game to bring back: the journal continues the one before it,
            // whose last step kept is the model's. What follows the New Game
            // must still have changed nothing, or the new game was played
            // and should have been the one brought back.
            if (a.kind == script::Action::NewGame)
                continue;
            if (!tickUnderWay && game::encode(model.snapshot()) != before) {
                ++lost;
                ADD_FAILURE() << "trial " << trial << ": step " << i + 1 << " finished but not kept (action "
                              << static_cast<int>(a.kind) << ", a " << a.a << ", text \"" << a.text.toStdString()
                              << "\", spinning " << spinning << ", " << kept << " kept, " << reported
                              << " reported, child from " << from << ")";
            }
        }
        // A child that played the script out finished every step; those
        // after the last one kept were checked above to change nothing (a
        // settle the casino flow turns away, say).
        if (done) {
            ++scriptsFinished;
            EXPECT_EQ(reported, static_cast<long long>(actions.size()));
        }
        // The script played out: the next child starts a new journal.
        restart = done || kept >= static_cast<qint64>(actions.size());
        }
        if (restart)
            QFile::remove(path);
    }
    std::printf("crash: %d kills, %d resumed mid-spin, %d scripts played out, %lld steps kept on average, %lld steps lost\n",
                killed, resumedMidSpin, scriptsFinished, killed ? stepsKept / killed : 0, lost);
    EXPECT_EQ(killed, kills);
    EXPECT_EQ(lost, 0);
}

} // namespace
