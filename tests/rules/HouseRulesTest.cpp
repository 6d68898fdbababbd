#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/HouseRules.h"
#include "rules/Settlement.h"

namespace {

using rules::BetBook;
using rules::HouseRules;
using rules::LimitBreak;
using rules::Wheel;
using rules::ZeroRule;

int spotOf(std::string_view code)
{
    const rules::Spot* s = rules::spotByCode(code);
    EXPECT_NE(s, nullptr) << code;
    return s ? s->index : 0;
}

std::size_t heldSlot(std::string_view code)
{
    const auto list = rules::evenMoneySpots();
    for (std::size_t j = 0; j < list.size(); ++j)
        if (list[j] == spotOf(code))
            return j;
    ADD_FAILURE() << code << " is no even-money spot";
    return 0;
}

// One member's confirmed chips on one spot, with the display it was confirmed on.
BetBook bookOf(std::string_view code, std::int32_t chips, std::string_view display = "7")
{
    BetBook book;
    const int at = spotOf(code);
    book.confirm(0, [&](int spot) { return spot == at ? chips : 0; }, display);
    return book;
}

std::int32_t settledBankroll(const rules::Settlement& s)
{
    EXPECT_FALSE(s.fault);
    return s.after[0];
}

TEST(HouseRules, ChipValueTimesMultiplier)
{
    struct Case {
        int chipValue;
        const char* spot;
        std::int32_t chips;
        const char* pocket;
        std::int32_t after;  // from 1000
    };
    const Case cases[] = {
        {1, "S1_17", 2, "17", 1000 + 2 * 35},
        {5, "S1_17", 2, "17", 1000 + 2 * 35 * 5},
        {10, "S2_17U", 1, "17", 1000 + 17 * 10},
        {25, "S12_F", 3, "5", 1000 + 3 * 2 * 25},
        {100, "S18_R", 4, "1", 1000 + 4 * 100},
        {100, "S18_R", 4, "2", 1000 - 4 * 100},
        {25, "S6_01", 1, "36", 1000 - 25},
    };
    for (const Case& c : cases) {
        HouseRules house;
        house.chipValue = c.chipValue;
        const std::array<std::string_view, 1> start{"1000"};
        const rules::Settlement s = rules::settle(start, c.pocket, Wheel::European, bookOf(c.spot, c.chips), house);
        EXPECT_EQ(settledBankroll(s), c.after) << c.chipValue << " " << c.spot << " on " << c.pocket;
    }
}

TEST(HouseRules, LimitsAtTheEdgeAndJustPast)
{
    HouseRules house;
    house.chipValue = 5;
    house.minInside = 10;
    house.minOutside = 25;
    house.maxPerSpot = 500;
    using K = LimitBreak::Kind;
    struct Case {
        const char* spot;
        std::int64_t chips;
        std::optional<K> breaks;
        std::int64_t limit;
    };
    const Case cases[] = {
        {"S1_17", 0, std::nullopt, 0},     // no bet binds no minimum
        {"S1_17", 1, K::InsideMinimum, 10},  // 5 units
        {"S1_17", 2, std::nullopt, 0},     // 10: at the minimum
        {"S4_05D", 2, std::nullopt, 0},
        {"S1_A0", 1, K::InsideMinimum, 10},  // the zeros are inside
        {"S18_R", 4, K::OutsideMinimum, 25},
        {"S18_R", 5, std::nullopt, 0},
        {"S12_F", 4, K::OutsideMinimum, 25},
        {"S12_1", 5, std::nullopt, 0},
        {"S1_17", 100, std::nullopt, 0},   // 500: at the maximum
        {"S1_17", 101, K::Maximum, 500},
        {"S18_B", 100, std::nullopt, 0},
        {"S18_B", 101, K::Maximum, 500},
    };
    for (const Case& c : cases) {
        const auto got = rules::limitBreak(spotOf(c.spot), c.chips, house);
        ASSERT_EQ(got.has_value(), c.breaks.has_value()) << c.spot << " x" << c.chips;
        if (got) {
            EXPECT_EQ(got->kind, *c.breaks) << c.spot;
            EXPECT_EQ(got->limit, c.limit) << c.spot;
            EXPECT_EQ(got->amount, c.chips * 5) << c.spot;
            EXPECT_EQ(got->spot, spotOf(c.spot));
        }
    }
    EXPECT_EQ(rules::mostChips(house), 100);
    EXPECT_FALSE(rules::mostChips(HouseRules{}));
    // No limits posted: nothing breaks any.
    for (std::int64_t chips : {1, 1000000})
        EXPECT_FALSE(rules::limitBreak(spotOf("S1_17"), chips, HouseRules{}));
}

TEST(HouseRules, WhatATableMayPost)
{
    EXPECT_TRUE(rules::valid(HouseRules{}));
    EXPECT_TRUE(rules::valid(HouseRules{100, 100, 500, 500, ZeroRule::EnPrison}));
    EXPECT_FALSE(rules::valid(HouseRules{3, 0, 0, 0, ZeroRule::Lose}));
    EXPECT_FALSE(rules::valid(HouseRules{1, -1, 0, 0, ZeroRule::Lose}));
    EXPECT_FALSE(rules::valid(HouseRules{1, 0, 50, 40, ZeroRule::Lose}));
    EXPECT_FALSE(rules::valid(HouseRules{1, 0, 0, 0, static_cast<ZeroRule>(3)}));
}

// Two spins on one even-money spot: 0 first, then the second pocket.
struct TwoSpins {
    std::int32_t afterZero;
    std::int32_t afterNext;
    std::int64_t heldAfterZero;
};
TwoSpins playTwo(ZeroRule rule, std::string_view code, std::string_view second, Wheel secondWheel = Wheel::European,
                 int chipValue = 10)
{
    HouseRules house;
    house.zeroRule = rule;
    house.chipValue = chipValue;
    const BetBook book = bookOf(code, 4);  // 40 units
    std::array<std::string_view, 1> bankroll{"1000"};
    const rules::Settlement first = rules::settle(bankroll, "0", Wheel::European, book, house);
    const std::string after = std::to_string(settledBankroll(first));
    bankroll[0] = after;
    // The next spin has no new bet: only what is held plays.
    const rules::Settlement next = rules::settle(bankroll, second, secondWheel, BetBook{}, house, first.held);
    for (std::int64_t h : next.held[0])
        EXPECT_EQ(h, 0) << "a held bet is decided by the one next spin";
    return {first.after[0], settledBankroll(next), first.held[0][heldSlot(code)]};
}

TEST(HouseRules, TheSingleZeroOnEachEvenMoneySpot)
{
    // A pocket each even-money spot wins, and one it loses.
    struct Spot {
        const char* code;
        const char* wins;
        const char* loses;
    };
    const Spot spots[] = {{"S18_R", "1", "2"},  {"S18_B", "2", "1"},  {"S18_E", "2", "1"},
                          {"S18_O", "1", "2"},  {"S18_U", "18", "19"}, {"S18_D", "19", "18"}};
    for (const Spot& sp : spots) {
        SCOPED_TRACE(sp.code);
        // As described: the bet is lost at the zero; nothing is held.
        const TwoSpins lose = playTwo(ZeroRule::Lose, sp.code, sp.wins);
        EXPECT_EQ(lose.afterZero, 960);
        EXPECT_EQ(lose.heldAfterZero, 0);
        EXPECT_EQ(lose.afterNext, 960);
        // La partage: half back at once; the next spin has nothing of it.
        for (const char* next : {sp.wins, sp.loses, "0"}) {
            const TwoSpins partage = playTwo(ZeroRule::LaPartage, sp.code, next);
            EXPECT_EQ(partage.afterZero, 980);
            EXPECT_EQ(partage.heldAfterZero, 0);
            EXPECT_EQ(partage.afterNext, 980) << next;
        }
        // En prison: held, then back whole on a win, lost on a loss, lost on a second zero.
        const struct {
            const char* next;
            std::int32_t after;
        } prison[] = {{sp.wins, 1000}, {sp.loses, 960}, {"0", 960}};
        for (const auto& p : prison) {
            const TwoSpins held = playTwo(ZeroRule::EnPrison, sp.code, p.next);
            EXPECT_EQ(held.afterZero, 960) << "a held bet leaves the bankroll with the stake";
            EXPECT_EQ(held.heldAfterZero, 40);
            EXPECT_EQ(held.afterNext, p.after) << p.next;
        }
    }
}

TEST(HouseRules, TheZeroRulesAreTheSingleZeroWheelsOnly)
{
    HouseRules house;
    for (ZeroRule rule : {ZeroRule::LaPartage, ZeroRule::EnPrison}) {
        house.zeroRule = rule;
        const std::array<std::string_view, 1> bankroll{"1000"};
        for (const char* pocket : {"0", "00"}) {
            const rules::Settlement s = rules::settle(bankroll, pocket, Wheel::American, bookOf("S18_R", 4), house);
            EXPECT_EQ(settledBankroll(s), 996) << pocket;
            EXPECT_EQ(s.held[0][heldSlot("S18_R")], 0);
        }
        // Other spots lose on the single zero as ever.
        const rules::Settlement dozen = rules::settle(bankroll, "0", Wheel::European, bookOf("S12_F", 4), house);
        EXPECT_EQ(settledBankroll(dozen), 996);
    }
}

// A held bet is a bet made: switching the wheel before its spin does not
// give it back (that would buy a free way out of every held bet); the next
// spin decides it on the wheel it turns on, and a zero of that wheel, 0 or
// 00, loses it.
TEST(HouseRules, AWheelSwitchWhileABetIsHeld)
{
    struct Case {
        const char* next;
        Wheel wheel;
        std::int32_t after;
    };
    const Case cases[] = {
        {"1", Wheel::American, 1000},
        {"2", Wheel::American, 960},
        {"0", Wheel::American, 960},
        {"00", Wheel::American, 960},
        {"1", Wheel::European, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playTwo(ZeroRule::EnPrison, "S18_R", c.next, c.wheel).afterNext, c.after) << c.next;
}

TEST(HouseRules, HalvedStakesHalveWhatTheZeroRuleGivesAndHolds)
{
    // Confirmed on a shown 0: the stake total of 4 chips is 2; the spot's
    // chips cost 20 units of 10, so half back is 10 and the hold is 20.
    HouseRules house;
    house.chipValue = 10;
    const BetBook book = bookOf("S18_E", 4, "0");
    ASSERT_EQ(book.stake(0), 2);
    const std::array<std::string_view, 1> bankroll{"1000"};
    house.zeroRule = ZeroRule::LaPartage;
    EXPECT_EQ(settledBankroll(rules::settle(bankroll, "0", Wheel::European, book, house)), 990);
    house.zeroRule = ZeroRule::EnPrison;
    const rules::Settlement s = rules::settle(bankroll, "0", Wheel::European, book, house);
    EXPECT_EQ(s.after[0], 980);
    EXPECT_EQ(s.held[0][heldSlot("S18_E")], 20);
}

TEST(HouseRules, MembersNotSettledKeepTheirHeldBets)
{
    rules::Prison held{};
    held[3][heldSlot("S18_R")] = 50;
    HouseRules house;
    house.zeroRule = ZeroRule::EnPrison;
    const std::array<std::string_view, 2> bankrolls{"1000", "1000"};
    const rules::Settlement s = rules::settle(bankrolls, "2", Wheel::European, BetBook{}, house, held);
    EXPECT_EQ(s.held, held);
}

TEST(HouseRules, DefaultsSettleAsTheTableAlwaysHas)
{
    const std::array<std::string_view, 1> bankroll{"1000"};
    for (const char* pocket : {"0", "17", "2"}) {
        const BetBook book = bookOf("S18_R", 7, "0");
        const rules::Settlement a = rules::settle(bankroll, pocket, Wheel::European, book);
        const rules::Settlement b = rules::settle(bankroll, pocket, Wheel::European, book, HouseRules{});
        EXPECT_EQ(a.after, b.after);
    }
}

} // namespace
