// The strategy lab's window on its own, owned by a plain window standing
// in for the table: its inputs become the engine's config, a run shows its
// results while the event loop turns, cancel stops it, and a try over the
// table's results plays the system once.

#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QValueAxis>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "labwindow/LabWindow.h"
#include "ui/Dialogs.h"
#include "support/Language.h"

namespace {

using lab::LabWindow;
using rules::Wheel;

// An upper bound in milliseconds, not a delay: runAndWait returns as soon as resultsShown arrives,
// so only a run that never reports costs the full 20 seconds.
constexpr int kRunTimeoutMs = 20'000;

// Each test gets a fresh table and an empty list of results. The usual path is open(), then
// setUp() to put a config into the inputs, then runAndWait(), then row() and find() to read what
// the window shows. A test that checks numbers runs the same config through lab::simulate and
// compares the two.
class LabWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        table = std::make_unique<QWidget>();
        table->resize(735, 595);
        table->show();
        // The table needs its native window before a lab is opened, since
        // OneNonModalWindowOwnedByTheTable compares the lab's transient parent with
        // table->windowHandle().
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    }

    // Returns the table's one lab, making it on the first call and showing the same object again
    // after a close. The inner lambda hands out spins as it stands when the window asks, so a test
    // may fill the list after opening. A window that does not show is reported with ADD_FAILURE,
    // because the ASSERT macros work only in functions returning void.
    LabWindow* open()
    {
        LabWindow* w = ui::sideWindow<LabWindow>(table.get(), [this] {
            return new LabWindow(table.get(), [this] { return spins; });
        });
        if (!QTest::qWaitForWindowExposed(w))
            ADD_FAILURE() << "the lab did not show";
        return w;
    }

    // Looks a child up by object name and type together, so a right name on another kind of widget
    // also counts as missing. The failure names the child before the null goes back to the caller.
    template <class T>
    T* find(LabWindow* w, const char* name)
    {
        T* child = w->findChild<T*>(QLatin1String(name));
        if (!child)
            ADD_FAILURE() << "no " << name;
        return child;
    }

    // Result labels are numbered from 1: sessions, busted, target reached, finished, mean final
    // bankroll, total wagered, observed loss, theoretical loss, longest losing run. Before any
    // results, and after a cancel, the rows the tests read hold a dash.
    QString row(LabWindow* w, int r) { return find<QLabel>(w, qPrintable(QStringLiteral("labRow%1").arg(r)))->text(); }

    // Picks an entry of a combo box by its data, as a player's pick does.
    static void choose(QComboBox* box, const QVariant& data)
    {
        // findData gives -1 for a missing entry, and setCurrentIndex(-1) would quietly clear the
        // selection, so the assertion comes first. It leaves only choose(), not the test that
        // called it.
        const int at = box->findData(data);
        ASSERT_GE(at, 0) << data.toString().toStdString();
        box->setCurrentIndex(at);
    }

    // Not the gtest SetUp: this one copies a config into the window's inputs. The wheel goes first
    // because it decides which bets the list offers; a bet chosen earlier might not be there yet.
    // The system is picked by position, so the list must follow the order of lab::System. The chip
    // value, the zero rule and the Labouchere line are not copied; a test that needs them sets
    // them itself.
    void setUp(LabWindow* w, const lab::Config& c)
    {
        choose(find<QComboBox>(w, "labWheel"), static_cast<int>(c.wheel));
        choose(find<QComboBox>(w, "labBet"), c.spot);
        find<QComboBox>(w, "labSystem")->setCurrentIndex(static_cast<int>(c.system));
        find<QSpinBox>(w, "labBankroll")->setValue(static_cast<int>(c.bankroll));
        find<QSpinBox>(w, "labStake")->setValue(static_cast<int>(c.stake));
        find<QSpinBox>(w, "labLimit")->setValue(static_cast<int>(c.limit));
        find<QSpinBox>(w, "labTarget")->setValue(static_cast<int>(c.target));
        find<QSpinBox>(w, "labSpins")->setValue(c.spins);
        find<QSpinBox>(w, "labSessions")->setValue(c.sessions);
        find<QSpinBox>(w, "labSeed")->setValue(static_cast<int>(c.seed));
    }

    // Clicks Run and waits for the results.
    void runAndWait(LabWindow* w)
    {
        // The spy must exist before the click, or a signal sent during the click would be lost.
        // wait() only sees a signal that arrives after it is called, hence the second look at
        // count().
        QSignalSpy shown(w, &LabWindow::resultsShown);
        QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
        ASSERT_TRUE(shown.wait(kRunTimeoutMs) || shown.count() > 0);
    }

    // The common starting point that tests alter. The bankroll is a hundred stakes, so six losses
    // from the start take 10 + 20 + 40 + 80 + 160 + 320 = 630 and leave 370, short of the next
    // stake of 640. A target of 0 means none. The fixed seed makes the run repeatable.
    static lab::Config martingaleOnRed(Wheel wheel)
    {
        lab::Config c;
        c.wheel = wheel;
        c.spot = *lab::namedBet("red");
        c.system = lab::System::Martingale;
        c.bankroll = 1000;
        c.stake = 10;
        c.limit = 1000;
        c.target = 0;
        c.spins = 1000;
        c.sessions = 10'000;
        c.seed = 1;
        return c;
    }

    // A flat run that never busts: about a billion spins, far longer than
    // any test waits for.
    static lab::Config endlessFlat()
    {
        // 100,000 sessions of 10,000 spins make exactly the billion the window still accepts; a
        // larger product is refused and nothing would run. Flat stakes of 10 can lose at most
        // 100,000 in a session, far below the bankroll, so no session ends early.
        lab::Config c = martingaleOnRed(Wheel::European);
        c.system = lab::System::Flat;
        c.bankroll = 100'000'000;
        c.spins = 10'000;
        c.sessions = 100'000;
        return c;
    }

    std::unique_ptr<QWidget> table;
    // The results the table is taken to have had, oldest first. While it is empty, a try over the
    // table's results only reports that there are none.
    QList<lab::FinishedSpin> spins;
};

// Builds the text the window should show for a count and its share, such as "750 (25.0%)" for 750
// of 3000. The 100.0 keeps the division in floating point, and the count must be taken out of a
// number above zero.
QString countAndShare(int count, int of)
{
    return QStringLiteral("%1 (%2%)").arg(QLocale().toString(count), QLocale().toString(100.0 * count / of, 'f', 1));
}

TEST_F(LabWindowTest, OneNonModalWindowOwnedByTheTable)
{
    LabWindow* w = open();
    EXPECT_EQ(w->objectName(), QStringLiteral("frmLab"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("戦略ラボ"));
    EXPECT_EQ(w->parentWidget(), table.get());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    ASSERT_TRUE(w->windowHandle());
    EXPECT_EQ(w->windowHandle()->transientParent(), table->windowHandle());
    // Closing only hides the window. The next line passes a factory with an empty source of
    // results, and getting w back shows that the factory was not used.
    w->close();
    EXPECT_EQ(ui::sideWindow<LabWindow>(table.get(), [this] { return new LabWindow(table.get(), {}); }), w)
        << "the table keeps one lab";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(table->findChildren<LabWindow*>().size(), 1);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(LabWindowTest, ARunShowsWhatTheEngineFindsForTheInputs)
{
    LabWindow* w = open();
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        SCOPED_TRACE(static_cast<int>(wheel));
        lab::Config c = martingaleOnRed(wheel);
        // With a target set, sessions can end in a third way besides going bust and playing all
        // their spins, which gives row 3 something to count.
        c.target = 1200;
        c.sessions = 3000;
        c.spins = 500;
        c.seed = 77;
        setUp(w, c);
        runAndWait(w);
        // The expected figures come from running the same config directly, so the comparison holds
        // only while a result depends on nothing but the config, its seed included.
        const lab::Summary s = lab::simulate(c, 1);
        EXPECT_EQ(row(w, 1), QLocale().toString(3000));
        EXPECT_EQ(row(w, 2), countAndShare(s.busted, 3000));
        EXPECT_EQ(row(w, 3), countAndShare(s.reachedTarget, 3000));
        EXPECT_EQ(row(w, 4), countAndShare(s.finished, 3000));
        EXPECT_EQ(row(w, 5), QLocale().toString(s.meanFinal(), 'f', 1));
        EXPECT_EQ(row(w, 6), QLocale().toString(s.wagered));
        EXPECT_EQ(row(w, 7), QLocale().toString(s.observedLoss(), 'f', 2) + QLatin1Char('%'));
        // The theoretical loss on red: 2/38 with two zeros, 1/37 with one.
        EXPECT_EQ(row(w, 8), wheel == Wheel::American ? QStringLiteral("5.26%") : QStringLiteral("2.70%"));
        EXPECT_EQ(row(w, 9), QStringLiteral("%1回").arg(s.longestLosingRun));
        EXPECT_EQ(find<QLabel>(w, "labReading")->text(), LabWindow::reading(s, c));
        auto* progress = find<QProgressBar>(w, "labProgress");
        EXPECT_EQ(progress->value(), progress->maximum());
        // The band, three sessions, the median and the start; the bars and the start.
        EXPECT_EQ(find<QChartView>(w, "labPathChart")->chart()->series().size(), 6);
        EXPECT_EQ(find<QChartView>(w, "labHistogram")->chart()->series().size(), 2);
        EXPECT_FALSE(find<QChartView>(w, "labPathChart")->accessibleDescription().isEmpty());
        EXPECT_TRUE(find<QPushButton>(w, "labRun")->isEnabled());
        EXPECT_FALSE(find<QPushButton>(w, "labCancel")->isEnabled());
    }
}

// Bankrolls above 2^24, where a float holds only every second whole
// number: the points of the final bankrolls the window prints, and the
// verdict the median decides, are the exact ones.
TEST_F(LabWindowTest, TheFinalPointsAreExactAboveTwoToThe24)
{
    LabWindow* w = open();
    lab::Config c = martingaleOnRed(Wheel::European);
    c.system = lab::System::Flat;
    // Floats between 2^24 and 2^25 are 2 apart, so this value lies midway between 16,777,218 and
    // 16,777,220 and rounds to the second. Any step through a float would therefore show in the
    // text.
    c.bankroll = 16'777'219;  // an odd bankroll, as a float 16,777,220
    c.stake = 1;
    c.limit = 1;
    c.spins = 2;  // each session ends 2 down, even or 2 up
    c.sessions = 10'000;
    setUp(w, c);
    runAndWait(w);

    std::vector<std::int64_t> finals = lab::simulate(c, 1).finals;
    std::sort(finals.begin(), finals.end());
    const std::size_t n = finals.size();
    // Ranks in the sorted finals: for 10,000 sessions these are indexes 999, 4999 and 8999. Two
    // even-money spins at 18/37 lose both about 26% of the time, break even about 50% and win both
    // about 24%, so the three ranks should fall in the three different groups.
    const std::int64_t low = finals[(n - 1) / 10], median = finals[(n - 1) / 2], high = finals[(n - 1) * 9 / 10];
    // The run this fixture needs: the median session broke even, the band
    // spans a loss and a gain.
    ASSERT_EQ(median, c.bankroll);
    ASSERT_EQ(low, c.bankroll - 2);
    ASSERT_EQ(high, c.bankroll + 2);
    const QLocale l;
    EXPECT_EQ(find<QChartView>(w, "labPathChart")->accessibleDescription().toStdString(),
              QStringLiteral("2回転後、中央値は %1、中央の80%は %2 から %3 です。")
                  .arg(l.toString(median), l.toString(low), l.toString(high))
                  .toStdString());
    // Half the sessions did not end ahead.
    const QString reading = find<QLabel>(w, "labReading")->text();
    EXPECT_TRUE(reading.startsWith(QStringLiteral("平均すると所持金は 16,777,219 から "))) << reading.toStdString();
    // A median rounded to 16,777,220 would compare as above the bankroll and bring this sentence
    // in; the exact one equals the bankroll and must not.
    EXPECT_FALSE(reading.contains(QStringLiteral("半数を超えるセッションは少し勝ちました"))) << reading.toStdString();
}

TEST_F(LabWindowTest, TheEventLoopTurnsDuringARunAndCancelStopsIt)
{
    LabWindow* w = open();
    setUp(w, endlessFlat());
    QSignalSpy shown(w, &LabWindow::resultsShown);
    QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
    // Checked with no event loop in between, so the click itself must have started the run. The
    // controls checked next must also have switched by then.
    ASSERT_TRUE(w->isRunning());
    EXPECT_FALSE(find<QPushButton>(w, "labRun")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>(w, "labBankroll")->isEnabled());
    auto* cancel = find<QPushButton>(w, "labCancel");
    EXPECT_TRUE(cancel->isEnabled());

    // The table's timers keep firing while every core plays, and the
    // progress bar moves.
    int ticks = 0;
    // This timer lives on the test's own thread and fires only when that thread's event loop
    // turns, so a run that blocked the window would leave ticks at 0.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    auto* progress = find<QProgressBar>(w, "labProgress");
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 5000);
    QTest::qWait(200);
    // 200 ms at one tick per 10 ms would give about 20; asking for 5 leaves room for a busy
    // machine. The run must still be going afterwards, or the ticks would prove nothing about it.
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(w->isRunning());

    QTest::mouseClick(cancel, Qt::LeftButton);
    // Cancelling takes effect after the click has returned, and a cancelled run also ends with
    // resultsShown. That signal is the moment from which the idle state can be checked.
    ASSERT_TRUE(shown.wait(5000) || shown.count() > 0);
    EXPECT_FALSE(w->isRunning());
    EXPECT_EQ(find<QLabel>(w, "labStatus")->text(), QStringLiteral("中止しました。"));
    EXPECT_EQ(row(w, 1), QStringLiteral("—")) << "a cancelled run shows no results";
    EXPECT_TRUE(find<QPushButton>(w, "labRun")->isEnabled());
}

TEST_F(LabWindowTest, ClosingTheWindowCancelsItsRun)
{
    LabWindow* w = open();
    setUp(w, endlessFlat());
    QSignalSpy shown(w, &LabWindow::resultsShown);
    QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
    ASSERT_TRUE(w->isRunning());
    // This test installs no dialogs to answer a question, so a close() from the program has to end
    // the run unasked. EscapeOrClosingAsksBeforeItEndsARun covers the closes that do ask.
    w->close();
    ASSERT_TRUE(shown.wait(5000) || shown.count() > 0);
    EXPECT_FALSE(w->isRunning());
}

TEST_F(LabWindowTest, InputsOutOfRangeAreNamedAndRunNothing)
{
    LabWindow* w = open();
    struct Case {
        const char* name;
        std::function<void(LabWindow*)> change;
        QString message;
    };
    // Each change breaks one rule and leaves the rest valid, so the message can only be about that
    // rule. The target case uses 1000, equal to the bankroll, which is the nearest value refused.
    const Case cases[] = {
        {"limit below the stake",
         [this](LabWindow* w) {
             find<QSpinBox>(w, "labStake")->setValue(50);
             find<QSpinBox>(w, "labLimit")->setValue(40);
         },
         QStringLiteral("テーブル上限は基本の賭け金以上にしてください。")},
        {"target not above the bankroll", [this](LabWindow* w) { find<QSpinBox>(w, "labTarget")->setValue(1000); },
         QStringLiteral("目標は所持金より大きくしてください（0 は目標なし）。")},
        {"too many spins in all",
         [this](LabWindow* w) {
             // Each maximum is allowed on its own; it is the product of the two that passes the
             // limit of a billion.
             find<QSpinBox>(w, "labSpins")->setValue(lab::kMaxSpins);
             find<QSpinBox>(w, "labSessions")->setValue(lab::kMaxSessions);
         },
         QStringLiteral("セッション数と回転数の積は10億までです。")},
        {"labouchere's line",
         [this](LabWindow* w) {
             find<QComboBox>(w, "labSystem")->setCurrentIndex(static_cast<int>(lab::System::Labouchere));
             find<QLineEdit>(w, "labLine")->setText(QStringLiteral("1 2 x"));
         },
         QStringLiteral("ラインは1〜1000の数を空白で区切って30個まで入力してください。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by the cases, so every input is put back first. The line's text is
        // not reset, which does no harm as Labouchere alone reads it and setUp chooses Martingale.
        setUp(w, martingaleOnRed(Wheel::European));
        c.change(w);
        QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
        EXPECT_FALSE(w->isRunning());
        EXPECT_EQ(find<QLabel>(w, "labStatus")->text(), c.message);
        EXPECT_EQ(row(w, 1), QStringLiteral("—"));
    }
}

TEST_F(LabWindowTest, TheLineIsTypedForLabouchereOnly)
{
    LabWindow* w = open();
    auto* system = find<QComboBox>(w, "labSystem");
    auto* line = find<QLineEdit>(w, "labLine");
    // Relies on the list holding one entry per system in the order of the enum, the same
    // assumption setUp makes.
    for (int s = 0; s < lab::kSystemCount; ++s) {
        system->setCurrentIndex(s);
        EXPECT_EQ(line->isEnabled(), s == static_cast<int>(lab::System::Labouchere)) << s;
    }
}

TEST_F(LabWindowTest, BetsFollowTheWheelAndShowTheirExpectedValue)
{
    LabWindow* w = open();
    auto* wheel = find<QComboBox>(w, "labWheel");
    auto* bet = find<QComboBox>(w, "labBet");
    auto* edge = find<QLabel>(w, "labEdge");
    choose(wheel, static_cast<int>(Wheel::European));
    // The same spot covers different numbers on each wheel. Here it is two numbers paying 18
    // times, so 36 of every 37 comes back on average, a loss of 2.70%. On the American wheel it is
    // three numbers paying 12 times, 36 of every 38, a loss of 5.26%.
    choose(bet, *lab::namedBet("S2_02"));
    // Named as the table's tooltips name the spot, never by its code.
    EXPECT_EQ(bet->currentText(), QStringLiteral("スプリット 0・2 — 18倍"));
    EXPECT_TRUE(edge->text().contains(QStringLiteral("-2.70%"))) << edge->text().toStdString();
    // findData returns -1 for an entry that is not there, so below zero means the zero cells of
    // the other wheel are not offered.
    EXPECT_LT(bet->findData(rules::kSpotA0), 0);
    EXPECT_LT(bet->findData(rules::kSpotA00), 0);
    EXPECT_GE(bet->findData(rules::kSpotE0), 0);

    choose(wheel, static_cast<int>(Wheel::American));
    // Changing the wheel changes the entries and their texts, so the choice has to be kept by its
    // data rather than by its position or name.
    EXPECT_EQ(bet->currentData().toInt(), *lab::namedBet("S2_02")) << "the bet stays chosen";
    EXPECT_EQ(bet->currentText(), QStringLiteral("トリオ 0・00・2 — 12倍"));
    for (int i = 0; i < bet->count(); ++i)
        EXPECT_FALSE(bet->itemText(i).contains(QLatin1Char('_'))) << bet->itemText(i).toStdString();
    EXPECT_TRUE(edge->text().contains(QStringLiteral("-5.26%")));
    EXPECT_GE(bet->findData(rules::kSpotA0), 0);
    EXPECT_LT(bet->findData(rules::kSpotE0), 0);
    // The exception to the usual American loss: -28.95% is -11/38, so this bet gives back 27 of
    // every 38 staked on average, not 36.
    choose(bet, *lab::namedBet("S3_05"));
    EXPECT_TRUE(edge->text().contains(QStringLiteral("-28.95%")));
    for (std::string_view name : lab::betNames())
        EXPECT_GE(bet->findData(*lab::namedBet(name)), 0) << name;
}

TEST_F(LabWindowTest, TryingTheSystemOnTheTablesResults)
{
    LabWindow* w = open();
    lab::Config c = martingaleOnRed(Wheel::European);
    setUp(w, c);
    auto* tryTable = find<QPushButton>(w, "labTryTable");
    QTest::mouseClick(tryTable, Qt::LeftButton);
    EXPECT_EQ(find<QLabel>(w, "labStatus")->text(), QStringLiteral("この台にはまだ結果がありません。"));

    // Black, black, zero (American), red: the Martingale stakes 10, 20, 40, 80.
    spins = {{QStringLiteral("2"), Wheel::European},
             {QStringLiteral("4"), Wheel::European},
             {QStringLiteral("0"), Wheel::American},
             {QStringLiteral("1"), Wheel::European}};
    QSignalSpy shown(w, &LabWindow::resultsShown);
    QTest::mouseClick(tryTable, Qt::LeftButton);
    // A try plays a single session within the click itself, so the signal is already counted and
    // no wait is needed.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(find<QLabel>(w, "labStatus")->text(), QStringLiteral("この台の 4 回の結果で試しました。"));
    EXPECT_EQ(row(w, 4), QStringLiteral("1"));
    // 1,000 - 10 - 20 - 40 + 80 = 1,010: the win at the fourth stake recovers the three losses and
    // adds one base stake. The stakes sum to the 150 of the next row.
    EXPECT_EQ(row(w, 5), QStringLiteral("1,010"));
    EXPECT_EQ(row(w, 6), QStringLiteral("150"));
    // 70 lost of 150 at 1/37 or 1/19: 10 + 20 + 80 on the European wheel, 40 on the American.
    const double expected = (110.0 / 37 + 40.0 * 2 / 38) / 150 * 100;
    // Each stake is weighed with the wheel its own result came from, not the one selected in the
    // window. That makes 110/37 + 80/38, about 5.08 of 150 staked, or 3.39%.
    EXPECT_EQ(row(w, 8), QLocale().toString(expected, 'f', 2) + QLatin1Char('%'));
    // The zero counts as a loss for red, so the losing run is black, black, zero.
    EXPECT_EQ(row(w, 9), QStringLiteral("3回"));
    EXPECT_EQ(find<QChartView>(w, "labPathChart")->chart()->series().size(), 2);
    // One session has one final bankroll, so there is no distribution to draw.
    EXPECT_TRUE(find<QChartView>(w, "labHistogram")->chart()->series().isEmpty());
    EXPECT_TRUE(find<QLabel>(w, "labReading")->text().startsWith(QStringLiteral("この台の 4 回の結果で所持金は 1,000 から 1,010")));
}

// The table's posted rules reach the engine: a run and a try over the
// table's results settle by its zero rule and chip value, and a stake that
// is no whole number of chips is turned away.
TEST_F(LabWindowTest, RunsAndTriesPlayTheTablesPostedRules)
{
    LabWindow* w = open();
    const rules::HouseRules posted{5, 0, 0, 0, rules::ZeroRule::LaPartage};
    w->setHouseRules(posted);
    EXPECT_EQ(find<QSpinBox>(w, "labStake")->singleStep(), 5);

    lab::Config c = martingaleOnRed(Wheel::European);
    c.sessions = 2000;
    c.spins = 300;
    c.seed = 5;
    // setUp does not carry these two; the window has them from setHouseRules. They are set here so
    // that the direct simulation and the expected reading follow the same rules.
    c.chipValue = posted.chipValue;
    c.zeroRule = posted.zeroRule;
    setUp(w, c);
    // Under La Partage a zero costs an even-money bet only half its stake, so the loss of 1/37 is
    // halved to 1/74, or 1.35%.
    EXPECT_TRUE(find<QLabel>(w, "labEdge")->text().contains(QStringLiteral("-1.35%")))
        << find<QLabel>(w, "labEdge")->text().toStdString();
    runAndWait(w);
    const lab::Summary s = lab::simulate(c, 1);
    EXPECT_EQ(row(w, 5), QLocale().toString(s.meanFinal(), 'f', 1));
    EXPECT_EQ(row(w, 6), QLocale().toString(s.wagered));
    EXPECT_EQ(row(w, 8), QStringLiteral("1.35%"));
    EXPECT_EQ(find<QLabel>(w, "labReading")->text(), LabWindow::reading(s, c));

    // Zero, then red: 5 of the 10 back, then 20 doubled.
    spins = {{QStringLiteral("0"), Wheel::European}, {QStringLiteral("1"), Wheel::European}};
    QTest::mouseClick(find<QPushButton>(w, "labTryTable"), Qt::LeftButton);
    // 1,000 - 10 + 5 = 995 after the zero, then the doubled stake of 20 wins 20. The half given
    // back does not stop the Martingale from treating the zero as a loss.
    EXPECT_EQ(row(w, 5), QStringLiteral("1,015"));

    // 12 is no multiple of the chip value 5, while the limit of 1000 is, so the stake alone causes
    // the refusal. The step of 5 guides the arrows only and does not stop such a value from being
    // set.
    find<QSpinBox>(w, "labStake")->setValue(12);
    QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
    EXPECT_FALSE(w->isRunning());
    EXPECT_EQ(find<QLabel>(w, "labStatus")->text(),
              QStringLiteral("基本の賭け金とテーブル上限はチップ1枚（5）の倍数にしてください。"));
}

TEST_F(LabWindowTest, EveryInputHasANameForAScreenReader)
{
    LabWindow* w = open();
    for (QWidget* input : w->findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(input) && !qobject_cast<QSpinBox*>(input) && !qobject_cast<QLineEdit*>(input)
            && !qobject_cast<QPushButton*>(input) && !qobject_cast<QProgressBar*>(input))
            continue;
        // Spin boxes and editable combo boxes contain a line edit of Qt's own. The name belongs to
        // the outer control, so these inner edits are passed over.
        if (qobject_cast<QLineEdit*>(input) && qobject_cast<QSpinBox*>(input->parentWidget()))
            continue;  // a spin box's own edit
        if (qobject_cast<QLineEdit*>(input) && qobject_cast<QComboBox*>(input->parentWidget()))
            continue;
        const QString name = qobject_cast<QPushButton*>(input) ? static_cast<QPushButton*>(input)->text()
                                                                : input->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << input->objectName().toStdString();
    }
    setUp(w, martingaleOnRed(Wheel::European));
    find<QSpinBox>(w, "labSessions")->setValue(200);
    runAndWait(w);
    // The row's spoken name joins its caption to the value, as the number alone would tell a
    // listener nothing.
    EXPECT_EQ(find<QLabel>(w, "labRow2")->accessibleName(), QStringLiteral("破産 ") + row(w, 2));
}

TEST_F(LabWindowTest, TheKeyboardStartsAtTheInputsAndRunsInTheirOrder)
{
    LabWindow* w = open();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // From no focus, the first Tab lands on the first input.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    QTest::keyClick(w, Qt::Key_Tab);
    // The line edit for Labouchere is not expected here: it is enabled for that system alone, and
    // Tab skips disabled controls.
    const char* const order[] = {"labWheel", "labBet", "labSystem", "labBankroll", "labStake", "labLimit",
                                 "labTarget", "labSpins", "labSessions", "labSeed", "labNewSeed", "labRun"};
    for (const char* name : order) {
        SCOPED_TRACE(name);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        // A spin box's focus rests on its own line edit.
        if (qobject_cast<QLineEdit*>(focus) && qobject_cast<QSpinBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        EXPECT_EQ(focus->objectName(), QLatin1String(name));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

TEST_F(LabWindowTest, EnglishThroughout)
{
    // Set before the window is made and, being declared first, undone after the window is
    // destroyed, so the window lives wholly in one language.
    ScopedLanguage english(app::Language::English);
    auto w = std::make_unique<LabWindow>(table.get(), [] { return QList<lab::FinishedSpin>{}; });
    w->showBesideTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Strategy lab"));
    lab::Config c = martingaleOnRed(Wheel::European);
    // A winning Martingale run gains one stake of 10, and 50 spins often pass without the six
    // losses that ruin it. Most sessions then end slightly ahead, which brings up the reading
    // checked at the end.
    c.spins = 50;  // short sessions: most end ahead
    c.sessions = 5000;
    setUp(w.get(), c);
    runAndWait(w.get());
    // Every text shown, but the spot codes' lines of data, is English.
    const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    QStringList texts{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>())
        texts << l->text() << l->accessibleName();
    for (QPushButton* b : w->findChildren<QPushButton*>())
        texts << b->text() << b->toolTip();
    for (QComboBox* box : w->findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i)
            if (!box->itemText(i).startsWith(QLatin1Char('S')))
                texts << box->itemText(i);
    for (QWidget* input : w->findChildren<QWidget*>())
        texts << input->accessibleName() << input->toolTip();
    // Collected after the run, so that descriptions and series made from results are included and
    // not just the empty charts.
    for (QChartView* view : w->findChildren<QChartView*>()) {
        texts << view->accessibleName() << view->accessibleDescription() << view->chart()->title();
        for (QAbstractAxis* axis : view->chart()->axes())
            texts << axis->titleText();
        for (QAbstractSeries* series : view->chart()->series())
            texts << series->name();
    }
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(japanese)) << t.toStdString();
    EXPECT_TRUE(find<QLabel>(w.get(), "labReading")->text().startsWith(QStringLiteral("Most sessions")))
        << find<QLabel>(w.get(), "labReading")->text().toStdString();
}

TEST(LabReading, OneSentenceForEachKindOfOutcome)
{
    lab::Config c;
    c.bankroll = 1000;
    // Builds a summary by hand for ten sessions, so the mean is a tenth of totalFinal: 10,200
    // reads as 1,020. No window is needed, as reading() is static and works from the summary and
    // the config alone.
    auto summary = [](std::int64_t wagered, std::int64_t returned, std::int64_t totalFinal, std::int64_t median) {
        lab::Summary s;
        s.sessions = 10;
        s.wagered = wagered;
        s.returned = returned;
        s.totalFinal = totalFinal;
        s.finalPoints.median = median;
        s.edge = lab::edge(*lab::namedBet("red"), Wheel::European);
        return s;
    };
    struct Case {
        const char* name;
        lab::Summary summary;
        QString reading;
    };
    // The choice follows from three facts: whether anything was staked, whether the mean beat the
    // starting 1,000, and otherwise whether the median did. The last two cases differ only in the
    // median, 1010 against 990. Their 3.00% is the 300 lost of 10,000 wagered, set beside the
    // theoretical 2.70%.
    const Case cases[] = {
        {"nothing staked", summary(0, 0, 10'000, 1000), QStringLiteral("どのセッションも最初の賭け金を払えませんでした。")},
        {"ahead by luck", summary(10'000, 10'200, 10'200, 1010),
         QStringLiteral("平均すると所持金は 1,000 から 1,020 に増えましたが、それは運によるもので、長く続ければどの賭け方でも賭けた額の 2.70%（控除率）を失っていきます。")},
        {"most ahead, the mean behind", summary(10'000, 9'700, 9'700, 1010),
         QStringLiteral("半数を超えるセッションは少し勝ちましたが、負けたセッションの損が大きく、平均すると所持金は 1,000 から 970 に減り、賭けた額の 3.00% を失いました（控除率は 2.70% で、どの賭け方でも変わりません）。")},
        {"behind", summary(10'000, 9'700, 9'700, 990),
         QStringLiteral("平均すると所持金は 1,000 から 970 に減り、賭けた額の 3.00% を失いました（控除率は 2.70% で、どの賭け方でも変わりません）。")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(LabWindow::reading(k.summary, c), k.reading);
    }
    // Where sessions went bust, the sentence says what that means.
    lab::Summary bust = summary(10'000, 9'700, 4'550, 455);
    // All ten sessions are bust, which gives the share "10 (100.0%)" expected below, and 4,550
    // over ten sessions gives the mean of 455.
    bust.busted = 10;
    const QString reading = LabWindow::reading(bust, c);
    EXPECT_TRUE(reading.startsWith(QStringLiteral("平均すると所持金は 1,000 から 455 に減り"))) << reading.toStdString();
    EXPECT_TRUE(reading.contains(QStringLiteral("破産とは、所持金が次の賭け金に足りなくなり"))) << reading.toStdString();
    EXPECT_TRUE(reading.contains(QStringLiteral("10 (100.0%)"))) << reading.toStdString();
}

// A cancelled run leaves no results of the run before it.
TEST_F(LabWindowTest, ACancelClearsTheResultsBeforeIt)
{
    LabWindow* w = open();
    lab::Config quick = martingaleOnRed(Wheel::European);
    quick.sessions = 200;
    setUp(w, quick);
    runAndWait(w);
    // Makes sure there are results to clear; without them the dashes and empty charts below would
    // prove nothing.
    ASSERT_NE(row(w, 1), QStringLiteral("—"));
    ASSERT_FALSE(find<QChartView>(w, "labPathChart")->chart()->series().isEmpty());
    setUp(w, endlessFlat());
    QSignalSpy shown(w, &LabWindow::resultsShown);
    QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
    ASSERT_TRUE(w->isRunning());
    QTest::mouseClick(find<QPushButton>(w, "labCancel"), Qt::LeftButton);
    ASSERT_TRUE(shown.wait(5000) || shown.count() > 0);
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(row(w, r), QStringLiteral("—")) << r;
    EXPECT_TRUE(find<QChartView>(w, "labPathChart")->chart()->series().isEmpty());
    EXPECT_TRUE(find<QChartView>(w, "labHistogram")->chart()->series().isEmpty());
    EXPECT_TRUE(find<QLabel>(w, "labReading")->text().isEmpty());
}

// Escape and the window's close button ask before they stop a run; the
// answer no keeps the run and the window.
TEST_F(LabWindowTest, EscapeOrClosingAsksBeforeItEndsARun)
{
    // Stands in for the real dialogs and counts the questions. Answers are used up in order, and
    // once the list is empty the reply is yes, so an unexpected question shows in asked instead of
    // blocking the test.
    struct Recording : app::Dialogs {
        QList<bool> answers;
        int asked = 0;
        void message(QWidget*, const QString&) override {}
        bool question(QWidget*, const QString&, const QString&) override
        {
            ++asked;
            return answers.isEmpty() ? true : answers.takeFirst();
        }
        QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    } dialogs;
    app::setDialogs(&dialogs);
    // Declared after dialogs and so destroyed before it: the installed pointer is cleared while
    // its object still exists, even when an assertion leaves the test early.
    struct Restore {
        ~Restore() { app::setDialogs(nullptr); }
    } restore;

    LabWindow* w = open();
    // No run: Escape closes at once.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(dialogs.asked, 0);

    w = open();
    setUp(w, endlessFlat());
    QSignalSpy shown(w, &LabWindow::resultsShown);
    QTest::mouseClick(find<QPushButton>(w, "labRun"), Qt::LeftButton);
    ASSERT_TRUE(w->isRunning());
    dialogs.answers = {false, false};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isRunning());
    // The close button of the window's frame.
    const bool closed =
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w->windowHandle());
    // The event was delivered as the window system sends one, synchronously, and the result says
    // whether the window accepted it. A refused close is what keeps the window open.
    EXPECT_FALSE(closed);
    EXPECT_EQ(dialogs.asked, 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isRunning());
    dialogs.answers = {true};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(dialogs.asked, 3);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(shown.wait(5000) || shown.count() > 0);
    EXPECT_FALSE(w->isRunning());
}

// Every axis of both charts goes up in whole, equal steps, however many
// results the table has.
TEST_F(LabWindowTest, EveryChartAxisHasEvenSteps)
{
    LabWindow* w = open();
    // Checks all axes of both charts. An assertion failing in here leaves only the lambda, and the
    // trace says at which stage it happened.
    auto even = [this, w](const char* when) {
        SCOPED_TRACE(when);
        for (const char* chart : {"labPathChart", "labHistogram"})
            for (QAbstractAxis* a : find<QChartView>(w, chart)->chart()->axes()) {
                auto* axis = qobject_cast<QValueAxis*>(a);
                ASSERT_TRUE(axis);
                ASSERT_GE(axis->tickCount(), 2);
                // N ticks have N - 1 gaps: an axis from 0 to 1000 with 6 ticks steps by 200. Since
                // the minimum must also be a multiple of the step, every label falls on a multiple
                // of it.
                const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
                EXPECT_GE(step, 1.0) << chart;
                EXPECT_DOUBLE_EQ(step, std::round(step)) << chart << " " << axis->min() << ".." << axis->max();
                EXPECT_DOUBLE_EQ(axis->min() / step, std::round(axis->min() / step)) << chart;
            }
    };
    even("before any run");
    setUp(w, martingaleOnRed(Wheel::European));
    // The counts run from a single result, where the range is narrower than a usual number of
    // ticks, to 99, which does not divide evenly into round steps. The numbers wrap after 36, the
    // highest on the European wheel.
    for (int n : {1, 3, 7, 13, 99}) {
        spins.clear();
        for (int i = 0; i < n; ++i)
            spins.append({QString::number(i % 37), Wheel::European});
        QTest::mouseClick(find<QPushButton>(w, "labTryTable"), Qt::LeftButton);
        even(qPrintable(QStringLiteral("%1 results").arg(n)));
    }
    lab::Config quick = martingaleOnRed(Wheel::European);
    quick.sessions = 300;
    setUp(w, quick);
    runAndWait(w);
    even("a run");
}

// 10,000 Martingale sessions on red under each wheel. With
// ORVALLE_LAB_SHOTS set to a folder, the window is saved there as
// lab-american.png and lab-european.png (in English with
// ORVALLE_LAB_SHOTS_ENGLISH set, and kept on the screen for
// ORVALLE_LAB_SHOTS_PAUSE milliseconds after each run, for a screenshot).
TEST_F(LabWindowTest, TenThousandMartingaleSessionsOnRedUnderBothWheels)
{
    const QString shots = qEnvironmentVariable("ORVALLE_LAB_SHOTS");
    std::optional<ScopedLanguage> english;
    if (!shots.isEmpty() && qEnvironmentVariableIsSet("ORVALLE_LAB_SHOTS_ENGLISH"))
        english.emplace(app::Language::English);
    // Made directly rather than through open(), with no table results to offer. It is declared
    // after english, so it is destroyed before the language changes back.
    auto w = std::make_unique<LabWindow>(table.get(), [] { return QList<lab::FinishedSpin>{}; });
    w->showBesideTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        SCOPED_TRACE(static_cast<int>(wheel));
        setUp(w.get(), martingaleOnRed(wheel));
        runAndWait(w.get());
        EXPECT_EQ(row(w.get(), 1), QStringLiteral("10,000"));
        // The wording below is Japanese, so an English run skips these checks. The count is read
        // from text such as "8,123 (81.2%)" by cutting at the first space and dropping the comma.
        if (!english) {
            // A thousand spins are too many for a bankroll of a hundred
            // stakes: most sessions meet a run of losses they cannot pay.
            EXPECT_GT(row(w.get(), 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).toInt(), 5000);
            const QString reading = find<QLabel>(w.get(), "labReading")->text();
            EXPECT_TRUE(reading.startsWith(QStringLiteral("平均すると所持金は 1,000 から"))) << reading.toStdString();
        }
        // Without a folder the test ends its work on this wheel here, so an ordinary run writes no
        // pictures and has no extra waits.
        if (shots.isEmpty())
            continue;
        // Lets the event loop turn so that drawing queued by the run is done before the window is
        // grabbed.
        QTest::qWait(300);
        const QString name = wheel == Wheel::American ? QStringLiteral("lab-american.png") : QStringLiteral("lab-european.png");
        EXPECT_TRUE(w->grab().save(QDir(shots).filePath(name)));
        if (qEnvironmentVariableIsSet("ORVALLE_LAB_SHOTS_PAUSE"))
            QTest::qWait(qEnvironmentVariableIntValue("ORVALLE_LAB_SHOTS_PAUSE"));
    }
}

} // namespace
