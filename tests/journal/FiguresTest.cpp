// What the history window reads from the journal: the fairness of the
// draw against figures worked out apart from the program, the counts of
// every game, and the CSV export byte for byte.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "game/Table.h"
#include "history/Csv.h"
#include "history/Fairness.h"
#include "history/Record.h"
#include "journal/Journal.h"
#include "rules/Draw.h"

namespace {

using history::Record;

// The distributions against values computed to 30 digits apart from the
// program (mpmath: the regularised upper incomplete gamma function, erfc).
TEST(Fairness, DistributionsAgainstReferenceValues)
{
    struct ChiCase {
        double x;
        int degrees;
        double p;
    };
    const ChiCase chi[] = {
        {37, 37, 0.46907444582057913},     {59.893, 37, 0.0099988710083412718},
        {58.619, 36, 0.010000489227958835}, {10, 36, 0.99999458366173005},
        {120, 73, 0.00043996132188040162}, {0.5, 1, 0.47950012218695346},
        {1e-3, 2, 0.99950012497916927},    {200, 36, 1.2570844105839759e-24},
    };
    for (const ChiCase& c : chi)
        EXPECT_NEAR(history::chiSquareUpper(c.x, c.degrees) / c.p, 1.0, 1e-9) << c.x << " on " << c.degrees;
    EXPECT_LT(history::chiSquareUpper(3000, 37), 1e-300);
    EXPECT_EQ(history::chiSquareUpper(0, 37), 1.0);

    struct NormalCase {
        double z;
        double p;
    };
    const NormalCase normal[] = {
        {0, 1.0}, {1.0, 0.3173105078629141}, {-1.959963984540054, 0.05}, {2.5758293035489, 0.01},
        {5.0, 5.7330314375838782e-7}};
    for (const NormalCase& c : normal)
        EXPECT_NEAR(history::normalTwoSided(c.z) / c.p, 1.0, 1e-9) << c.z;
}

Record recordOf(const std::vector<QString>& pockets, rules::Wheel wheel = rules::Wheel::American)
{
    Record r;
    for (const QString& p : pockets)
        r.addResult(p, wheel);
    return r;
}

// The table's own draw from its first state: 3,800 American spins.
// Worked out apart from the program: 41.06 on 37 degrees, p = 0.29714; 1,796
// runs of 1,783 red and 1,834 black, z = -0.43713, p = 0.66202.
TEST(Fairness, TheTablesOwnDrawReadsFair)
{
    rules::Draw d;
    std::vector<QString> pockets;
    for (int i = 0; i < 3800; ++i)
        pockets.push_back(QString::fromLatin1(d.pocket(rules::Wheel::American).data()));
    const Record r = recordOf(pockets);
    EXPECT_EQ(r.colourRuns(), 1796);
    EXPECT_EQ(r.tally().red, 1783);
    EXPECT_EQ(r.tally().black, 1834);

    const history::Reading chi = history::pocketTest(r);
    ASSERT_TRUE(chi.enough);
    EXPECT_EQ(chi.degrees, 37);
    EXPECT_NEAR(chi.statistic, 41.06, 1e-9);
    EXPECT_NEAR(chi.p, 0.29713976885305788, 1e-9);
    EXPECT_TRUE(chi.fair());

    const history::Reading runs = history::runsTest(r);
    ASSERT_TRUE(runs.enough);
    EXPECT_NEAR(runs.statistic, -0.43713174351178139, 1e-9);
    EXPECT_NEAR(runs.p, 0.66201580734202242, 1e-9);
    EXPECT_TRUE(runs.fair());
}

// What the history records are the results of the table's spins, each the
// first new pocket from the sixth tick on. 3,000 of them on either wheel,
// from the draw's first state, read fair too.
TEST(Fairness, ThreeThousandSpinsOfTheTableReadFair)
{
    for (rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European}) {
        game::Table t;
        t.switchWheel(wheel);
        Record r;
        for (int i = 0; i < 3000; ++i) {
            t.start();
            while (t.spinning())
                t.tick();
            r.addResult(t.shown(), t.wheel());
        }
        const history::Reading chi = history::pocketTest(r);
        const history::Reading runs = history::runsTest(r);
        EXPECT_TRUE(chi.fair()) << "chi-square p = " << chi.p;
        EXPECT_TRUE(runs.fair()) << "runs p = " << runs.p;
    }
}

// Counted by hand: 1 to 10 over and over are red and black in turn, and 26
// pockets never come.
TEST(Fairness, APlainlyUnfairListReadsUnfair)
{
    std::vector<QString> pockets;
    for (int i = 0; i < 400; ++i)
        pockets.push_back(QString::number(1 + i % 10));
    const Record r = recordOf(pockets);
    EXPECT_EQ(r.colourRuns(), 400);

    const history::Reading chi = history::pocketTest(r);
    ASSERT_TRUE(chi.enough);
    // Each of 1..10 came 40 times against 400/38 expected, the rest never.
    const double e = 400.0 / 38;
    EXPECT_NEAR(chi.statistic, 10 * (40 - e) * (40 - e) / e + 28 * e, 1e-9);
    EXPECT_FALSE(chi.fair());

    const history::Reading runs = history::runsTest(r);
    ASSERT_TRUE(runs.enough);
    // 200 red and 200 black: 201 runs expected, variance 200 * 199 / 399.
    EXPECT_NEAR(runs.statistic, (400 - 201) / std::sqrt(200.0 * 199 / 399), 1e-9);
    EXPECT_FALSE(runs.fair());
}

TEST(Fairness, FewSpinsSayNothingYet)
{
    struct Case {
        const char* name;
        std::vector<QString> pockets;
        rules::Wheel wheel;
        bool chiEnough, runsEnough;
    };
    std::vector<QString> every5;  // each American pocket five times: 190 spins
    for (int k = 0; k < 5; ++k)
        for (const auto& p : rules::pockets(rules::Wheel::American))
            every5.push_back(QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size())));
    const Case cases[] = {
        {"no spins", {}, rules::Wheel::American, false, false},
        {"189 spins", std::vector<QString>(189, QStringLiteral("1")), rules::Wheel::American, false, false},
        {"five of each", every5, rules::Wheel::American, true, true},
        {"all red", std::vector<QString>(500, QStringLiteral("3")), rules::Wheel::European, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Record r = recordOf(c.pockets, c.wheel);
        EXPECT_EQ(history::pocketTest(r).enough, c.chiEnough);
        EXPECT_EQ(history::runsTest(r).enough, c.runsEnough);
    }
    const history::Reading even = history::pocketTest(recordOf(every5));
    EXPECT_EQ(even.statistic, 0.0);
    EXPECT_EQ(even.p, 1.0);
}

// Spins on both wheels: each kind's sum over its own pockets.
TEST(Fairness, BothWheelsAddTheirDegrees)
{
    Record r;
    for (int k = 0; k < 5; ++k) {
        for (const auto& p : rules::pockets(rules::Wheel::American))
            r.addResult(QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size())), rules::Wheel::American);
        for (const auto& p : rules::pockets(rules::Wheel::European))
            r.addResult(QString::fromLatin1(p.data(), static_cast<qsizetype>(p.size())), rules::Wheel::European);
    }
    const history::Reading chi = history::pocketTest(r);
    EXPECT_EQ(chi.degrees, 37 + 36);
    EXPECT_EQ(chi.statistic, 0.0);
}

// ---- the CSV ----------------------------------------------------------------------

TEST(Csv, ASmallGameByteForByte)
{
    auto at = [](int minute) { return QDateTime(QDate(2025, 3, 1), QTime(20, minute), QTimeZone::utc()); };
    using Kind = game::Happening::Kind;
    const game::Happenings game = {
        {Kind::NewGame, 1, 2, at(0), QString(), rules::Wheel::American, {{0, QStringLiteral("山田"), 1000, 1000}}},
        {Kind::Spin, 1, 9, at(1), QStringLiteral("17"), rules::Wheel::American, {}},
        {Kind::Settlement, 1, 10, at(2), QStringLiteral("17"), rules::Wheel::American,
         {{0, QStringLiteral("山田"), 1000, 1170}, {1, QStringLiteral("佐藤, \"二郎\""), 1000, 995}}},
        {Kind::Spin, 2, 3, at(3), QStringLiteral("00"), std::nullopt, {}},
        {Kind::Settlement, 2, 4, at(4), QStringLiteral("=1+1"), rules::Wheel::European,
         {{4, QStringLiteral("two\nlines"), -5, 0}}},
    };
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "ゲーム,手順,日時,種類,出目,ホイール,メンバー,名前,精算前,精算後,損益\r\n"
        "1,9,2025-03-01 20:01:00,回転,17,アメリカ式,,,,,\r\n"
        "1,10,2025-03-01 20:02:00,精算,17,アメリカ式,1,山田,1000,1170,170\r\n"
        "1,10,2025-03-01 20:02:00,精算,17,アメリカ式,2,\"佐藤, \"\"二郎\"\"\",1000,995,-5\r\n"
        "2,3,2025-03-01 20:03:00,回転,00,,,,,,\r\n"
        "2,4,2025-03-01 20:04:00,精算,'=1+1,ヨーロッパ式,5,\"two\nlines\",-5,0,5\r\n";
    EXPECT_EQ(history::csv(game, QTimeZone::utc()), expected);
}

// ---- every game ---------------------------------------------------------------------

TEST(Lifetime, EveryGameCountsAsOneRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    Record byHand;
    auto play = [&](int spins, rules::Wheel wheel) {
        game::Table t;
        journal::Journal j(t, path);
        QObject::connect(&t, &game::Table::spinEnded, [&](const QString& p, game::WheelChoice w) { byHand.addResult(p, w); });
        t.switchWheel(wheel);
        for (int i = 0; i < spins; ++i) {
            t.start();
            while (t.spinning())
                t.tick();
        }
        return j.happenings(game::Range::AllGames);
    };
    play(30, rules::Wheel::American);
    play(20, rules::Wheel::European);
    const auto all = play(10, rules::Wheel::American);
    ASSERT_TRUE(all);
    Record fromJournal;
    fromJournal.replay(*all);
    EXPECT_EQ(fromJournal.tally(), byHand.tally());
    EXPECT_EQ(fromJournal.tally().spins, 60);
    EXPECT_EQ(fromJournal.board(), byHand.board());
    EXPECT_EQ(fromJournal.hot(), byHand.hot());
    EXPECT_EQ(fromJournal.cold(), byHand.cold());
    EXPECT_EQ(fromJournal.colourRuns(), byHand.colourRuns());
}

} // namespace
