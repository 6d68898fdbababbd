// The casino flow played on the game with no window: the spin lock, the
// confirm at Start, one settlement per spin on the drawn pocket, the
// cleared book with rebet, undo and clear, and each member's own chips.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "game/Encoding.h"
#include "game/Table.h"
#include "rules/CallBets.h"
#include "rules/Catalogue.h"
#include "rules/Decimal.h"
#include "rules/Draw.h"
#include "rules/Settlement.h"
#include "support/Draws.h"
#include "table_support.h"

namespace {

using game::Round;
using game::Step;
using game::Table;
using rules::Wheel;
using table_support::bankrolls;
using table_support::chips;
using table_support::spotOf;

// Ticks the spin to its end check.
// Ticks the spin to its end; the fault, if a step stopped on one.
std::optional<game::Fault> finishSpin(Table& t)
{
    std::optional<game::Fault> fault;
    for (int i = 0; i < 100 && t.spinning(); ++i)
        if (const game::Result r = t.tick(); r.fault)
            fault = r.fault;
    EXPECT_FALSE(t.spinning());
    return fault;
}

// A draw whose next spin on the table's wheel ends on `pocket`.
rules::Draw drawEndingOn(const Table& t, const QString& pocket)
{
    const std::optional<rules::Draw> d = draws::endingOn(t.wheel(), pocket);
    if (!d)
        ADD_FAILURE() << "no draw ends on " << pocket.toStdString();
    return d.value_or(rules::Draw{});
}

// A table in casino flow with `members` shown and named, member 0 current,
// the clock fixed so that turning the flow on seeds the same draw each run.
struct Flow {
    explicit Flow(int members = 1)
    {
        t.setClock([] { return std::uint64_t{1797465600000}; });
        t.setCasinoFlow(true);
        t.applyMemberCount(QString::number(members));
        QStringList names;
        for (int k = 0; k < members; ++k)
            names << QStringLiteral("p%1").arg(k + 1);
        t.loadNames(names);
        t.changeMember(0);
    }
    Table t;
};

// Everything a refused step must leave as it was.
struct Fingerprint {
    QStringList bankrolls;
    QString shown;
    game::WheelChoice wheel;
    int member = 0;
    int memberCount = 0;
    std::optional<QStringList> names;
    std::vector<game::Chips> chips;
    std::vector<std::int32_t> rows;
    std::vector<std::int64_t> stakes;
    std::optional<int> selected, chosen;
    std::uint32_t draw = 0;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprint(const Table& t)
{
    Fingerprint f{bankrolls(t), t.shown(), t.wheel(), t.currentMember(), t.memberCount(), t.names()};
    for (int k = 0; k < rules::kMembers; ++k) {
        for (int s = 0; s < rules::kSpotCount; ++s) {
            f.chips.push_back(t.chipsOf(k, s));
            f.rows.push_back(t.book().entry(k, s));
        }
        f.stakes.push_back(t.book().stake(k));
    }
    f.selected = t.selectedSpot();
    f.chosen = t.chosenCount();
    f.draw = t.draw().state();
    return f;
}

// ---- the spin lock ----------------------------------------------------------------

struct LockCase {
    const char* name;
    Step step;
    std::function<void(Table&)> run;
    bool acceptedAfter = true;  // false: turned away after the spin as well
    std::function<void(Table&)> after = nullptr;  // what it needs to change something then
};

// Each step the player starts, turned away from Start to the end check
// (changing nothing), and taken again once the spin is settled.
TEST(CasinoFlow, EveryPlayerStepWaitsForTheSpin)
{
    const int s17 = spotOf("S1_17");
    const LockCase cases[] = {
        {"chip", Step::AddChip, [s17](Table& t) { t.addChip(s17); }},
        {"release over a counter", Step::SelectSpot, [s17](Table& t) { t.releaseOverCounter(s17); }},
        {"popup pick", Step::PickCount, [](Table& t) { t.pickCount(4); }},
        {"confirm", Step::Confirm, [](Table& t) { t.confirm(); }},
        {"settle", Step::Settle, [](Table& t) { t.settle(); }, false},
        {"start", Step::Start, [](Table& t) { t.start(); }},
        {"new game", Step::NewGame, [](Table& t) { t.newGame(); }},
        {"member change", Step::ChangeMember, [](Table& t) { t.changeMember(1); }},
        {"wheel switch", Step::SwitchWheel, [](Table& t) { t.switchWheel(Wheel::European); }},
        {"names loaded", Step::LoadNames, [](Table& t) { t.loadNames({QStringLiteral("x")}); }},
        {"member count", Step::ApplyMemberCount, [](Table& t) { t.applyMemberCount(QStringLiteral("3")); }},
        {"count loaded", Step::CountLoaded, [](Table& t) { t.countLoaded(QStringLiteral("4")); }},
        {"typed result", Step::TypeShown, [](Table& t) { t.typeShown(QStringLiteral("abc")); }},
        {"typed bankroll", Step::TypeBankroll, [](Table& t) { t.typeBankroll(0, QStringLiteral("5")); }},
        {"seed from the clock", Step::SeedFromClock, [](Table& t) { t.seedFromClock(); }},
        {"clear the book", Step::ClearBook, [](Table& t) { t.clearBook(); }, true, [](Table& t) { t.confirm(); }},
        {"reset the counters", Step::ResetChips, [](Table& t) { t.resetChips(); }},
        // Puts the last bets back on an empty layout only.
        {"rebet", Step::Rebet, [](Table& t) { t.rebet(); }, true, [](Table& t) { t.clearBets(); }},
        {"undo", Step::Undo, [](Table& t) { t.undo(); }},
        {"clear bets", Step::ClearBets, [](Table& t) { t.clearBets(); }},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f(2);
        Table& t = f.t;
        // A first spin leaves a bet to repeat; chips and a picked count make
        // every step above something to do.
        chips(t, "S1_17", 2);
        t.start();
        finishSpin(t);
        t.releaseOverCounter(spotOf("S18_R"));
        t.pickCount(3);
        chips(t, "S1_20", 1);

        t.start();
        ASSERT_TRUE(t.spinLocked());
        EXPECT_TRUE(t.refuses(c.step));
        QSignalSpy refused(&t, &Table::refused);
        QSignalSpy finished(&t, &Table::stepFinished);
        const Fingerprint before = fingerprint(t);
        c.run(t);
        EXPECT_EQ(fingerprint(t), before);
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).value<Step>(), c.step);
        // Still a step of its own for the observers.
        ASSERT_EQ(finished.count(), 1);
        EXPECT_TRUE(t.spinning());

        finishSpin(t);
        EXPECT_FALSE(t.spinLocked());
        chips(t, "S1_17", 1);  // something for undo and clear bets
        if (c.after)
            c.after(t);
        refused.clear();
        const Fingerprint after = fingerprint(t);
        c.run(t);
        if (c.acceptedAfter) {
            EXPECT_EQ(refused.count(), 0);
            EXPECT_NE(fingerprint(t), after);
        } else {
            EXPECT_EQ(refused.count(), 1);
            EXPECT_EQ(fingerprint(t), after);
        }
    }
}

// Off, the table runs every step as it always has; only the flow's own
// steps are turned away.
TEST(CasinoFlow, OffItTurnsAwayOnlyItsOwnSteps)
{
    Table t;
    chips(t, "S1_17", 2);
    t.start();
    EXPECT_FALSE(t.spinLocked());
    for (Step s : {Step::AddChip, Step::Settle, Step::Start, Step::NewGame, Step::ChangeMember, Step::TypeShown})
        EXPECT_FALSE(t.refuses(s)) << int(s);
    QSignalSpy refused(&t, &Table::refused);
    const Fingerprint before = fingerprint(t);
    t.rebet();
    t.undo();
    t.clearBets();
    EXPECT_EQ(fingerprint(t), before);
    EXPECT_EQ(refused.count(), 3);
}

// A spin on typed wheel text would never end: the flow does not start one.
TEST(CasinoFlow, NoSpinWithoutAWheelKind)
{
    Flow f;
    f.t.switchWheel(std::nullopt);
    EXPECT_TRUE(f.t.refuses(Step::Start));
    f.t.start();
    EXPECT_FALSE(f.t.spinning());
    f.t.switchWheel(Wheel::European);
    f.t.start();
    EXPECT_TRUE(f.t.spinning());
}

// ---- Start and the settlement --------------------------------------------------------

// Start books every shown member's chips as their own confirm would,
// whoever confirmed or not.
TEST(CasinoFlow, StartConfirmsEveryShownMembersChips)
{
    Flow f(3);
    Table& t = f.t;
    chips(t, "S1_17", 5);
    t.changeMember(1);
    chips(t, "S18_B", 4);
    t.confirm();
    chips(t, "S18_B", 1);  // after the confirm: still on the layout
    t.changeMember(2);
    chips(t, "S12_F", 2);
    t.changeMember(1);
    t.start();
    EXPECT_EQ(t.book().entry(0, spotOf("S1_17")), 5);
    EXPECT_EQ(t.book().entry(1, spotOf("S18_B")), 5);
    EXPECT_EQ(t.book().entry(2, spotOf("S12_F")), 2);
    EXPECT_EQ(t.book().stake(0), 5);
    EXPECT_EQ(t.book().stake(1), 5);
    EXPECT_EQ(t.book().stake(2), 2);
}

// The end check settles the drawn pocket once, for each shown member, at
// the catalogue's multipliers; the book is cleared and Settle pressed
// afterwards changes nothing.
TEST(CasinoFlow, OneSettlementPerSpinAtTheCataloguesPayouts)
{
    struct Bet {
        const char* code;
        int chips;
    };
    struct Case {
        Wheel wheel;
        const char* pocket;
        std::vector<Bet> first, second;
    };
    const Case cases[] = {
        {Wheel::American, "17", {{"S1_17", 5}, {"S18_R", 2}, {"S12_F", 3}}, {{"S2_17U", 4}, {"S18_B", 6}}},
        {Wheel::European, "2", {{"S2_02", 3}, {"S12_F", 1}}, {{"S18_E", 10}, {"S1_36", 1}}},
        {Wheel::American, "00", {{"S1_A00", 2}, {"S18_R", 4}}, {{"S2_03", 1}}},
        {Wheel::European, "0", {{"S1_E0", 1}, {"S18_U", 8}}, {{"S1_32", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pocket);
        Flow f(2);
        Table& t = f.t;
        t.switchWheel(c.wheel);
        t.setDraw(drawEndingOn(t, QString::fromLatin1(c.pocket)));
        std::array<std::int64_t, 2> expected{1000, 1000};
        for (int member = 0; member < 2; ++member) {
            t.changeMember(member);
            for (const Bet& b : member == 0 ? c.first : c.second) {
                chips(t, b.code, b.chips);
                expected[static_cast<std::size_t>(member)] +=
                    std::int64_t{b.chips} * (rules::multiplier(spotOf(b.code), c.pocket, c.wheel) - 1);
            }
        }
        QSignalSpy settled(&t, &Table::settled);
        QSignalSpy rounds(&t, &Table::roundSettled);
        t.start();
        finishSpin(t);
        ASSERT_EQ(t.shown(), QLatin1String(c.pocket));
        EXPECT_EQ(bankrolls(t), (QStringList{QString::number(expected[0]), QString::number(expected[1]), "1000",
                                             "1000", "1000"}));
        ASSERT_EQ(settled.count(), 1);
        ASSERT_EQ(rounds.count(), 1);
        ASSERT_TRUE(t.lastRound());
        EXPECT_EQ(t.lastRound()->pocket, QLatin1String(c.pocket));
        ASSERT_EQ(t.lastRound()->seats.size(), 2);
        EXPECT_EQ(t.lastRound()->seats[1].gain(), expected[1] - 1000);
        // Nothing repeats by itself.
        for (int k = 0; k < rules::kMembers; ++k) {
            EXPECT_EQ(t.book().row(k), rules::BetBook::Row{});
            EXPECT_EQ(t.book().stake(k), 0);
            for (int s = 0; s < rules::kSpotCount; ++s)
                ASSERT_EQ(t.chipsOf(k, s), game::Chips{});
        }
        // The pocket stays lit on the layout.
        const int pocket = rules::pocketOf(c.pocket);
        const int cell = pocket < rules::kPocketZero         ? pocket
                         : pocket == rules::kPocketDoubleZero ? rules::kSpotA00
                         : c.wheel == Wheel::American         ? rules::kSpotA0
                                                              : rules::kSpotE0;
        EXPECT_TRUE(t.lit(cell));

        // Settle again, a typed number, the same spot's chips: no money moves.
        t.settle();
        t.typeShown(QString::fromLatin1(c.pocket));
        t.settle();
        EXPECT_EQ(bankrolls(t)[0], QString::number(expected[0]));
        EXPECT_EQ(settled.count(), 1);
        // A spin with no chips moves no money either.
        t.start();
        finishSpin(t);
        EXPECT_EQ(bankrolls(t)[1], QString::number(expected[1]));
        EXPECT_EQ(settled.count(), 2);
    }
}

// Members beyond the member count have no box: they are neither booked nor
// settled, and their chips wait for them.
TEST(CasinoFlow, MembersWithoutABoxSitOut)
{
    Flow f(3);
    Table& t = f.t;
    t.changeMember(2);
    chips(t, "S18_R", 4);
    t.applyMemberCount(QStringLiteral("2"));
    t.typeBankroll(2, QStringLiteral("abc"));
    t.changeMember(0);
    chips(t, "S18_B", 1);
    t.start();
    EXPECT_EQ(t.book().entry(2, spotOf("S18_R")), 0);
    finishSpin(t);
    EXPECT_EQ(t.round(), Round::Betting);
    EXPECT_EQ(t.bankroll(2), "abc");
    EXPECT_EQ(t.chipsOf(2, spotOf("S18_R")).count, 4);
    EXPECT_EQ(t.lastRound()->seats.size(), 2);
}

// The flow's confirms halve the stakes after a spin that drew a zero, and
// never because of a number typed into the display.
TEST(CasinoFlow, HalfStakeFollowsTheDrawnPocketNotTypedText)
{
    Flow f;
    Table& t = f.t;
    t.typeShown(QStringLiteral("0"));
    chips(t, "S18_R", 7);
    t.confirm();
    EXPECT_EQ(t.book().stake(0), 7);
    t.setDraw(drawEndingOn(t, QStringLiteral("0")));
    t.start();
    EXPECT_EQ(t.book().stake(0), 7);
    finishSpin(t);
    EXPECT_EQ(t.bankroll(0), "993");
    ASSERT_EQ(t.drawn(), "0");
    t.typeShown(QStringLiteral("5"));
    chips(t, "S18_R", 7);
    t.start();
    EXPECT_EQ(t.book().stake(0), 3);
}

// A bankroll that is no number stops the settlement at the end check; the
// spin stays due it until the bankroll is put right and Settle pressed,
// and then it is paid once.
TEST(CasinoFlow, ASettlementStoppedByABadBankrollWaitsForSettle)
{
    Flow f(2);
    Table& t = f.t;
    t.setDraw(drawEndingOn(t, QStringLiteral("17")));
    chips(t, "S1_17", 2);
    t.typeBankroll(1, QStringLiteral("12a"));
    t.start();
    const std::optional<game::Fault> stopped = finishSpin(t);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->kind, game::Fault::Kind::NotWholeNumber);
    EXPECT_EQ(stopped->text, "12a");
    EXPECT_FALSE(t.spinning());
    EXPECT_EQ(t.round(), Round::Unsettled);
    EXPECT_TRUE(t.spinLocked());
    EXPECT_EQ(bankrolls(t)[0], "1000");
    for (Step s : {Step::Start, Step::AddChip, Step::ChangeMember, Step::TypeShown})
        EXPECT_TRUE(t.refuses(s)) << int(s);
    // Another draw or a typed result changes nothing of what is due.
    t.typeShown(QStringLiteral("5"));
    EXPECT_EQ(t.shown(), "17");

    EXPECT_TRUE(t.settle().stopped());
    t.typeBankroll(1, QStringLiteral("120"));
    QSignalSpy settled(&t, &Table::settled);
    t.settle();
    EXPECT_EQ(bankrolls(t), (QStringList{"1070", "120", "1000", "1000", "1000"}));
    EXPECT_EQ(t.round(), Round::Betting);
    t.settle();
    EXPECT_EQ(settled.count(), 1);
    EXPECT_EQ(bankrolls(t)[0], "1070");
}

// A new bankroll out of range is no settlement either; New Game is the
// other way on.
TEST(CasinoFlow, ABankrollOutOfRangeWaitsAndNewGameClearsIt)
{
    Flow f;
    Table& t = f.t;
    t.setDraw(drawEndingOn(t, QStringLiteral("17")));
    t.typeBankroll(0, QStringLiteral("2147483600"));
    chips(t, "S1_17", 10);
    t.start();
    const std::optional<game::Fault> stopped = finishSpin(t);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->kind, game::Fault::Kind::BankrollOutOfRange);
    EXPECT_EQ(stopped->member, 0);
    EXPECT_EQ(t.round(), Round::Unsettled);
    t.newGame();
    EXPECT_EQ(t.round(), Round::Betting);
    EXPECT_EQ(t.bankroll(0), "1000");
    EXPECT_EQ(t.book().row(0), rules::BetBook::Row{});
    EXPECT_FALSE(t.lastRound());
    EXPECT_TRUE(t.refuses(Step::Rebet));
}

// Turned off in the middle of a spin, the table is the described one at
// once: the spin goes on unlocked and ends with no settlement of its own.
TEST(CasinoFlow, TurnedOffMidSpin)
{
    Flow f;
    Table& t = f.t;
    chips(t, "S1_17", 2);
    QSignalSpy rounds(&t, &Table::roundChanged);
    t.start();
    t.tick();
    t.setCasinoFlow(false);
    EXPECT_FALSE(t.spinLocked());
    EXPECT_EQ(rounds.count(), 2);
    chips(t, "S1_18", 1);
    QSignalSpy settled(&t, &Table::settled);
    finishSpin(t);
    EXPECT_EQ(settled.count(), 0);
    EXPECT_EQ(t.bankroll(0), "1000");
    EXPECT_EQ(t.book().entry(0, spotOf("S1_17")), 2);
}

// ---- rebet, undo, clear bets ------------------------------------------------------

TEST(CasinoFlow, RebetPutsEveryMembersLastRowBack)
{
    Flow f(2);
    Table& t = f.t;
    EXPECT_TRUE(t.refuses(Step::Rebet));  // nothing settled yet
    chips(t, "S1_17", 3);
    t.changeMember(1);
    chips(t, "S18_B", 2);
    chips(t, "S12_F", 1);
    t.start();
    finishSpin(t);
    EXPECT_EQ(t.chipsOf(1, spotOf("S18_B")), game::Chips{});

    // Member 1 has begun a new bet: it stays, and only member 0's empty
    // layout takes the last bets back.
    chips(t, "S1_05", 1);
    t.rebet();
    EXPECT_EQ(t.chips(spotOf("S18_B")), game::Chips{});
    EXPECT_EQ(t.chips(spotOf("S1_05")), (game::Chips{1, true}));
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")), (game::Chips{3, true}));
    // Pressed again, chips are down everywhere: nothing, and why.
    QSignalSpy refused(&t, &Table::refused);
    t.rebet();
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(1).value<game::Reason>(), game::Reason::ChipsDown);
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")).count, 3);
    // Member 1 clears theirs, and gets the last bets back.
    t.clearBets();
    t.rebet();
    EXPECT_EQ(t.chips(spotOf("S18_B")), (game::Chips{2, true}));
    EXPECT_EQ(t.chips(spotOf("S12_F")), (game::Chips{1, true}));
    t.changeMember(0);
    EXPECT_EQ(t.chips(spotOf("S1_17")), (game::Chips{3, true}));
    t.start();
    EXPECT_EQ(t.book().stake(0), 3);
    EXPECT_EQ(t.book().stake(1), 3);
}

// A spin in which a seat had no bet keeps that seat's last bets for
// 同じベット, and writes nothing into its spins.
TEST(CasinoFlow, ASpinSatOutKeepsTheLastBetsAndNoSpin)
{
    Flow f(2);
    Table& t = f.t;
    chips(t, "S1_17", 3);
    t.start();
    finishSpin(t);
    ASSERT_EQ(t.state().spins[0].size(), 1);
    EXPECT_EQ(t.state().spins[1].size(), 0);
    // An empty spin: nobody bet.
    t.start();
    finishSpin(t);
    EXPECT_EQ(t.state().settledSpins, 2);
    EXPECT_EQ(t.state().board.size(), 2);
    EXPECT_EQ(t.state().spins[0].size(), 1);
    EXPECT_EQ(t.state().tallies[0].spins, 1);
    t.rebet();
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")), (game::Chips{3, true}));
}

TEST(CasinoFlow, UndoTakesOffTheLastChipOfTheCurrentMember)
{
    Flow f(2);
    Table& t = f.t;
    EXPECT_TRUE(t.refuses(Step::Undo));
    chips(t, "S1_17", 2);
    t.releaseOverCounter(spotOf("S18_R"));  // nothing chosen: selects only
    t.pickCount(3);
    t.changeMember(1);
    chips(t, "S1_20", 1);
    t.undo();
    EXPECT_EQ(t.chips(spotOf("S1_20")), game::Chips{});
    EXPECT_TRUE(t.refuses(Step::Undo));
    t.changeMember(0);
    // Member 0's own chips, newest first: the three picked, then the two clicked.
    const std::pair<const char*, std::int64_t> steps[] = {
        {"S18_R", 2}, {"S18_R", 1}, {"S18_R", 0}, {"S1_17", 1}, {"S1_17", 0}};
    for (const auto& [code, left] : steps) {
        t.undo();
        EXPECT_EQ(t.chips(spotOf(code)), (game::Chips{left, left != 0})) << code << left;
    }
    QSignalSpy refused(&t, &Table::refused);
    t.undo();
    EXPECT_EQ(refused.count(), 1);
    // A smaller count picked takes its chips off the undo with it.
    chips(t, "S2_05", 4);
    t.releaseOverCounter(spotOf("S2_05"));
    t.pickCount(1);
    chips(t, "S1_01", 1);
    t.undo();
    t.undo();
    EXPECT_EQ(t.chips(spotOf("S1_01")).count, 0);
    EXPECT_EQ(t.chips(spotOf("S2_05")).count, 0);
}

TEST(CasinoFlow, ClearBetsTakesOffOnlyTheCurrentMembersChips)
{
    Flow f(2);
    Table& t = f.t;
    EXPECT_TRUE(t.refuses(Step::ClearBets));
    chips(t, "S1_17", 2);
    t.changeMember(1);
    chips(t, "S18_B", 5);
    chips(t, "S1_17", 1);
    t.clearBets();
    for (int s = 0; s < rules::kSpotCount; ++s)
        ASSERT_EQ(t.chips(s), game::Chips{});
    EXPECT_TRUE(t.refuses(Step::Undo));
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")).count, 2);
    t.start();
    EXPECT_EQ(t.book().stake(1), 0);
    EXPECT_EQ(t.book().stake(0), 2);
}

// ---- members -----------------------------------------------------------------------

TEST(CasinoFlow, EachMemberKeepsTheirChipsAcrossMemberChanges)
{
    Flow f(3);
    Table& t = f.t;
    chips(t, "S1_17", 2);
    t.changeMember(1);
    EXPECT_EQ(t.chips(spotOf("S1_17")), game::Chips{});
    chips(t, "S18_R", 1);
    t.changeMember(0);
    EXPECT_EQ(t.chips(spotOf("S1_17")), (game::Chips{2, true}));
    EXPECT_EQ(t.chips(spotOf("S18_R")), game::Chips{});
    // Loading names leaves no member current: the chips wait for theirs.
    t.loadNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(t.chips(spotOf("S1_17")), game::Chips{});
    chips(t, "S1_01", 1);  // nobody's: they go at the next change
    t.changeMember(1);
    EXPECT_EQ(t.chips(spotOf("S18_R")), (game::Chips{1, true}));
    EXPECT_EQ(t.chips(spotOf("S1_01")), game::Chips{});
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")).count, 2);
    // Turned off, the others' chips go as a member change takes them.
    t.setCasinoFlow(false);
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")), game::Chips{});
    EXPECT_EQ(t.chips(spotOf("S18_R")).count, 1);
}

TEST(CasinoFlow, ALoadedCountAppliesOnlyInTheFlow)
{
    Table t;
    t.countLoaded(QStringLiteral("3"));
    EXPECT_EQ(t.memberCount(), 1);
    t.setCasinoFlow(true);
    t.countLoaded(QStringLiteral("3"));
    EXPECT_EQ(t.memberCount(), 3);
    t.countLoaded(QStringLiteral("x"));
    EXPECT_EQ(t.memberCount(), 3);
}

TEST(CasinoFlow, BankrollsAtStartReadsTheShownBoxes)
{
    Flow f(2);
    EXPECT_TRUE(f.t.bankrollsAtStart());
    f.t.typeBankroll(3, QStringLiteral("5"));
    EXPECT_TRUE(f.t.bankrollsAtStart());
    f.t.typeBankroll(1, QStringLiteral("999"));
    EXPECT_FALSE(f.t.bankrollsAtStart());
}

// ---- the draw -------------------------------------------------------------------------

// Each start of the program turns the flow on from its kept choice, which
// seeds the draw from the clock: two starts meet different first spins,
// and a start at the same moment the same one.
TEST(CasinoFlow, TurningItOnSeedsTheDrawFromTheClock)
{
    auto firstResult = [](std::uint64_t now) {
        Table t;
        t.setClock([now] { return now; });
        QSignalSpy finished(&t, &Table::stepFinished);
        t.setCasinoFlow(true);
        EXPECT_EQ(finished.count(), 1);
        t.start();
        finishSpin(t);
        return t.shown();
    };
    QStringList firsts;
    for (std::uint64_t now = 1797465600000; firsts.size() < 8; now += 977)
        firsts << firstResult(now);
    firsts.removeDuplicates();
    EXPECT_GT(firsts.size(), 1);
    EXPECT_EQ(firstResult(1797465600000), firstResult(1797465600000));

    Table t;
    EXPECT_EQ(t.draw().state(), 0u);
    t.setCasinoFlow(true);
    EXPECT_NE(t.draw().state(), 0u);
}


// ---- house rules ----------------------------------------------------------------------

std::vector<game::Notice> noticesOf(Table& t, const std::function<void()>& run)
{
    std::vector<game::Notice> heard;
    const auto c = QObject::connect(&t, &Table::noticed, [&](const game::Notice& n) { heard.push_back(n); });
    run();
    QObject::disconnect(c);
    return heard;
}

std::size_t heldSlot(const char* code)
{
    const auto list = rules::evenMoneySpots();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), spotOf(code)) - list.begin());
}

// Start books every seat that keeps the limits and none of a seat that
// breaks one, telling each broken limit; that seat's chips stay to be put
// right, and the next spin plays them once they do.
TEST(CasinoFlow, StartTurnsAwayOnlyTheSeatThatBreaksALimit)
{
    Flow f(2);
    Table& t = f.t;
    // Chips placed before the rules are posted: the maximum turns away a
    // chip as it is placed, so only Start meets the bets these rules break.
    ASSERT_TRUE(t.setHouseRules({5, 0, 0, 0, rules::ZeroRule::Lose}));
    t.switchWheel(Wheel::European);
    chips(t, "S1_17", 1);   // 5 units: under the inside minimum of 10
    chips(t, "S18_R", 5);   // 25: the outside minimum
    chips(t, "S12_F", 21);  // 105: over the maximum of 100
    t.changeMember(1);
    chips(t, "S18_B", 20);  // 100: the maximum
    ASSERT_TRUE(t.setHouseRules({5, 10, 25, 100, rules::ZeroRule::Lose}));
    t.setDraw(drawEndingOn(t, QStringLiteral("2")));
    const auto heard = noticesOf(t, [&] { t.start(); });
    using N = game::Notice;
    EXPECT_EQ(heard, (std::vector<N>{{N::Kind::BetsRefused, 0, spotOf("S1_17"), N::Why::InsideMinimum, 10},
                                     {N::Kind::BetsRefused, 0, spotOf("S12_F"), N::Why::Maximum, 100}}));
    EXPECT_EQ(t.book().row(0), rules::BetBook::Row{});
    EXPECT_EQ(t.book().entry(1, spotOf("S18_B")), 20);
    finishSpin(t);
    // Member 1 won 20 chips of 5 on black; member 0 played nothing.
    EXPECT_EQ(bankrolls(t).mid(0, 2), (QStringList{"1000", "1100"}));
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_17")).count, 1);
    EXPECT_EQ(t.chipsOf(0, spotOf("S12_F")).count, 21);
    EXPECT_EQ(t.chipsOf(1, spotOf("S18_B")).count, 0);
}

// En prison and la partage through the flow's own spins, chips of 10: 0
// first, then a win, a loss or a second 0 for a bet held.
TEST(CasinoFlow, TheSingleZerosRuleOverTwoSpins)
{
    struct Case {
        rules::ZeroRule rule;
        const char* next;
        const char* afterZero;
        std::int64_t held;
        const char* afterNext;
    };
    using rules::ZeroRule;
    const Case cases[] = {
        {ZeroRule::Lose, "1", "960", 0, "960"},
        {ZeroRule::LaPartage, "1", "980", 0, "980"},
        {ZeroRule::EnPrison, "1", "960", 40, "1000"},
        {ZeroRule::EnPrison, "2", "960", 40, "960"},
        {ZeroRule::EnPrison, "0", "960", 40, "960"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        Flow f;
        Table& t = f.t;
        t.switchWheel(Wheel::European);
        ASSERT_TRUE(t.setHouseRules({10, 0, 0, 0, c.rule}));
        chips(t, "S18_R", 4);
        t.setDraw(drawEndingOn(t, QStringLiteral("0")));
        QSignalSpy held(&t, &Table::heldChanged);
        t.start();
        finishSpin(t);
        EXPECT_EQ(t.bankroll(0), QLatin1String(c.afterZero));
        EXPECT_EQ(t.heldBets(0)[heldSlot("S18_R")], c.held);
        EXPECT_EQ(held.count(), c.held ? 1 : 0);
        // The rules stay posted while a bet is held, and may not change mid-spin.
        t.setDraw(drawEndingOn(t, QLatin1String(c.next)));
        t.start();
        EXPECT_FALSE(t.setHouseRules({}));
        finishSpin(t);
        EXPECT_EQ(t.bankroll(0), QLatin1String(c.afterNext));
        EXPECT_EQ(t.heldBets(0), rules::HeldBets{});
    }
}

TEST(CasinoFlow, HouseRulesPlayNoPartOffTheFlow)
{
    Table t;
    ASSERT_TRUE(t.setHouseRules({100, 500, 500, 1000, rules::ZeroRule::LaPartage}));
    t.switchWheel(Wheel::European);
    t.changeMember(0);
    t.typeShown(QStringLiteral("12"));
    chips(t, "S1_17", 1);
    chips(t, "S18_R", 2);
    t.confirm();
    t.typeShown(QStringLiteral("17"));
    t.settle();
    EXPECT_EQ(t.bankroll(0), QLatin1String("1033"));
    EXPECT_EQ(t.refusal({0, game::cmd::Double{}}), game::Reason::FlowOff);
}

TEST(CasinoFlow, NewGameLetsHeldBetsGo)
{
    Flow f;
    Table& t = f.t;
    t.switchWheel(Wheel::European);
    t.setHouseRules({1, 0, 0, 0, rules::ZeroRule::EnPrison});
    chips(t, "S18_E", 6);
    t.setDraw(drawEndingOn(t, QStringLiteral("0")));
    t.start();
    finishSpin(t);
    ASSERT_EQ(t.heldBets(0)[heldSlot("S18_E")], 6);
    t.newGame();
    EXPECT_EQ(t.heldBets(0), rules::HeldBets{});
    EXPECT_EQ(t.houseRules().zeroRule, rules::ZeroRule::EnPrison);
}

// 倍にする doubles each of the seat's bets as far as the maximum and the
// bankroll let it, in book order, and tells each that falls short.
TEST(CasinoFlow, DoubleKeepsWithinTheLimitAndTheBankroll)
{
    using N = game::Notice;
    struct Bet {
        const char* code;
        int chips;
        std::int64_t after;
    };
    struct Case {
        const char* name;
        rules::HouseRules house;
        const char* bankroll;
        std::vector<Bet> bets;
        std::vector<N> told;
    };
    const Case cases[] = {
        {"all doubled", {5, 0, 0, 0, rules::ZeroRule::Lose}, "1000", {{"S1_17", 4, 8}, {"S18_R", 8, 16}}, {}},
        {"to the maximum",
         {5, 0, 0, 50, rules::ZeroRule::Lose},
         "1000",
         {{"S1_17", 4, 8}, {"S18_R", 8, 10}, {"S12_F", 10, 10}},
         {{N::Kind::NotDoubled, 0, spotOf("S12_F"), N::Why::Maximum, 50},
          {N::Kind::NotDoubled, 0, spotOf("S18_R"), N::Why::Maximum, 50}}},
        // 60 units on the table, 40 more fit a bankroll of 100: 30 and 10.
        {"to the bankroll",
         {10, 0, 0, 0, rules::ZeroRule::Lose},
         "100",
         {{"S1_17", 3, 6}, {"S18_R", 3, 4}},
         {{N::Kind::NotDoubled, 0, spotOf("S18_R"), N::Why::Bankroll, 100}}},
        {"exactly the bankroll", {10, 0, 0, 0, rules::ZeroRule::Lose}, "120", {{"S1_17", 6, 12}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        Table& t = f.t;
        ASSERT_TRUE(t.setHouseRules(c.house));
        t.typeBankroll(0, QLatin1String(c.bankroll));
        for (const Bet& b : c.bets)
            chips(t, b.code, b.chips);
        const auto heard = noticesOf(t, [&] { EXPECT_TRUE(t.doubleBets().done()); });
        EXPECT_EQ(heard, c.told);
        for (const Bet& b : c.bets)
            EXPECT_EQ(t.chips(spotOf(b.code)).count, b.after) << b.code;
    }
}

TEST(CasinoFlow, DoubleIsTheSeatsOwnAndUndoTakesItBackChipByChip)
{
    Flow f(2);
    Table& t = f.t;
    EXPECT_EQ(t.refusal({0, game::cmd::Double{}}), game::Reason::NothingToDouble);
    chips(t, "S1_05", 2);
    t.changeMember(1);
    chips(t, "S1_06", 3);
    // A phone's seat doubles its own chips, kept aside while another member is at the layout.
    ASSERT_TRUE(t.apply({0, game::cmd::Double{}}).done());
    EXPECT_EQ(t.chipsOf(0, spotOf("S1_05")).count, 4);
    EXPECT_EQ(t.chips(spotOf("S1_06")).count, 3);
    EXPECT_EQ(t.refusal({3, game::cmd::Double{}}), game::Reason::NotSeated);
    t.doubleBets();
    EXPECT_EQ(t.chips(spotOf("S1_06")).count, 6);
    t.undo();
    EXPECT_EQ(t.chips(spotOf("S1_06")).count, 5);
    // A bankroll that is no number stops it before any chip moves.
    t.typeBankroll(1, QStringLiteral("12a"));
    const game::Result r = t.doubleBets();
    EXPECT_TRUE(r.stopped());
    EXPECT_EQ(t.chips(spotOf("S1_06")).count, 5);
    t.typeBankroll(1, QStringLiteral("1000"));
    t.start();
    EXPECT_EQ(t.refusal({1, game::cmd::Double{}}), game::Reason::SpinUnderWay);
}

} // namespace

// ---- chips weighed where they land ---------------------------------------------------

namespace placing {

const QString kKey = QString(64, QLatin1Char('a'));

// A casino table of two seats: member 0 plays with the mouse, seat 1 is a
// phone's.
struct Room : Flow {
    Room()
        : Flow(1)
    {
        EXPECT_TRUE(t.seatPhone(1, kKey, QStringLiteral("Aiko")).done());
    }
    game::Result phone(const game::Act& act) { return t.play(1, act); }
};

} // namespace placing

// The maximum and the bankroll at their edge and one past, for the mouse
// and a phone alike; a command that would break one is turned away whole,
// with where and what.
TEST(CasinoFlow, ChipsAreWeighedWhereTheyLand)
{
    using game::Reason;
    namespace cmd = game::cmd;
    const int s17 = spotOf("S1_17"), red = spotOf("S18_R"), col = spotOf("S12_F");
    struct Case {
        const char* name;
        rules::HouseRules house;
        const char* bankroll;  // seat 1's, and member 0's
        std::function<void(placing::Room&)> before;
        std::function<game::Result(placing::Room&)> run;
        std::optional<Reason> why;  // none: taken
        int spot;
        std::int64_t limit;
    };
    const rules::HouseRules max50{5, 0, 0, 50, rules::ZeroRule::Lose};  // ten chips a spot
    // The first spot voisins du zéro lays two chips on.
    const int twice = [] {
        const auto chips = rules::sectorChips(rules::Sector::Voisins, Wheel::European);
        for (auto it = chips.begin(); it != chips.end(); ++it)
            if (std::find(chips.begin(), it, *it) != it)
                return *it;
        return -1;
    }();
    const Case cases[] = {
        {"mouse: the tenth chip", max50, "1000", [s17](auto& r) { chips(r.t, "S1_17", 9); },
         [s17](auto& r) { return r.t.addChip(s17); }, std::nullopt, -1, 0},
        {"mouse: the eleventh chip", max50, "1000", [](auto& r) { chips(r.t, "S1_17", 10); },
         [s17](auto& r) { return r.t.addChip(s17); }, Reason::OverMaximum, s17, 50},
        {"mouse: a popup pick past the maximum", max50, "1000",
         [s17](auto& r) { r.t.releaseOverCounter(s17); },
         [](auto& r) { return r.t.pickCount(10); }, std::nullopt, -1, 0},
        {"phone: ten at once", max50, "1000", nullptr,
         [s17](auto& r) { return r.phone(cmd::PlaceChips{s17, 10}); }, std::nullopt, -1, 0},
        {"phone: one past, after one", max50, "1000",
         [s17](auto& r) { r.phone(cmd::PlaceChips{s17, 1}); },
         [s17](auto& r) { return r.phone(cmd::PlaceChips{s17, 10}); }, Reason::OverMaximum, s17, 50},
        {"phone: the bankroll to the unit", max50, "100",
         [s17, red](auto& r) { r.phone(cmd::PlaceChips{s17, 10}); r.phone(cmd::PlaceChips{red, 9}); },
         [red](auto& r) { return r.phone(cmd::PlaceChips{red, 1}); }, std::nullopt, -1, 0},
        {"phone: one chip past the bankroll", max50, "100",
         [s17, red](auto& r) { r.phone(cmd::PlaceChips{s17, 10}); r.phone(cmd::PlaceChips{red, 10}); },
         [col](auto& r) { return r.phone(cmd::PlaceChips{col, 1}); }, Reason::OverBankroll, col, 100},
        {"mouse: one chip past the bankroll", rules::HouseRules{25, 0, 0, 0, rules::ZeroRule::Lose}, "100",
         [](auto& r) { chips(r.t, "S18_R", 4); },
         [col](auto& r) { return r.t.addChip(col); }, Reason::OverBankroll, col, 100},
        {"phone: a call whose repeated spot breaks the maximum", rules::HouseRules{5, 0, 0, 5, rules::ZeroRule::Lose},
         "1000", [](auto& r) { r.t.switchWheel(Wheel::European); },
         [](auto& r) { return r.phone(cmd::Call{{}, 0, rules::Sector::Voisins}); }, Reason::OverMaximum, twice, 5},
        {"phone: a call on the double-zero wheel", max50, "1000", nullptr,
         [](auto& r) { return r.phone(cmd::Call{QStringLiteral("17"), 2, std::nullopt}); }, Reason::SingleZeroOnly, -1,
         0},
        {"phone: 同じベット over a maximum posted since", rules::HouseRules{5, 0, 0, 50, rules::ZeroRule::Lose}, "1000",
         [s17](auto& r) {
             r.phone(cmd::PlaceChips{s17, 8});
             r.t.start();
             finishSpin(r.t);
             EXPECT_TRUE(r.t.setHouseRules({5, 0, 0, 25, rules::ZeroRule::Lose}));
         },
         [](auto& r) { return r.phone(cmd::Rebet{}); }, Reason::OverMaximum, s17, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placing::Room r;
        ASSERT_TRUE(r.t.setHouseRules(c.house));
        r.t.typeBankroll(0, QString::fromLatin1(c.bankroll));
        r.t.typeBankroll(1, QString::fromLatin1(c.bankroll));
        if (c.before)
            c.before(r);
        const game::State before = r.t.state();
        const game::Result result = c.run(r);
        if (!c.why) {
            EXPECT_FALSE(result.refusal) << int(result.refusal->reason);
            EXPECT_NE(r.t.state(), before);
            continue;
        }
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->reason, *c.why);
        EXPECT_EQ(result.refusal->spot, c.spot);
        EXPECT_EQ(result.refusal->limit, c.limit);
        EXPECT_EQ(game::differences(r.t.state(), before), QStringList());
    }
}

// No chip lands where no pocket of the wheel in force wins, on either
// wheel, from the mouse or a phone; every spot that can win takes one.
TEST(CasinoFlow, NoChipWhereTheWheelCannotPay)
{
    for (const Wheel wheel : {Wheel::American, Wheel::European}) {
        const auto pockets = rules::pockets(wheel);
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            SCOPED_TRACE(rules::spot(spot).code + (wheel == Wheel::American ? " american" : " european"));
            const bool pays = std::any_of(pockets.begin(), pockets.end(),
                                          [&](std::string_view p) { return rules::multiplier(spot, p, wheel) > 0; });
            placing::Room r;
            r.t.switchWheel(wheel);
            const game::Result mouse = r.t.addChip(spot);
            const game::Result phone = r.phone(game::cmd::PlaceChips{spot, 1});
            for (const game::Result& result : {mouse, phone}) {
                EXPECT_EQ(result.refusal.has_value(), !pays);
                if (result.refusal) {
                    EXPECT_EQ(result.refusal->reason, game::Reason::DeadSpot);
                    EXPECT_EQ(result.refusal->spot, spot);
                }
            }
        }
    }
}
