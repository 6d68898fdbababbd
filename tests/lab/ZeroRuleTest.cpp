// The lab plays the table's posted rules: the single zero's rule on
// even-money bets and the chip value, settled as the table settles them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lab/Lab.h"
#include "lab/Stream.h"
#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/HouseRules.h"
#include "rules/Settlement.h"

namespace {

using rules::Wheel;
using rules::ZeroRule;

lab::Spin at(std::string_view pocket, Wheel wheel = Wheel::European)
{
    return {rules::pocketOf(pocket), wheel};
}

TEST(LabZeroRule, HandWorkedSequencesOfTheZeroThenWinLossOrZero)
{
    // Flat 10 on red (two chips of 5) from 100.
    struct Case {
        ZeroRule rule;
        std::vector<lab::Spin> spins;
        std::vector<lab::Step> steps;  // stake, multiplier, bankroll, back
        std::int64_t held;
    };
    const Case cases[] = {
        {ZeroRule::Lose, {at("0"), at("1")}, {{10, 0, 90, 0}, {10, 2, 100, 0}}, 0},
        {ZeroRule::Lose, {at("0"), at("2")}, {{10, 0, 90, 0}, {10, 0, 80, 0}}, 0},
        {ZeroRule::Lose, {at("0"), at("0")}, {{10, 0, 90, 0}, {10, 0, 80, 0}}, 0},
        // Half of the bet back on the zero.
        {ZeroRule::LaPartage, {at("0"), at("1")}, {{10, 0, 95, 5}, {10, 2, 105, 0}}, 0},
        {ZeroRule::LaPartage, {at("0"), at("2")}, {{10, 0, 95, 5}, {10, 0, 85, 0}}, 0},
        {ZeroRule::LaPartage, {at("0"), at("0")}, {{10, 0, 95, 5}, {10, 0, 90, 5}}, 0},
        // Held on the zero: back whole beside the new bet's win, kept by a
        // loss, and a second zero loses it while holding the new bet.
        {ZeroRule::EnPrison, {at("0"), at("1")}, {{10, 0, 90, 0}, {10, 2, 110, 10}}, 0},
        {ZeroRule::EnPrison, {at("0"), at("2")}, {{10, 0, 90, 0}, {10, 0, 80, 0}}, 0},
        {ZeroRule::EnPrison, {at("0"), at("0")}, {{10, 0, 90, 0}, {10, 0, 80, 0}}, 10},
        // The rule is the single zero's: the double-zero wheel's 0 loses.
        {ZeroRule::LaPartage, {at("0", Wheel::American)}, {{10, 0, 90, 0}}, 0},
        {ZeroRule::EnPrison, {at("0", Wheel::American), at("1")}, {{10, 0, 90, 0}, {10, 2, 100, 0}}, 0},
        // A held bet is judged on the next spin's own wheel.
        {ZeroRule::EnPrison, {at("0"), at("00", Wheel::American)}, {{10, 0, 90, 0}, {10, 0, 80, 0}}, 0},
    };
    lab::Config c;
    c.spot = *lab::namedBet("red");
    c.bankroll = 100;
    c.stake = 10;
    c.limit = 100;
    c.chipValue = 5;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(k.rule) << ", " << k.spins.size() << " spins");
        c.zeroRule = k.rule;
        const lab::Play p = lab::playOver(c, k.spins);
        EXPECT_EQ(p.steps, k.steps);
        EXPECT_EQ(p.held, k.held);
        EXPECT_EQ(p.finalBankroll, k.steps.back().bankroll);
        EXPECT_EQ(p.returned, p.wagered + p.finalBankroll - c.bankroll);
    }
}

TEST(LabZeroRule, LaPartageGivesBackHalfOfAnOddStakeRoundedDownAsTheTableDoes)
{
    lab::Config c;
    c.spot = *lab::namedBet("even");
    c.bankroll = 100;
    c.stake = 5;  // one chip of 5
    c.limit = 100;
    c.chipValue = 5;
    c.zeroRule = ZeroRule::LaPartage;
    const lab::Spin spins[] = {at("0")};
    EXPECT_EQ(lab::playOver(c, spins).finalBankroll, 97);
}

TEST(LabZeroRule, OtherBetsIgnoreTheRule)
{
    for (const char* bet : {"S1_17", "dozen1", "column2", "S2_01"}) {
        SCOPED_TRACE(bet);
        lab::Config c;
        c.spot = *lab::namedBet(bet);
        c.bankroll = 100;
        c.stake = 10;
        c.limit = 100;
        const lab::Spin spins[] = {at("0"), at("17"), at("0"), at("3")};
        const lab::Play plain = lab::playOver(c, spins);
        for (ZeroRule rule : {ZeroRule::LaPartage, ZeroRule::EnPrison}) {
            c.zeroRule = rule;
            EXPECT_EQ(lab::playOver(c, spins).steps, plain.steps);
        }
    }
}

// A session of a run against the table's own settlement, spin by spin: the
// same bets on a book, settled by rules::settle with the posted rules and
// the bets it holds.
TEST(LabZeroRule, ASessionSettlesAsTheTableSettlesEverySpin)
{
    for (ZeroRule rule : {ZeroRule::Lose, ZeroRule::LaPartage, ZeroRule::EnPrison}) {
        for (int chipValue : {1, 5, 25}) {
            SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(rule) << ", chip " << chipValue);
            lab::Config c;
            c.spot = *lab::namedBet("black");
            c.system = lab::System::Martingale;
            c.bankroll = 1'000'000;
            c.stake = chipValue;
            c.limit = 200 * chipValue;
            c.spins = 2000;
            c.sessions = 1;
            c.seed = 7;
            c.chipValue = chipValue;
            c.zeroRule = rule;
            const lab::Play p = lab::replay(c, 0);
            ASSERT_EQ(p.steps.size(), 2000u);
            // The pockets the session drew, from its own stream.
            lab::Stream stream(c.seed, 0);
            const auto pockets = rules::pockets(Wheel::European);
            const rules::HouseRules house{chipValue, 0, 0, 0, rule};
            rules::Prison held{};
            std::int64_t bankroll = c.bankroll;
            int zeros = 0;
            for (const lab::Step& step : p.steps) {
                const std::string_view pocket = pockets[static_cast<std::size_t>(
                    stream.below(pockets.size(), lab::Mapping64::threshold(pockets.size())))];
                zeros += pocket == "0";
                rules::BetBook book;
                const auto chips = static_cast<std::int32_t>(step.stake / chipValue);
                book.confirm(0, [&](int spot) { return spot == c.spot ? chips : 0; }, "1");
                const std::string text = std::to_string(bankroll);
                const std::string_view texts[] = {text};
                const rules::Settlement s = rules::settle(texts, pocket, Wheel::European, book, house, held);
                ASSERT_FALSE(s.fault);
                bankroll = s.after[0];
                held = s.held;
                ASSERT_EQ(step.bankroll, bankroll) << "pocket " << pocket;
            }
            EXPECT_GT(zeros, 20);
        }
    }
}

// Ten million flat spins per case: the loss per unit wagered lands within
// four deviations of the exact edge of the bet under its rule (a bet still
// held at a session's end counts as lost: at most one in 37 sessions of a
// thousand spins, far inside the bound).
TEST(LabZeroRule, TheMeanOfManySpinsMeetsTheExactEdgeOfEachRule)
{
    struct Case {
        const char* bet;
        Wheel wheel;
        ZeroRule rule;
    };
    const Case cases[] = {
        {"red", Wheel::European, ZeroRule::Lose},      {"red", Wheel::European, ZeroRule::LaPartage},
        {"red", Wheel::European, ZeroRule::EnPrison},  {"low", Wheel::European, ZeroRule::EnPrison},
        {"odd", Wheel::European, ZeroRule::LaPartage}, {"red", Wheel::American, ZeroRule::EnPrison},
        {"S1_17", Wheel::European, ZeroRule::LaPartage},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.bet << ", rule " << static_cast<int>(k.rule));
        lab::Config c;
        c.wheel = k.wheel;
        c.spot = *lab::namedBet(k.bet);
        c.bankroll = lab::kMaxMoney;
        c.stake = 10;
        c.limit = 10;
        c.spins = 1000;
        c.sessions = 10'000;
        c.seed = 2026;
        c.chipValue = 5;
        c.zeroRule = k.rule;
        const lab::Summary s = lab::simulate(c);
        ASSERT_EQ(s.finished, c.sessions);
        const lab::ExactEdge exact = lab::edge(c.spot, k.wheel, k.rule);
        EXPECT_EQ(s.ruled, exact);
        // The spread of one spin's result per unit staked, from the pay of
        // every pocket (the rule only narrows it).
        double sum = 0, squares = 0;
        const auto pockets = rules::pockets(k.wheel);
        for (std::string_view p : pockets) {
            const double net = rules::multiplier(c.spot, p, k.wheel) - 1.0;
            sum += net;
            squares += net * net;
        }
        const double n = static_cast<double>(pockets.size());
        const double sd = std::sqrt(squares / n - (sum / n) * (sum / n));
        const double spins = static_cast<double>(c.spins) * c.sessions;
        EXPECT_NEAR(s.observedLoss() / 100.0, static_cast<double>(exact.loss) / static_cast<double>(exact.per),
                    4 * sd / std::sqrt(spins));
    }
}

TEST(LabZeroRule, StakesAndLimitsAreWholeChipsOfAPostedValue)
{
    struct Case {
        int chipValue;
        std::int64_t stake, limit;
        int rule;
        lab::ConfigError error;
    };
    for (const Case& k : {Case{5, 10, 1000, 0, lab::ConfigError::None}, Case{25, 10, 1000, 0, lab::ConfigError::House},
                          Case{5, 10, 1001, 1, lab::ConfigError::House}, Case{3, 9, 9, 0, lab::ConfigError::House},
                          Case{1, 10, 1000, 3, lab::ConfigError::House}, Case{100, 100, 100, 2, lab::ConfigError::None}}) {
        lab::Config c;
        c.chipValue = k.chipValue;
        c.stake = k.stake;
        c.limit = k.limit;
        c.zeroRule = static_cast<ZeroRule>(k.rule);
        EXPECT_EQ(lab::check(c), k.error) << k.chipValue << " " << k.stake << " " << k.limit << " " << k.rule;
    }
}

} // namespace
