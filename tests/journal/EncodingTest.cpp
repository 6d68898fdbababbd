// Bytes kept by earlier versions of the table: a scripted game played to
// many points and encoded there. Each must read back as exactly the state
// the same script reaches on this table, so that every journal written so
// far resumes as the game it was.

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>

#include "game/Encoding.h"
#include "game/Table.h"
#include "journal/Script.h"

namespace {

struct Kept {
    const char* file;
    std::uint64_t seed;
    int rounds;
    bool casino;
    int version;  // of the encoding that wrote it
    // Fields the steps have since come to fill otherwise: the table that
    // wrote version 2 let a spin a member sat out empty their bets for
    // 同じベット, which are now kept for the next spin they play.
    QStringList playedOtherwise = {};
};

// The fields two states differ in, of those the encoding `version` keeps:
// the fields of a later version read back at their defaults.
QStringList differencesKnownTo(const game::State& a, const game::State& b, int version)
{
    QStringList later;
    game::State fresh;
    game::eachField(fresh, [&](const game::Field& f, auto&) {
        if (f.since > version)
            later << QLatin1String(f.name);
    });
    QStringList out = game::differences(a, b);
    out.removeIf([&](const QString& name) { return later.contains(name); });
    return out;
}

// How the files were made: the script of each seed, its state encoded after
// every third action and after the last.
const Kept kKept[] = {
    {"states.v1.bin", 11, 14, false, 1},  // before the casino flow was kept
    {"states.v2.bin", 7, 14, true, 2, {QStringLiteral("lastRows")}},  // with the casino flow's state
};

TEST(Snapshot, EveryEarlierVersionReadsAsTheGameThatWroteIt)
{
    for (const Kept& k : kKept) {
        SCOPED_TRACE(k.file);
        QFile f(QStringLiteral(ORVALLE_JOURNAL_DATA "/") + QLatin1String(k.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QDataStream in(&f);
        in.setVersion(QDataStream::Qt_6_4);
        quint32 count = 0;
        in >> count;
        ASSERT_GT(count, 50u);

        game::Table t;
        script::prepare(t);
        const std::vector<script::Action> actions = script::make(k.seed, k.rounds, k.casino);
        std::size_t played = 0;
        for (quint32 i = 0; i < count; ++i) {
            quint32 after = 0;
            QByteArray bytes;
            in >> after >> bytes;
            ASSERT_EQ(in.status(), QDataStream::Ok);
            ASSERT_LE(after, actions.size());
            while (played < after)
                script::play(t, actions[played++]);
            QString why;
            const std::optional<game::State> s = game::decode(bytes, &why);
            ASSERT_TRUE(s) << "after " << after << ": " << why.toStdString();
            QStringList differ = differencesKnownTo(*s, t.snapshot(), k.version);
            differ.removeIf([&k](const QString& name) { return k.playedOtherwise.contains(name); });
            EXPECT_EQ(differ.join(QStringLiteral(", ")).toStdString(), "") << "after " << after;
        }
        EXPECT_EQ(played, actions.size());
    }
}

} // namespace
