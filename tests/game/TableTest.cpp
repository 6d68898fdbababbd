// The game played with no window and no event loop: every step called as
// a click, a tick or a keystroke would call it.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <vector>

#include "game/Speeds.h"
#include "game/Table.h"
#include "rules/Catalogue.h"
#include "rules/Decimal.h"
#include "rules/Settlement.h"
#include "table_support.h"

namespace {

using game::Table;
using rules::Wheel;
using table_support::bankrolls;
using table_support::chips;
using table_support::spotOf;

// Ticks until the timer would stop, as many as the spin takes.
QStringList playSpin(Table& t)
{
    QStringList shown;
    t.start();
    for (int i = 0; i < 100 && t.spinning(); ++i) {
        t.tick();
        shown << t.shown();
    }
    EXPECT_FALSE(t.spinning());
    return shown;
}

TEST(Game, StartsAsTheWindowOpens)
{
    Table t;
    EXPECT_EQ(t.wheel(), Wheel::American);
    EXPECT_EQ(t.shown(), "0");
    EXPECT_EQ(t.ticks(), 0);
    EXPECT_FALSE(t.spinning());
    EXPECT_EQ(t.currentMember(), 0);
    EXPECT_EQ(t.memberCount(), 1);
    EXPECT_EQ(bankrolls(t), QStringList(5, QStringLiteral("1000")));
    EXPECT_FALSE(t.sampleMember());
    EXPECT_FALSE(t.selectedSpot());
    EXPECT_FALSE(t.chosenCount());
    for (int cell = 0; cell < game::kCells; ++cell)
        EXPECT_FALSE(t.lit(cell)) << cell;
}

// Two members, each confirms in turn; the display shows 17 when settling.
TEST(Game, WorkedExampleWithTwoMembers)
{
    Table t;
    t.applyMemberCount(QStringLiteral("2"));
    t.loadNames({QStringLiteral("山田"), QStringLiteral("佐藤")});
    t.changeMember(0);
    chips(t, "S1_17", 5);
    chips(t, "S18_R", 2);
    chips(t, "S12_F", 3);
    t.typeShown(QStringLiteral("12"));
    t.confirm();
    t.changeMember(1);
    chips(t, "S2_17U", 4);
    chips(t, "S18_B", 6);
    t.confirm();
    EXPECT_EQ(t.book().stake(0), 10);
    EXPECT_EQ(t.book().stake(1), 10);

    QSignalSpy settled(&t, &Table::settled);
    t.typeShown(QStringLiteral("17"));
    t.settle();
    EXPECT_EQ(bankrolls(t), (QStringList{"1170", "1074", "1000", "1000", "1000"}));
    ASSERT_EQ(settled.count(), 1);
    const auto seats = settled.at(0).at(1).value<game::Seats>();
    ASSERT_EQ(seats.size(), 2);
    EXPECT_EQ(seats[0], (game::Seat{0, QStringLiteral("山田"), 1000, 1170}));
    EXPECT_EQ(seats[1], (game::Seat{1, QStringLiteral("佐藤"), 1000, 1074}));
    // The book keeps its rows; the stakes and the layout are cleared.
    EXPECT_EQ(t.book().entry(0, spotOf("S1_17")), 5);
    EXPECT_EQ(t.book().stake(0), 0);
    EXPECT_EQ(t.chips(spotOf("S18_B")), game::Chips{});
}

// The draw starts at the same state every run: the first spins end on the
// same pockets, the ticks before them included.
TEST(Game, FirstSpinsGoldenResults)
{
    struct Case {
        Wheel wheel;
        QStringList firstSpin;
        QStringList results;
    };
    const Case cases[] = {
        {Wheel::American, {"1", "2", "33", "8", "11", "26"}, {"26", "19", "14"}},
        {Wheel::European, {"1", "2", "32", "8", "11", "25"}, {"25", "18", "14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel == Wheel::American ? "American" : "European");
        Table t;
        t.switchWheel(c.wheel);
        QSignalSpy ended(&t, &Table::spinEnded);
        EXPECT_EQ(playSpin(t), c.firstSpin);
        QStringList results{t.shown()};
        for (int i = 1; i < c.results.size(); ++i) {
            playSpin(t);
            results << t.shown();
        }
        EXPECT_EQ(results, c.results);
        ASSERT_EQ(ended.count(), c.results.size());
        EXPECT_EQ(ended.at(0).at(0).toString(), c.results.front());
        const int cell = rules::pocketOf(c.results.back().toStdString());
        EXPECT_TRUE(t.lit(cell));
    }
}

// The forecast a wheel animation starts from is the spin the ticks play.
TEST(Game, ForecastIsTheSpinTheTicksPlay)
{
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        Table t;
        t.switchWheel(wheel);
        for (int spin = 0; spin < 40; ++spin) {
            t.start();
            const auto f = t.forecast();
            ASSERT_TRUE(f);
            int ticks = 0;
            while (t.spinning()) {
                t.tick();
                ++ticks;
            }
            EXPECT_EQ(f->result, t.shown());
            EXPECT_EQ(f->ticks, ticks);
        }
    }
    Table typed;
    typed.switchWheel(std::nullopt);
    EXPECT_FALSE(typed.forecast());
}

TEST(Game, HalfStakeAfterAZeroShown)
{
    struct Case {
        const char* shown;
        std::int64_t stake;
    };
    const Case cases[] = {{"0", 3}, {"00", 3}, {"12", 7}, {"", 7}, {"０", 7}, {" 0", 7}, {"0\r\n", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Table t;
        t.typeShown(QString::fromUtf8(c.shown));
        chips(t, "S1_17", 5);
        chips(t, "S18_R", 2);
        t.confirm();
        EXPECT_EQ(t.book().stake(0), c.stake);
        // Confirming again works it out afresh: never halved twice.
        t.confirm();
        EXPECT_EQ(t.book().stake(0), c.stake);
    }
}

// Start confirms while the display still shows the last result: after a
// spin that ended on 0 the next spin's stakes are halved.
TEST(Game, StartConfirmsOnThePreviousResult)
{
    Table t;  // the display shows "0" at start
    chips(t, "S1_17", 7);
    t.start();
    EXPECT_EQ(t.book().stake(0), 3);
    EXPECT_EQ(t.shown(), "");
}

// A member change between confirm and settle zeroes the stakes: the
// settlement pays the winnings and takes no stake.
TEST(Game, MemberChangeBetweenConfirmAndSettle)
{
    Table t;
    t.applyMemberCount(QStringLiteral("2"));
    t.loadNames({QStringLiteral("a"), QStringLiteral("b")});
    t.changeMember(0);
    chips(t, "S1_17", 5);
    t.confirm();
    t.changeMember(1);
    chips(t, "S1_20", 3);  // unconfirmed: the change below discards it
    t.changeMember(0);
    EXPECT_EQ(t.chips(spotOf("S1_20")), game::Chips{});
    EXPECT_EQ(t.book().stake(0), 0);
    t.typeShown(QStringLiteral("17"));
    t.settle();
    EXPECT_EQ(bankrolls(t), (QStringList{"1180", "1000", "1000", "1000", "1000"}));
}

// The end check runs on every change of the shown text: typing between
// the fifth and the sixth tick ends the spin at once, with the typed text
// as its result, and no drawn result is reported.
TEST(Game, EndCheckAgainstATypedResult)
{
    Table t;
    QSignalSpy ended(&t, &Table::spinEnded);
    t.start();
    for (int i = 0; i < game::kAnimatedTicks; ++i)
        t.tick();
    ASSERT_TRUE(t.spinning());
    t.typeShown(QStringLiteral("7"));
    EXPECT_FALSE(t.spinning());
    EXPECT_EQ(t.shown(), "7");
    EXPECT_TRUE(t.lit(6));
    EXPECT_EQ(t.flash(), game::Flash::Idle);
    EXPECT_EQ(t.wheelFrame(), 0);
    EXPECT_EQ(ended.count(), 0);

    // Typing earlier in the spin only lights: the spin goes on.
    Table u;
    u.start();
    u.tick();
    u.typeShown(QStringLiteral("9"));
    EXPECT_TRUE(u.spinning());
    EXPECT_TRUE(u.lit(8));
}

// A typed wheel selector shows as European but draws nothing: every tick
// shows "0", lights no zero cell, and the spin never ends by itself.
TEST(Game, TypedWheelSelectorShowsZeroWithoutDrawing)
{
    Table t;
    t.switchWheel(std::nullopt);
    EXPECT_FALSE(t.cellShown(rules::kSpotA0));
    EXPECT_TRUE(t.cellShown(rules::kSpotE0));
    const std::uint32_t state = t.draw().state();
    t.start();
    for (int i = 0; i < 20; ++i)
        t.tick();
    EXPECT_EQ(t.shown(), "0");
    EXPECT_TRUE(t.spinning());
    EXPECT_EQ(t.draw().state(), state);
    for (int cell : {rules::kSpotA0, rules::kSpotA00, rules::kSpotE0})
        EXPECT_FALSE(t.lit(cell));
}

// "00" lights on any wheel but is restored on the American wheel only;
// "0" is the zero cell of the wheel in force.
TEST(Game, ZeroCellsLightAndRestoreByWheel)
{
    Table t;
    t.switchWheel(Wheel::European);
    t.typeShown(QStringLiteral("00"));
    EXPECT_TRUE(t.lit(rules::kSpotA00));
    t.restore();
    EXPECT_TRUE(t.lit(rules::kSpotA00));
    t.typeShown(QStringLiteral("0"));
    EXPECT_TRUE(t.lit(rules::kSpotE0));
    EXPECT_FALSE(t.lit(rules::kSpotA0));
    t.restore();
    EXPECT_FALSE(t.lit(rules::kSpotE0));
}

TEST(Game, ChipsPopupAndSelection)
{
    Table t;
    const int s = spotOf("S2_05");
    t.addChip(s);
    t.addChip(s);
    EXPECT_EQ(t.chips(s), (game::Chips{2, true}));
    // No count chosen: a release selects and puts nothing.
    t.releaseOverCounter(s);
    EXPECT_EQ(t.selectedSpot(), s);
    EXPECT_EQ(t.chips(s).count, 2);
    t.pickCount(7);
    EXPECT_EQ(t.chips(s).count, 7);
    // A click on the spot adds one; a release over its counter puts the count.
    t.addChip(s);
    EXPECT_EQ(t.chips(s).count, 8);
    t.releaseOverCounter(s);
    EXPECT_EQ(t.chips(s).count, 7);
    // The zero counters hide on a switch and keep their counts.
    t.addChip(rules::kSpotA0);
    t.switchWheel(Wheel::European);
    EXPECT_EQ(t.chips(rules::kSpotA0), (game::Chips{1, false}));
    t.switchWheel(Wheel::American);
    t.addChip(rules::kSpotA0);
    EXPECT_EQ(t.chips(rules::kSpotA0), (game::Chips{2, true}));
}

TEST(Game, NewGameClearsBookChipsAndBankrolls)
{
    Table t;
    chips(t, "S1_17", 5);
    t.confirm();
    t.typeBankroll(0, QStringLiteral("12"));
    t.typeBankroll(3, QStringLiteral("abc"));
    QSignalSpy begun(&t, &Table::gameBegun);
    t.newGame();
    EXPECT_EQ(bankrolls(t), QStringList(5, QStringLiteral("1000")));
    EXPECT_EQ(t.book().row(0), rules::BetBook::Row{});
    EXPECT_EQ(t.book().stake(0), 0);
    EXPECT_EQ(t.chips(spotOf("S1_17")), game::Chips{});
    ASSERT_EQ(begun.count(), 1);
    EXPECT_EQ(begun.at(0).at(0).value<game::Seats>().size(), 1);
}

// A bankroll that does not parse stops the settlement before it changes
// anything; the error names the text.
TEST(Game, SettlementStopsOnABankrollThatIsNoNumber)
{
    Table t;
    chips(t, "S1_17", 5);
    t.confirm();
    t.typeBankroll(2, QStringLiteral("12a"));
    t.typeShown(QStringLiteral("17"));
    const game::Result r = t.settle();
    ASSERT_TRUE(r.fault) << "settled on a bankroll that is no number";
    EXPECT_EQ(r.fault->kind, game::Fault::Kind::NotWholeNumber);
    EXPECT_EQ(r.fault->text, "12a");
    EXPECT_EQ(bankrolls(t), (QStringList{"1000", "1000", "12a", "1000", "1000"}));
    EXPECT_EQ(t.chips(spotOf("S1_17")).count, 5);
    EXPECT_TRUE(t.lit(16));
}

// Every step the player starts finishes once, with the steps it ran
// inside it; a step stopped by an error still finishes.
TEST(Game, EachStepFinishesOnce)
{
    Table t;
    QSignalSpy finished(&t, &Table::stepFinished);
    auto steps = [&finished] {
        std::vector<game::Step> out;
        for (const auto& args : finished)
            out.push_back(args.at(0).value<game::Step>());
        finished.clear();
        return out;
    };
    t.addChip(spotOf("S1_17"));
    t.start();
    t.tick();
    t.changeMember(0);
    t.newGame();
    EXPECT_EQ(steps(), (std::vector<game::Step>{game::Step::AddChip, game::Step::Start, game::Step::Tick,
                                                game::Step::ChangeMember, game::Step::NewGame}));
    t.typeBankroll(0, QStringLiteral("x"));
    steps();
    EXPECT_TRUE(t.settle().stopped());
    EXPECT_EQ(steps(), std::vector<game::Step>{game::Step::Settle});
}

// The member selector's entries are the loaded names; a seat's name is the
// loaded name for it as typed, and none (not the single-player entry, and
// no words of a view's) where nothing was loaded for it.
TEST(Game, MemberNames)
{
    Table t;
    EXPECT_EQ(t.memberName(0), QString());
    t.loadNames({QStringLiteral("山田"), QStringLiteral("  "), QString()});
    EXPECT_EQ(t.currentMember(), -1);
    EXPECT_EQ(t.memberName(0), "山田");
    EXPECT_EQ(t.memberName(1), "  ");
    EXPECT_EQ(t.memberName(2), QString());
    EXPECT_EQ(t.memberName(4), QString());
}

// The sample takes a member's colour only at a member change that picks
// one; an index past the members changes nothing but still clears the layout.
TEST(Game, MemberChangeColourAndOverview)
{
    Table t;
    chips(t, "S1_17", 4);
    t.confirm();
    EXPECT_FALSE(t.sampleMember());
    t.changeMember(0);
    EXPECT_EQ(t.sampleMember(), 0);
    EXPECT_EQ(t.overviewCount(spotOf("S1_17")), 4);
    EXPECT_TRUE(t.overviewShown(spotOf("S1_17")));
    EXPECT_FALSE(t.overviewShown(spotOf("S1_18")));
    chips(t, "S1_18", 1);
    t.changeMember(6);
    EXPECT_EQ(t.sampleMember(), 0);
    EXPECT_EQ(t.overviewCount(spotOf("S1_17")), 4);
    EXPECT_EQ(t.chips(spotOf("S1_18")), game::Chips{});
    t.confirm();  // no member: no row written
    EXPECT_EQ(t.book().entry(0, spotOf("S1_18")), 0);
}

TEST(Game, MemberCountByWholeText)
{
    Table t;
    for (const char* text : {" 3", "03", "6", "", "three"}) {
        t.applyMemberCount(QString::fromUtf8(text));
        EXPECT_EQ(t.memberCount(), 1) << text;
    }
    t.applyMemberCount(QStringLiteral("4"));
    EXPECT_EQ(t.memberCount(), 4);
}

TEST(Game, SeedFromAnInjectedClock)
{
    Table a, b;
    a.setClock([] { return std::uint64_t{1797465600000}; });
    b.setClock([] { return std::uint64_t{1797465600001}; });
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_NE(a.draw().state(), 0u);
    EXPECT_NE(a.draw().state(), b.draw().state());
}

} // namespace
