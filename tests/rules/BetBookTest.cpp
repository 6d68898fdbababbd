/*
 * Exercises a bet book by confirming members' chips through a reader called with a spot index,
 * then reading back the rows and stake totals. The display text passed to confirm decides whether
 * the totals are halved, while the rows keep the full chips. A confirm replaces one member's row
 * and then recomputes every member's stake from the rows. Clearing rows and resetting stakes are
 * separate steps, so a test can empty one and watch whether the other is rebuilt. The last test
 * covers the text that names a member count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/BetBook.h"

namespace {

using rules::BetBook;

// Chip counters as the layout would hold them: a count per spot code, 0 elsewhere.
struct Counters {
    std::map<std::string, std::int32_t> counts;
    // Counts calls, to tell one full pass over the spots from a confirm that never asked. It works
    // because confirm calls the caller's own object; a copy would leave this at 0.
    int reads = 0;

    std::int32_t operator()(int spot)
    {
        ++reads;
        auto it = counts.find(rules::spot(spot).code);
        return it == counts.end() ? 0 : it->second;
    }
};

// Throws on an unknown code, so a misspelt one fails its test instead of dereferencing null.
int indexOf(std::string_view code)
{
    const rules::Spot* s = rules::spotByCode(code);
    if (!s)
        throw std::invalid_argument(std::string(code));
    return s->index;
}

TEST(BetBook, StartsEmpty)
{
    BetBook book;
    for (int m = 0; m < rules::kMembers; ++m) {
        EXPECT_EQ(book.stake(m), 0);
        for (int i = 0; i < rules::kSpotCount; ++i)
            EXPECT_EQ(book.entry(m, i), 0);
    }
}

TEST(BetBook, ConfirmWritesTheMembersRowAndEveryStakeTotal)
{
    BetBook book;
    // Member 3 is confirmed first so that member 0's confirm has a foreign row to leave alone: 4 +
    // 6 must still total 10 afterwards.
    Counters other{{{"S12_F", 4}, {"S1_A00", 6}}};
    book.confirm(3, other, "12");

    Counters c{{{"S1_17", 5}, {"S18_R", 2}}};
    book.confirm(0, c, "12");
    EXPECT_EQ(c.reads, rules::kSpotCount);
    for (int i = 0; i < rules::kSpotCount; ++i) {
        // The positions are literals, so a change in book order fails here; the two indexOf checks
        // below tie them to their codes.
        const int expected = i == 16 ? 5 : i == 157 ? 2 : 0;
        EXPECT_EQ(book.entry(0, i), expected) << rules::spot(i).code;
    }
    EXPECT_EQ(indexOf("S1_17"), 16);
    EXPECT_EQ(indexOf("S18_R"), 157);
    EXPECT_EQ(book.stake(0), 7);
    EXPECT_EQ(book.stake(3), 10);
    EXPECT_EQ(book.entry(3, indexOf("S12_F")), 4);
    for (int m : {1, 2, 4})
        EXPECT_EQ(book.stake(m), 0);
}

TEST(BetBook, HalfStakeOnlyForExactZeroPocketTexts)
{
    struct Case {
        std::string_view display;
        std::int64_t stake;
    };
    // The row holds 5 + 2 = 7 chips. Only the exact texts "0" and "00" halve that, to 7 / 2 = 3;
    // padding, a sign, a third zero or a full-width digit leaves the stake whole.
    const Case cases[] = {
        {"12", 7}, {"0", 3}, {"00", 3}, {"", 7},    {"０", 7},  {" 0", 7},
        {"0 ", 7}, {"000", 7}, {"-0", 7}, {"+0", 7}, {"0\n", 7}, {"00 ", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.display) + '"');
        BetBook book;
        Counters counters{{{"S1_17", 5}, {"S18_R", 2}}};
        book.confirm(0, counters, c.display);
        EXPECT_EQ(book.stake(0), c.stake);
        EXPECT_EQ(book.entry(0, indexOf("S1_17")), 5) << "the row itself is never halved";
    }
}

TEST(BetBook, HalvingRoundsTowardZero)
{
    struct Case {
        std::int32_t chips;
        std::int64_t half;
    };
    // Negative counts show truncation rather than flooring: -7 gives -3, not -4, and -1 gives 0.
    for (const Case& c : {Case{1, 0}, Case{7, 3}, Case{8, 4}, Case{-7, -3}, Case{-1, 0}}) {
        BetBook book;
        Counters counters{{{"S2_05D", c.chips}}};
        book.confirm(4, counters, "00");
        EXPECT_EQ(book.stake(4), c.half) << c.chips;
    }
}

TEST(BetBook, ConfirmingAgainRecomputesFromTheRowsAndNeverHalvesTwice)
{
    BetBook book;
    Counters counters{{{"S1_17", 5}, {"S18_R", 2}}};
    book.confirm(0, counters, "0");
    EXPECT_EQ(book.stake(0), 3);
    // The row still holds 7, so the result is 3 again; halving the stored total would give 1.
    book.confirm(0, counters, "0");
    EXPECT_EQ(book.stake(0), 3);
    book.confirm(0, counters, "17");
    EXPECT_EQ(book.stake(0), 7);

    // A confirm with the counters reset writes zeros over the earlier chips.
    Counters empty;
    book.confirm(0, empty, "17");
    EXPECT_EQ(book.entry(0, indexOf("S1_17")), 0);
    EXPECT_EQ(book.stake(0), 0);
}

TEST(BetBook, ConfirmForOneMemberWorksOutAllFiveStakes)
{
    BetBook book;
    for (int m = 0; m < rules::kMembers; ++m) {
        Counters c{{{"S1_01", m + 1}, {"S18_U", 10}}};
        book.confirm(m, c, "5");
    }
    // Zeroed so the totals below can only come from the next confirm. Member 0 returns to 1 + 10 =
    // 11, while member 2's old row is replaced and counts just 2.
    book.resetStakes();
    Counters c{{{"S3_12", 2}}};
    book.confirm(2, c, "5");
    EXPECT_EQ(book.stake(0), 11);
    EXPECT_EQ(book.stake(1), 12);
    EXPECT_EQ(book.stake(2), 2);
    EXPECT_EQ(book.stake(3), 14);
    EXPECT_EQ(book.stake(4), 15);
}

TEST(BetBook, ConfirmWithoutAMemberWritesNoRowButRecomputesStakes)
{
    for (int member : {-1, 5, 99}) {
        SCOPED_TRACE(member);
        BetBook book;
        Counters first{{{"S6_03", 4}}};
        book.confirm(1, first, "9");
        // With the stake at 0, the 4 expected below proves that a confirm for no member still
        // recomputes.
        book.resetStakes();
        const BetBook::Row before = book.row(1);

        Counters counters{{{"S1_17", 5}}};
        book.confirm(member, counters, "9");
        EXPECT_EQ(counters.reads, 0);
        for (int m = 0; m < rules::kMembers; ++m)
            EXPECT_EQ(book.entry(m, indexOf("S1_17")), 0) << m;
        EXPECT_EQ(book.row(1), before);
        EXPECT_EQ(book.stake(1), 4);

        book.confirm(member, counters, "0");
        EXPECT_EQ(book.stake(1), 2);
    }
}

TEST(BetBook, ReaderThatThrowsStopsMidRowAndLeavesTheStakes)
{
    BetBook book;
    auto ones = [](int) { return 1; };
    book.confirm(1, ones, "5");
    ASSERT_EQ(book.stake(1), rules::kSpotCount);

    constexpr int badSpot = 50;
    auto failing = [](int spot) -> std::int32_t {
        if (spot == badSpot)
            throw std::runtime_error("bad counter");
        return 9;
    };
    // Each answer is written as it arrives and nothing is rolled back: spots 0 to 49 hold 9, spot
    // 50 onwards keeps the earlier 1. Stakes are worked out after the row, so they stay at the old
    // total.
    EXPECT_THROW(book.confirm(1, failing, "5"), std::runtime_error);
    for (int i = 0; i < rules::kSpotCount; ++i)
        EXPECT_EQ(book.entry(1, i), i < badSpot ? 9 : 1) << i;
    EXPECT_EQ(book.stake(1), rules::kSpotCount);
}

TEST(BetBook, StakeTotalsDoNotWrap)
{
    BetBook book;
    auto most = [](int) { return std::numeric_limits<std::int32_t>::max(); };
    book.confirm(0, most, "1");
    EXPECT_EQ(book.stake(0), std::int64_t{rules::kSpotCount} * std::numeric_limits<std::int32_t>::max());
    book.confirm(0, most, "0");
    // The sum is halved once, after adding. Halving each odd entry first would lose a half chip
    // per spot and come out smaller.
    EXPECT_EQ(book.stake(0), std::int64_t{rules::kSpotCount} * std::numeric_limits<std::int32_t>::max() / 2);
}

TEST(BetBook, ClearEmptiesRowsAndKeepsStakes)
{
    BetBook book;
    for (int m = 0; m < rules::kMembers; ++m) {
        Counters c{{{"S12_N", 3}, {"S4_35U", 1}}};
        book.confirm(m, c, "5");
    }
    // The stakes stay at 3 + 1 = 4 although the rows are now empty; the next confirm would
    // recompute them from zeros.
    book.clear();
    for (int m = 0; m < rules::kMembers; ++m) {
        EXPECT_EQ(book.stake(m), 4);
        for (int i = 0; i < rules::kSpotCount; ++i)
            EXPECT_EQ(book.entry(m, i), 0);
    }
}

TEST(BetBook, ResetStakesKeepsRows)
{
    BetBook book;
    Counters c{{{"S12_N", 3}}};
    book.confirm(2, c, "5");
    book.resetStakes();
    for (int m = 0; m < rules::kMembers; ++m)
        EXPECT_EQ(book.stake(m), 0);
    EXPECT_EQ(book.entry(2, indexOf("S12_N")), 3);
}

} // namespace

TEST(MemberCount, OnlyTheWholeTextsOneToFiveNameACount)
{
    // A result of 0 means the text names no count, so callers can't tell "0" from text that isn't
    // a number.
    const std::pair<const char*, int> cases[] = {
        {"1", 1}, {"3", 3}, {"5", 5}, {"0", 0}, {"6", 0}, {"03", 0}, {" 3", 0}, {"3 ", 0}, {"", 0}, {"+3", 0},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(rules::memberCountOf(text), count) << '"' << text << '"';
}
