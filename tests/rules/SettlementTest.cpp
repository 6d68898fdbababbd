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
    BetBook book;
    book.confirm(0, Bets{{{"S1_17", 5}, {"S18_R", 2}, {"S12_F", 3}}}, display);
    book.confirm(1, Bets{{{"S2_17U", 4}, {"S18_B", 6}}}, display);
    return book;
}

TEST(Settlement, WorkedExample)
{
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        const BetBook book = exampleBook("12");
        EXPECT_EQ(rules::payout(book, 0, "17", wheel), 180);
        EXPECT_EQ(rules::payout(book, 1, "17", wheel), 84);
        EXPECT_EQ(rules::settle(kStart, "17", wheel, book), (Bankrolls{1170, 1074, 1000, 1000, 1000}));
    }
}

TEST(Settlement, WorkedExampleWithHalvedStakes)
{
    for (std::string_view shown : {"0", "00"}) {
        const BetBook book = exampleBook(shown);
        EXPECT_EQ(rules::settle(kStart, "17", Wheel::American, book), (Bankrolls{1175, 1079, 1000, 1000, 1000}))
            << shown;
    }
}

TEST(Settlement, MembersOnTheSameSpotArePaidOnTheirOwnChips)
{
    BetBook book;
    book.confirm(0, Bets{{{"S1_05", 1}}}, "7");
    book.confirm(3, Bets{{{"S1_05", 10}}}, "7");
    EXPECT_EQ(rules::settle(kStart, "5", Wheel::European, book), (Bankrolls{1035, 1000, 1000, 1350, 1000}));
}

TEST(Settlement, ZeroPaysTheZeroCellOfTheWheelKind)
{
    BetBook book;
    book.confirm(0, Bets{{{"S1_A0", 1}, {"S1_E0", 1}}}, "7");
    // American: "S1_A0" x36 and "S1_E0" as a 0-00 split x18.
    EXPECT_EQ(rules::settle(kStart, "0", Wheel::American, book)[0], 1000 + 36 + 18 - 2);
    // European: the chip on "S1_A0" is lost, "S1_E0" pays x36.
    EXPECT_EQ(rules::settle(kStart, "0", Wheel::European, book)[0], 1000 + 36 - 2);
}

TEST(Settlement, PocketTwoOnTheTrioPaysByWheelKind)
{
    BetBook book;
    book.confirm(2, Bets{{{"S2_02", 10}}}, "7");
    EXPECT_EQ(rules::payout(book, 2, "2", Wheel::American), 120);
    EXPECT_EQ(rules::payout(book, 2, "2", Wheel::European), 180);
}

TEST(Settlement, TextThatIsNoPocketPaysNothing)
{
    BetBook book;
    auto everywhere = [](int) { return 1; };
    book.confirm(0, everywhere, "7");
    for (std::string_view display : {"", "05", " 5", "37", "０"}) {
        EXPECT_EQ(rules::payout(book, 0, display, Wheel::American), 0) << display;
        EXPECT_EQ(rules::settle(kStart, display, Wheel::American, book)[0], 1000 - rules::kSpotCount) << display;
    }
}

TEST(Settlement, BankrollMayGoNegative)
{
    BetBook book;
    book.confirm(4, Bets{{{"S18_R", 1008}}}, "7");
    const Bankrolls after = rules::settle(kStart, "2", Wheel::American, book);
    EXPECT_EQ(after, (Bankrolls{1000, 1000, 1000, 1000, -8}));
    EXPECT_EQ(std::to_string(after[4]), "-8");
}

TEST(Settlement, SettlingTwiceWithStakesResetPaysAgainAndTakesNothing)
{
    BetBook book = exampleBook("12");
    const Bankrolls first = rules::settle(kStart, "17", Wheel::American, book);
    ASSERT_EQ(first, (Bankrolls{1170, 1074, 1000, 1000, 1000}));
    book.resetStakes();

    const std::array<std::string, rules::kMembers> texts = {
        std::to_string(first[0]), std::to_string(first[1]), std::to_string(first[2]),
        std::to_string(first[3]), std::to_string(first[4])};
    const Texts views = {texts[0], texts[1], texts[2], texts[3], texts[4]};
    EXPECT_EQ(rules::settle(views, "17", Wheel::American, book), (Bankrolls{1350, 1158, 1000, 1000, 1000}));
}

TEST(Settlement, BadBankrollTextThrowsForTheFirstBadOne)
{
    const BetBook book = exampleBook("12");
    struct Case {
        Texts texts;
        std::string_view bad;
    };
    const Case cases[] = {
        {{"1000\r\n", "1000", "1000", "1000", "1000"}, "1000\r\n"},
        {{"1000", "1000", "x", "", "1000"}, "x"},
        {{"1000", "1000", "1000", "1000", "１０００"}, "１０００"},
        // A bad text wins over a bankroll that would leave the range.
        {{"2147483647", "1000", "1000", "1000", " 1"}, " 1"},
    };
    for (const Case& c : cases) {
        try {
            rules::settle(c.texts, "17", Wheel::American, book);
            ADD_FAILURE() << "no throw for " << c.bad;
        } catch (const rules::ConversionError& e) {
            EXPECT_EQ(e.text(), c.bad);
            EXPECT_EQ(std::string(e.what()), "'" + std::string(c.bad) + "' は整数ではありません");
        }
    }
}

TEST(Settlement, BankrollLeavingTheRangeThrowsAndNamesTheMember)
{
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
        if (c.member < 0) {
            EXPECT_NO_THROW(rules::settle(c.texts, "17", Wheel::American, book));
            continue;
        }
        try {
            rules::settle(c.texts, "17", Wheel::American, book);
            ADD_FAILURE() << "no throw";
        } catch (const rules::BankrollRangeError& e) {
            EXPECT_EQ(e.member(), c.member);
        }
    }
    EXPECT_STREQ(rules::BankrollRangeError(2).what(),
                 "メンバー3の所持金が扱える範囲(-2147483648～2147483647)を超えるため、精算を中止しました。");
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
    EXPECT_EQ(rules::payout(book, 0, "17", Wheel::American), wins);
    EXPECT_THROW(rules::settle(kStart, "17", Wheel::American, book), rules::BankrollRangeError);
}

} // namespace
