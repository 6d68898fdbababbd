/*
 * Turns confirmed chips into new bankrolls and checks the sums against amounts worked out by hand.
 * Bets supplies the chip counts that a BetBook confirms together with the display shown at that
 * moment, which fixes the stake. Then rules::settle reads the bankroll texts, takes the stake and
 * adds the payout for the drawn pocket. A payout factor includes the chip itself, so x36 on a
 * straight is 35 net. The helper settled is for runs that must succeed; the fault tests call
 * rules::settle directly, because they need the fault as well as the bankrolls.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "rules/Decimal.h"
#include "rules/Settlement.h"

namespace {

using rules::BetBook;
using rules::Bankrolls;
using rules::Wheel;

using Texts = std::array<std::string_view, rules::kMembers>;
const Texts kStart = {"1000", "1000", "1000", "1000", "1000"};

// The bankrolls after a settlement that must go through.
Bankrolls settled(const Texts& texts, std::string_view pocket, Wheel wheel, const BetBook& book)
{
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a fault the
    // bankrolls are all 0, so the caller's comparison fails too.
    const rules::Settlement s = rules::settle(texts, pocket, wheel, book);
    EXPECT_FALSE(s.fault);
    return s.after;
}

// Called by confirm with a spot index, which is turned into its code to look up the count. A code
// not in the map counts as 0 chips, so a mistyped code here is silently no bet.
struct Bets {
    std::map<std::string, std::int32_t> counts;
    std::int32_t operator()(int spot) const
    {
        auto it = counts.find(rules::spot(spot).code);
        return it == counts.end() ? 0 : it->second;
    }
};

// Two members with the chips of the worked example, confirmed with `display`.
BetBook exampleBook(std::string_view display)
{
    // Each member lays 10 chips (5 + 2 + 3 and 4 + 6), so the full stake is 10 for both and a
    // halved one is 5.
    BetBook book;
    book.confirm(0, Bets{{{"S1_17", 5}, {"S18_R", 2}, {"S12_F", 3}}}, display);
    book.confirm(1, Bets{{{"S2_17U", 4}, {"S18_B", 6}}}, display);
    return book;
}

TEST(Settlement, WorkedExample)
{
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        const BetBook book = exampleBook("12");
        // On 17 only the straight wins for member 0: 5 x 36 = 180, with red and the first dozen
        // lost. Member 1 has 4 x 18 + 6 x 2 = 84. Taking 10 from each gives 1170 and 1074.
        EXPECT_EQ(rules::payout(book, 0, "17", wheel), 180);
        EXPECT_EQ(rules::payout(book, 1, "17", wheel), 84);
        EXPECT_EQ(settled(kStart, "17", wheel, book), (Bankrolls{1170, 1074, 1000, 1000, 1000}));
    }
}

TEST(Settlement, WorkedExampleWithHalvedStakes)
{
    // The display at confirming halves the stake, not the payout: 1000 - 5 + 180 = 1175 and 1000 -
    // 5 + 84 = 1079.
    for (std::string_view shown : {"0", "00"}) {
        const BetBook book = exampleBook(shown);
        EXPECT_EQ(settled(kStart, "17", Wheel::American, book), (Bankrolls{1175, 1079, 1000, 1000, 1000}))
            << shown;
    }
}

TEST(Settlement, MembersOnTheSameSpotArePaidOnTheirOwnChips)
{
    BetBook book;
    // One chip nets 36 - 1 = 35 and ten net 360 - 10 = 350; members 1, 2 and 4 have no bets and
    // must stay at 1000.
    book.confirm(0, Bets{{{"S1_05", 1}}}, "7");
    book.confirm(3, Bets{{{"S1_05", 10}}}, "7");
    EXPECT_EQ(settled(kStart, "5", Wheel::European, book), (Bankrolls{1035, 1000, 1000, 1350, 1000}));
}

TEST(Settlement, ZeroPaysTheZeroCellOfTheWheelKind)
{
    BetBook book;
    book.confirm(0, Bets{{{"S1_A0", 1}, {"S1_E0", 1}}}, "7");
    // American: "S1_A0" x36 and "S1_E0" as a 0-00 split x18.
    EXPECT_EQ(settled(kStart, "0", Wheel::American, book)[0], 1000 + 36 + 18 - 2);
    // European: the chip on "S1_A0" is lost, "S1_E0" pays x36.
    EXPECT_EQ(settled(kStart, "0", Wheel::European, book)[0], 1000 + 36 - 2);
}

TEST(Settlement, PocketTwoOnTheTrioPaysByWheelKind)
{
    BetBook book;
    book.confirm(2, Bets{{{"S2_02", 10}}}, "7");
    // The same ten chips pay x12 on the American wheel and x18 on the European one, so the wheel
    // kind must reach the payout lookup.
    EXPECT_EQ(rules::payout(book, 2, "2", Wheel::American), 120);
    EXPECT_EQ(rules::payout(book, 2, "2", Wheel::European), 180);
}

TEST(Settlement, TextThatIsNoPocketPaysNothing)
{
    BetBook book;
    // A chip on every spot means that any text wrongly read as a pocket would pay something. The
    // whole stake of kSpotCount chips is still taken, and no fault is raised.
    auto everywhere = [](int) { return 1; };
    book.confirm(0, everywhere, "7");
    for (std::string_view display : {"", "05", " 5", "37", "０"}) {
        EXPECT_EQ(rules::payout(book, 0, display, Wheel::American), 0) << display;
        EXPECT_EQ(settled(kStart, display, Wheel::American, book)[0], 1000 - rules::kSpotCount) << display;
    }
}

TEST(Settlement, BankrollMayGoNegative)
{
    BetBook book;
    book.confirm(4, Bets{{{"S18_R", 1008}}}, "7");
    const Bankrolls after = settled(kStart, "2", Wheel::American, book);
    EXPECT_EQ(after, (Bankrolls{1000, 1000, 1000, 1000, -8}));
    EXPECT_EQ(std::to_string(after[4]), "-8");
}

TEST(Settlement, SettlingTwiceWithStakesResetPaysAgainAndTakesNothing)
{
    BetBook book = exampleBook("12");
    const Bankrolls first = settled(kStart, "17", Wheel::American, book);
    ASSERT_EQ(first, (Bankrolls{1170, 1074, 1000, 1000, 1000}));
    // Clears what is owed but keeps the chips, so the second run only adds: 1170 + 180 = 1350 and
    // 1074 + 84 = 1158.
    book.resetStakes();

    // Owns the characters that the views below point into, so it has to outlive the settle call;
    // views of temporary strings would dangle.
    const std::array<std::string, rules::kMembers> texts = {
        std::to_string(first[0]), std::to_string(first[1]), std::to_string(first[2]),
        std::to_string(first[3]), std::to_string(first[4])};
    const Texts views = {texts[0], texts[1], texts[2], texts[3], texts[4]};
    EXPECT_EQ(settled(views, "17", Wheel::American, book), (Bankrolls{1350, 1158, 1000, 1000, 1000}));
}

TEST(Settlement, TheFirstBankrollThatIsNoNumberStopsIt)
{
    const BetBook book = exampleBook("12");
    struct Case {
        Texts texts;
        std::string_view bad;
    };
    // The second row has two bad texts and reports the earlier one. In the last row member 0 would
    // pass the 32-bit maximum by 170, yet the fault is member 4's text, so the texts must be
    // checked before a range fault is reported.
    const Case cases[] = {
        {{"1000\r\n", "1000", "1000", "1000", "1000"}, "1000\r\n"},
        {{"1000", "1000", "x", "", "1000"}, "x"},
        {{"1000", "1000", "1000", "1000", "１０００"}, "１０００"},
        // A bad text wins over a bankroll that would leave the range.
        {{"2147483647", "1000", "1000", "1000", " 1"}, " 1"},
    };
    for (const Case& c : cases) {
        const rules::Settlement s = rules::settle(c.texts, "17", Wheel::American, book);
        ASSERT_TRUE(s.fault) << c.bad;
        EXPECT_EQ(s.fault->kind, rules::SettleFault::Kind::NotWholeNumber);
        EXPECT_EQ(s.fault->text, c.bad);
        EXPECT_EQ(s.after, Bankrolls{});
    }
}

TEST(Settlement, ABankrollLeavingTheRangeStopsItAndNamesTheMember)
{
    // A member of -1 marks a row that must go through. 2147483477 + 170 lands exactly on
    // 2147483647, and one more is a fault; -2147483647 - 1 is still the lowest 32-bit value. In
    // the last row both members leave the range and the first is named.
    struct Case {
        Texts texts;
        int member;
    };
    BetBook book = exampleBook("12");
    book.confirm(2, Bets{{{"S18_E", 1}}}, "12");
    // Member 0 wins 170 net on "17"; member 2 loses its one chip.
    const Case cases[] = {
        {{"2147483647", "1000", "1000", "1000", "1000"}, 0},
        {{"2147483477", "1000", "1000", "1000", "1000"}, -1},
        {{"2147483478", "1000", "1000", "1000", "1000"}, 0},
        {{"1000", "1000", "-2147483648", "1000", "1000"}, 2},
        {{"1000", "1000", "-2147483647", "1000", "1000"}, -1},
        {{"2147483647", "1000", "-2147483648", "1000", "1000"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.texts[0]) + " " + std::string(c.texts[2]));
        const rules::Settlement s = rules::settle(c.texts, "17", Wheel::American, book);
        if (c.member < 0) {
            EXPECT_FALSE(s.fault);
            continue;
        }
        ASSERT_TRUE(s.fault);
        EXPECT_EQ(s.fault->kind, rules::SettleFault::Kind::OutOfRange);
        EXPECT_EQ(s.fault->member, c.member);
        EXPECT_EQ(s.after, Bankrolls{});
    }
}

TEST(Settlement, FullRowsOfLargeCountsStayIn64Bits)
{
    BetBook book;
    auto most = [](int) { return std::numeric_limits<std::int32_t>::max(); };
    book.confirm(0, most, "1");
    // The 17 spots that win "17": a straight, four splits, a street, four
    // corners, two six-lines, a column and a dozen, three even-money spots.
    const std::int64_t wins = std::int64_t{std::numeric_limits<std::int32_t>::max()} *
                              (36 + 4 * 18 + 9 + 4 * 9 + 2 * 6 + 2 * 3 + 3 * 2);
    // The factors add up to 177, so the payout is 177 x 2147483647 = 380104605519, which a 32-bit
    // sum could not hold.
    EXPECT_EQ(rules::payout(book, 0, "17", Wheel::American), wins);
    const rules::Settlement s = rules::settle(kStart, "17", Wheel::American, book);
    ASSERT_TRUE(s.fault);
    EXPECT_EQ(s.fault->member, 0);
}

} // namespace

// Settling fewer members reads and writes only theirs: a text in the box of
// a member past them stops nothing.
TEST(Settlement, OnlyTheMembersGivenAreSettled)
{
    const BetBook book = exampleBook("12");
    const std::array<std::string_view, 2> two = {"1000", "1000"};
    const rules::Settlement s = rules::settle(two, "17", Wheel::American, book);
    ASSERT_FALSE(s.fault);
    // Members past the two given come back as 0, not as their old bankroll, so a 0 there says
    // nothing about what they own.
    EXPECT_EQ(s.after, (Bankrolls{1170, 1074, 0, 0, 0}));
    const Texts badThird = {"1000", "1000", "x", "1000", "1000"};
    // The same five texts pass when cut to two and fail when given whole, so it is the length of
    // the span that decides who is read.
    EXPECT_EQ(rules::settle(std::span(badThird).first(2), "17", Wheel::American, book).after,
              (Bankrolls{1170, 1074, 0, 0, 0}));
    EXPECT_TRUE(rules::settle(badThird, "17", Wheel::American, book).fault);
}
