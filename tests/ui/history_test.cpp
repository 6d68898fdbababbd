// The history: its record fed with the table's events directly, and the
// window as a player opens it from the menu while playing.

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <chrono>
#include <vector>

#include "controls/REdit.h"
#include "history/History.h"
#include "history/HistoryWindow.h"
#include "history/PocketChip.h"
#include "history/Record.h"
#include "ui/member_support.h"

namespace {

using history::HistoryWindow;
using history::Record;
using game::Seat;
using history::Tally;

// ---- the record alone ---------------------------------------------------------

constexpr rules::Wheel kAmerican = rules::Wheel::American;
constexpr rules::Wheel kEuropean = rules::Wheel::European;

// Feeds the results in the order given, oldest first, all on one wheel.
Record recordOf(const std::vector<const char*>& pockets, rules::Wheel wheel = kAmerican)
{
    Record r;
    for (const char* p : pockets)
        r.addResult(QString::fromUtf8(p), wheel);
    return r;
}

// Results go in oldest first. The expected tally covers only those that name a pocket.
struct TallyCase {
    const char* name;
    std::vector<const char*> results;
    Tally expected;
};

TEST(HistoryRecord, TalliesOfFixedResults)
{
    // In the third case 0 and 00 are the two zeros and the other eleven split 7 red to 4 black, 6
    // odd to 5 even and 7 low to 4 high. 12 and 13, 18 and 19, 24 and 25 sit on either side of a
    // boundary. In the last case only the final "7" counts.
    const TallyCase cases[] = {
        {"nothing yet", {}, Tally{}},
        {"zeros count in no other share", {"0", "00", "0"},
         Tally{.spins = 3, .red = 0, .black = 0, .zero = 3, .odd = 0, .even = 0, .low = 0, .high = 0,
               .dozens = {0, 0, 0}, .columns = {0, 0, 0}}},
        {"the edges of every share",
         {"0", "00", "1", "2", "3", "12", "13", "24", "25", "36", "19", "18", "17"},
         Tally{.spins = 13, .red = 7, .black = 4, .zero = 2, .odd = 6, .even = 5, .low = 7, .high = 4,
               .dozens = {4, 5, 2}, .columns = {4, 2, 5}}},
        {"texts that are no pocket are not results", {"", "05", "37", " 7", "7"},
         Tally{.spins = 1, .red = 1, .black = 0, .zero = 0, .odd = 1, .even = 0, .low = 1, .high = 0,
               .dozens = {1, 0, 0}, .columns = {1, 0, 0}}},
    };
    for (const TallyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Record r = recordOf(c.results);
        EXPECT_EQ(r.tally(), c.expected);
        // Board and spin count agree only because no case here has more than twenty results;
        // beyond that the board stops growing.
        EXPECT_EQ(static_cast<int>(r.board().size()), c.expected.spins);
    }
}

TEST(HistoryRecord, BoardKeepsTheNewestTwentyAndTheTallyAll)
{
    Record r;
    // The wheels alternate, European for odd numbers and American for even, so the checks also
    // show that each result keeps its own wheel. Of 25 results the newest twenty are 25 down to 6.
    for (int i = 1; i <= 25; ++i)
        r.addResult(QString::number(i), i % 2 ? kEuropean : kAmerican);
    ASSERT_EQ(r.board().size(), 20u);
    EXPECT_EQ(r.board().front(), (history::Result{QStringLiteral("25"), kEuropean}));
    EXPECT_EQ(r.board().back(), (history::Result{QStringLiteral("6"), kAmerican}));
    EXPECT_EQ(r.tally().spins, 25);
}

using Figures = std::vector<history::NumberFigure>;

TEST(HistoryRecord, HotNumbersByCountThenTheLatestSeen)
{
    EXPECT_EQ(Record().hot(), Figures{});
    // 5 and 17 both came three times, 5 last at the tenth result and 17 at the sixth, so 5 leads.
    // The single ones follow by how late they came, until the list holds five.
    const Record r = recordOf({"17", "5", "17", "0", "5", "17", "32", "00", "9", "5"});
    // Of equal counts the latest seen first: 5 before 17, and of the five
    // that came once, 9, 00 and 32 make the list while 0 does not.
    EXPECT_EQ(r.hot(), (Figures{{"5", 3, true}, {"17", 3, true}, {"9", 1, true}, {"00", 1, true}, {"32", 1, true}}));
}

TEST(HistoryRecord, ColdNumbersOfTheLatestWheel)
{
    EXPECT_EQ(Record().cold(), Figures{});
    // Never seen counts from the first spin, in the table's order.
    const Record few = recordOf({"1", "3"}, kEuropean);
    // The figure is the number of spins since the pocket last came. For one that never came it is
    // the number of all spins, here 2, and the flag is false.
    EXPECT_EQ(few.cold(), (Figures{{"2", 2, false}, {"4", 2, false}, {"5", 2, false}, {"6", 2, false},
                                   {"7", 2, false}}));

    // Every European pocket once, 1 first: "00" is not cold on that wheel.
    Record r;
    for (int n = 1; n <= 36; ++n)
        r.addResult(QString::number(n), kEuropean);
    r.addResult(QStringLiteral("0"), kEuropean);
    // 37 results are in. 1 was the first of them, so 36 spins have passed since, 35 since 2, and
    // so on.
    EXPECT_EQ(r.cold(), (Figures{{"1", 36, true}, {"2", 35, true}, {"3", 34, true}, {"4", 33, true},
                                 {"5", 32, true}}));
    // On the American wheel it is, and it never came.
    r.addResult(QStringLiteral("0"), kAmerican);
    // The latest result decides which pockets are considered. With one American spin 00 joins the
    // list as never seen in 38 spins, ahead of 1, which came 37 spins ago.
    EXPECT_EQ(r.cold().front(), (history::NumberFigure{"00", 38, false}));
}

// The member number is used directly as an index, so the record must already have a line for that
// member.
QList<history::Point> points(const Record& r, int member)
{
    return r.lines()[member].points;
}

TEST(HistoryRecord, LinesStartAtTheFirstSettlementAndAgainAtANewGame)
{
    Record r;
    EXPECT_FALSE(r.lastSettlement());
    // Each seat gives the member, the name, and the bankroll before and after the settlement. The
    // first settlement of a member adds two points, the standing before it and the one after;
    // later ones add only the standing after.
    r.settle(QStringLiteral("17"), {{0, "", 1000, 1175}, {1, "花子", 1000, 990}});
    r.settle(QStringLiteral("0"), {{0, "", 1175, 1100}, {1, "花子", 990, 1030}});
    EXPECT_EQ(points(r, 0), (QList<history::Point>{{0, 1000}, {1, 1175}, {2, 1100}}));
    EXPECT_EQ(points(r, 1), (QList<history::Point>{{0, 1000}, {1, 990}, {2, 1030}}));
    EXPECT_EQ(r.lines()[1].name, QStringLiteral("花子"));
    ASSERT_TRUE(r.lastSettlement());
    EXPECT_EQ(r.lastSettlement()->number, 2);
    EXPECT_EQ(r.lastSettlement()->result, QStringLiteral("0"));
    // A gain is the bankroll after less the one before: 1030 − 990 = 40.
    EXPECT_EQ(r.lastSettlement()->seats.at(1).gain(), 40);

    // A member shown from the third settlement on starts where it stood.
    r.settle(QStringLiteral("5"), {{0, "", 1100, 1100}, {2, "", 1000, 1036}});
    // Two settlements were already made, so the starting point of 1000 lies at 2 and the result at
    // 3.
    EXPECT_EQ(points(r, 2), (QList<history::Point>{{2, 1000}, {3, 1036}}));
    // Member 1 had no seat in the third settlement, so that line gets no new point.
    EXPECT_EQ(points(r, 1).size(), 3);

    // A new game drops the old points and gives each seat passed in a single point at 0. Member 2
    // is not among them and is left with an empty line.
    r.beginGame({{0, "", 1000, 1000}, {1, "花子", 1000, 1000}});
    EXPECT_EQ(points(r, 0), (QList<history::Point>{{0, 1000}}));
    EXPECT_EQ(points(r, 1), (QList<history::Point>{{0, 1000}}));
    EXPECT_TRUE(points(r, 2).isEmpty());
    EXPECT_EQ(r.settlements(), 0);
    EXPECT_FALSE(r.lastSettlement());
}

TEST(HistoryRecord, TextsOfGains)
{
    // Losses carry the true minus sign, not the hyphen of the keyboard, and zero is written with
    // ±. A comparison with a plain "-5" would fail.
    const std::pair<qint64, const char*> gains[] = {{107, "+107"}, {-5, "−5"}, {0, "±0"}, {-2000, "−2000"}};
    for (const auto& [gain, text] : gains)
        EXPECT_EQ(HistoryWindow::gainText(gain), QString::fromUtf8(text)) << gain;
}

// ---- through the table ----------------------------------------------------------

class HistoryTest : public member_support::MemberFormTest {
protected:
    void SetUp() override
    {
        MemberFormTest::SetUp();
        // Ticks come from the test alone; the timer stays on for the spin.
        ui->Timer2->setInterval(std::chrono::hours(1));
    }

    // Checks with EXPECT because a function that returns a value cannot use ASSERT. The result may
    // therefore be null, and callers that use it assert it themselves.
    HistoryWindow* open()
    {
        ui->Act_History->trigger();
        HistoryWindow* win = ui->History->window();
        EXPECT_TRUE(win);
        if (win)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(win));
        return win;
    }
    // A whole spin: the start button, then ticks until the timer stops.
    QString spin()
    {
        click(ui->btnStart);
        // The limit keeps a timer that never stops from hanging the test; the check after the loop
        // reports it instead.
        for (int i = 0; i < 50 && ui->Timer2->isActive(); ++i)
            form->Timer2Timer();
        EXPECT_FALSE(ui->Timer2->isActive());
        return ui->REdit1->text();
    }
    // The window follows the record once the table's step is done.
    static void followed() { QCoreApplication::processEvents(); }

    // Newest first, in the order of the window's chips. Chips without a pocket are places not yet
    // filled and are left out.
    QStringList board(HistoryWindow* win) const
    {
        followed();
        QStringList out;
        for (const history::PocketChip* chip : win->boardChips())
            if (!chip->pocket().isEmpty())
                out << chip->pocket();
        return out;
    }
    // A label that is missing is reported by name and read as empty text, so the test goes on
    // without touching a null pointer.
    QString stat(HistoryWindow* win, const char* name) const
    {
        followed();
        auto* l = win->findChild<QLabel*>(QLatin1String(name));
        EXPECT_TRUE(l) << name;
        return l ? l->text() : QString();
    }
    void payAt(const QString& display)
    {
        typeInto(ui->REdit1, display);
        click(ui->btnPay);
    }
    // Lines of the chart by name, each as its points' bankrolls.
    QMap<QString, QList<QPointF>> chartLines(HistoryWindow* win) const
    {
        // Keyed by name, so the lines come out sorted by name rather than by member, and two lines
        // of the same name would fall into one. The cast relies on the chart holding line series
        // only.
        followed();
        QMap<QString, QList<QPointF>> out;
        for (QAbstractSeries* s : win->chart()->series())
            out[s->name()] = static_cast<QLineSeries*>(s)->points();
        return out;
    }
};

TEST_F(HistoryTest, TwoSpinsFromStartOnTheAmericanWheel)
{
    HistoryWindow* win = open();
    ASSERT_TRUE(win);
    EXPECT_EQ(board(win), QStringList{});
    // These numbers come from the fixed sequence the table starts with. 26 is its sixth draw, the
    // last of the known draws listed in the test of seeding from the clock, because a spin ends on
    // its sixth tick.
    EXPECT_EQ(spin(), "26");
    EXPECT_EQ(spin(), "19");
    EXPECT_EQ(board(win), (QStringList{"19", "26"}));
    EXPECT_EQ(win->boardChips()[0]->mark(), QStringLiteral("米"));
    EXPECT_EQ(win->boardChips()[0]->fill(), QColor(255, 0, 0));
    EXPECT_EQ(win->boardChips()[1]->fill(), QColor(0, 0, 0));
    // Black on the left, red on the right of the board.
    EXPECT_GT(win->boardChips()[0]->x(), win->boardChips()[1]->x());
    EXPECT_EQ(stat(win, "historySpins"), "2");
    EXPECT_EQ(stat(win, "historyCount1"), "1");  // red
    // One red result out of two spins.
    EXPECT_EQ(stat(win, "historyShare1"), "50.0%");
    EXPECT_EQ(stat(win, "historyCount2"), "1");  // black
    EXPECT_EQ(stat(win, "historyCount3"), "0");  // zero
    EXPECT_EQ(stat(win, "historyShare3"), "0.0%");
    EXPECT_EQ(win->boardChips()[0]->accessibleName(), QStringLiteral("最新の結果 19 赤 アメリカ式"));
    EXPECT_EQ(win->boardChips()[1]->accessibleName(), QStringLiteral("1回前の結果 26 黒 アメリカ式"));
    EXPECT_EQ(win->findChild<QLabel*>(QStringLiteral("historyCount1"))->accessibleName(),
              QStringLiteral("レッド 1回 50.0%"));
}

TEST_F(HistoryTest, CutShortSpinsAndTypedNumbersAreNoResults)
{
    HistoryWindow* win = open();
    ASSERT_TRUE(win);
    // A start during a spin cuts it short; the spin it starts counts once.
    click(ui->btnStart);
    // Three ticks leave the spin unfinished. The helper called next presses start again, and only
    // the spin begun by that press may reach the board.
    for (int i = 0; i < 3; ++i)
        form->Timer2Timer();
    const QString result = spin();
    EXPECT_EQ(board(win), QStringList{result});
    // Typed after the end, and typed between the fifth and sixth tick,
    // which ends the spin on the typed text.
    typeInto(ui->REdit1, QStringLiteral("17"));
    click(ui->btnStart);
    for (int i = 0; i < 5; ++i)
        form->Timer2Timer();
    typeInto(ui->REdit1, QStringLiteral("23"));
    // No sixth tick was sent: typing alone has stopped the timer. The 23 in the display was not
    // drawn, so it must not be recorded.
    EXPECT_FALSE(ui->Timer2->isActive());
    EXPECT_EQ(board(win), QStringList{result});
    // Three starts were made, and only the second ran to its end.
    EXPECT_EQ(ui->History->record().tally().spins, 1);
}

TEST_F(HistoryTest, BoardShowsTheNewestTwentyOfTwentyFiveSpins)
{
    // Recorded while the window is closed, shown when it opens.
    QStringList results;
    // Prepending keeps the list newest first, the order in which the board is read.
    for (int i = 0; i < 25; ++i)
        results.prepend(spin());
    pick(ui->ComboBox1, 1);
    const QString european = spin();
    results.prepend(european);
    HistoryWindow* win = open();
    ASSERT_TRUE(win);
    // There are 26 results by now. The board should hold the European one followed by the nineteen
    // latest American ones, while the spin count below still covers them all.
    EXPECT_EQ(board(win), results.mid(0, 20));
    EXPECT_EQ(win->boardChips()[0]->mark(), QStringLiteral("欧"));
    EXPECT_EQ(win->boardChips()[1]->mark(), QStringLiteral("米"));
    EXPECT_EQ(stat(win, "historySpins"), "26");
    // While open, each spin shows at once.
    const QString next = spin();
    EXPECT_EQ(board(win).front(), next);
    EXPECT_EQ(stat(win, "historySpins"), "27");
}

TEST_F(HistoryTest, ChartHoldsTheBankrollsOfEachSettlementAndRestartsWithANewGame)
{
    loadMembers({QStringLiteral("太郎"), QStringLiteral("花子")});
    click(ui->btnMember);  // answers Yes: the files load again
    pick(ui->CmbNin, 1);   // two members
    click(ui->Button2);
    ASSERT_TRUE(ui->REditM[1]->isVisible());
    HistoryWindow* win = open();
    ASSERT_TRUE(win);

    pickMember(0);
    // Five chips on the single number 17 win 35 to 1 when it is paid, 175 in all, which takes the
    // first member from 1000 to 1175.
    chips("S1_17", 5);
    typeInto(ui->REdit1, QStringLiteral("12"));
    click(ui->Button3);
    payAt(QStringLiteral("17"));
    const QStringList first = bankrolls();
    pickMember(1);
    // Four chips on black win even money when 20 comes, which is the +4 expected for the second
    // member further down.
    chips("S18_B", 4);
    typeInto(ui->REdit1, QStringLiteral("12"));
    click(ui->Button3);
    payAt(QStringLiteral("20"));
    const QStringList second = bankrolls();

    const auto lines = chartLines(win);
    ASSERT_EQ(lines.size(), 2);
    for (int m = 0; m < 2; ++m) {
        const QList<QPointF> pts = lines[m == 0 ? QStringLiteral("太郎") : QStringLiteral("花子")];
        // Both lines get a point for each settlement, whichever member was picked at the time: the
        // start at 0, then the bankrolls read after each payment.
        EXPECT_EQ(pts, (QList<QPointF>{{0, 1000}, {1, first[m].toDouble()}, {2, second[m].toDouble()}})) << m;
    }
    EXPECT_EQ(first[0], "1175");

    // A point tells its settlement and bankroll.
    auto* taro = static_cast<QLineSeries*>(win->chart()->series().front());
    ASSERT_EQ(taro->name(), QStringLiteral("太郎"));
    // Emitting the signal stands in for the mouse. The positions are deliberately off the points:
    // 0.9 belongs to settlement 1 and 0.2 to the start, and the text must give the bankroll of the
    // point, 1175, not the 1150 under the cursor.
    emit taro->hovered(QPointF(0.9, 1150), true);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("太郎\n1回目の精算: 1175"));
    emit taro->hovered(QPointF(0.2, 1100), true);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("太郎\n開始: 1000"));
    emit taro->hovered(QPointF(0.2, 1100), false);

    // What the last settlement did, member by member.
    auto* gain1 = win->findChild<QLabel*>(QStringLiteral("historyGain1"));
    auto* gain2 = win->findChild<QLabel*>(QStringLiteral("historyGain2"));
    ASSERT_TRUE(gain1 && gain2);
    // Compared with the difference between the two readings, so the label has to show the last
    // settlement alone and not the gain since the start of the game.
    EXPECT_EQ(gain1->text(), HistoryWindow::gainText(second[0].toLongLong() - first[0].toLongLong()));
    EXPECT_EQ(gain2->text(), QStringLiteral("+4"));
    EXPECT_EQ(gain2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(gain2->accessibleName(), QStringLiteral("花子 +4"));
    auto* result = win->findChild<history::PocketChip*>(QStringLiteral("historySettlementResult"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pocket(), "20");

    menu("N3");  // New Game
    const auto restarted = chartLines(win);
    EXPECT_EQ(restarted.size(), 2);
    // Both lines remain, each cut back to its starting point, and the window is back to saying
    // that there is no settlement.
    for (const QList<QPointF>& pts : restarted)
        EXPECT_EQ(pts, (QList<QPointF>{{0, 1000}}));
    EXPECT_TRUE(win->findChild<QLabel*>(QStringLiteral("historyNoSettlement")));
}

TEST_F(HistoryTest, UnnamedMembersAreNumberedAndLosesShowInRed)
{
    HistoryWindow* win = open();
    ASSERT_TRUE(win);
    chips("S1_17", 5);
    typeInto(ui->REdit1, QStringLiteral("12"));
    click(ui->Button3);
    payAt(QStringLiteral("18"));
    // Comparing all the keys also shows that there is just one line. The name is made up from the
    // member's number, counted from 1.
    EXPECT_EQ(chartLines(win).keys(), QList<QString>{QStringLiteral("メンバー1")});
    auto* gain = win->findChild<QLabel*>(QStringLiteral("historyGain1"));
    ASSERT_TRUE(gain);
    // 18 pays nothing on the number 17, so the five chips are lost.
    EXPECT_EQ(gain->text(), QStringLiteral("−5"));
    EXPECT_EQ(gain->palette().color(QPalette::WindowText), QColor(200, 0, 0));
}

TEST_F(HistoryTest, OneWindowOwnedByTheTableHiddenWhenClosed)
{
    // The window is not made until it is first asked for.
    EXPECT_FALSE(ui->History->window());
    HistoryWindow* win = open();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->objectName(), QStringLiteral("frmHistory"));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("履歴"));
    EXPECT_EQ(win->parentWidget(), form.get());
    EXPECT_TRUE(win->isWindow());
    EXPECT_EQ(win->windowType(), Qt::Tool);
    EXPECT_FALSE(win->isModal());
    EXPECT_EQ(win->size(), win->sizeHint());
    // Would turn null if closing deleted the window, while the raw pointer used below would then
    // dangle.
    QPointer<HistoryWindow> kept(win);
    win->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(win->isVisible());
    // The table goes on while it is open.
    click(ui->btnStart);
    EXPECT_TRUE(ui->Timer2->isActive());
    open();
    // Opening again must bring back the same object, and the count at the end shows that no second
    // one was left behind among the table's children.
    EXPECT_EQ(ui->History->window(), win);
    EXPECT_TRUE(win->isVisible());
    QTest::keyClick(win, Qt::Key_Escape);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(form->findChildren<HistoryWindow*>().size(), 1);
}

TEST_F(HistoryTest, MenuItemsAndActions)
{
    // Inside this test the name hides the namespace game.
    QStringList game;
    for (QAction* a : form->menuBar()->actions().front()->menu()->actions())
        game << a->text();
    EXPECT_TRUE(game.contains(QStringLiteral("履歴")));
    EXPECT_TRUE(game.contains(QStringLiteral("乱数を時刻で初期化")));
    EXPECT_TRUE(game.contains(QStringLiteral("前回の続きから")));
    EXPECT_TRUE(game.contains(QStringLiteral("カジノ式の進行")));
    EXPECT_EQ(ui->Act_History->objectName(), QStringLiteral("Act_History"));
    EXPECT_EQ(ui->Act_History->property("category").toString(), QStringLiteral("基本動作"));
    EXPECT_EQ(ui->Act_Randomize->objectName(), QStringLiteral("Act_Randomize"));
    EXPECT_EQ(ui->Act_Randomize->property("category").toString(), QStringLiteral("回転"));
}

TEST_F(HistoryTest, SeedingFromTheClockLeavesTheSequenceOfEveryRun)
{
    // The draws of a table that has not been seeded from the clock. The seeded run below must
    // differ from them.
    const QStringList known = {"1", "2", "33", "8", "11", "26"};
    // Starts a spin and notes the number shown after each of its six ticks, the last of which ends
    // the spin. A second call therefore begins afresh and does not cut a spin short.
    auto sixDraws = [this] {
        QStringList shown;
        click(ui->btnStart);
        for (int i = 0; i < 6; ++i) {
            form->Timer2Timer();
            shown << ui->REdit1->text();
        }
        return shown;
    };
    // The clock is held at one reading, so both seedings below see the same time.
    setClock([] { return std::uint64_t{1797465600000}; });
    ui->Act_Randomize->trigger();
    // Read before any draw, because drawing moves the state on.
    const std::uint32_t seeded = draw().state();
    const QStringList first = sixDraws();
    EXPECT_NE(first, known);

    // The same reading gives the same draws: the clock alone decides.
    ui->Act_Randomize->trigger();
    // Six draws have been made since the first seeding, so an equal state shows that seeding
    // replaces the old state and does not mix it in.
    EXPECT_EQ(draw().state(), seeded);
    EXPECT_EQ(sixDraws(), first);
}

} // namespace
