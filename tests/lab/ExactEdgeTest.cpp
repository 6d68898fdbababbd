// The exact house edge of every bet under each rule for even-money bets on
// the single zero, against a count of every pair of spins the rule can
// take, made here in half units.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "lab/Lab.h"
#include "rules/Catalogue.h"
#include "rules/HouseRules.h"

namespace {

using rules::Wheel;
using rules::ZeroRule;

// The net of one bet of 1 over every ordered pair of pockets, in halves:
// the first spin decides it unless the rule holds it over to the second.
std::int64_t netOverEveryPair(int spot, Wheel wheel, ZeroRule rule)
{
    const bool ruled = rule != ZeroRule::Lose && wheel == Wheel::European && rules::spot(spot).family == 18;
    std::int64_t halves = 0;
    for (std::string_view first : rules::pockets(wheel)) {
        for (std::string_view second : rules::pockets(wheel)) {
            const int m = rules::multiplier(spot, first, wheel);
            if (!ruled || first != "0") {
                halves += 2 * (m - 1);
            } else if (rule == ZeroRule::LaPartage) {
                halves -= 1;
            } else {
                halves += rules::multiplier(spot, second, wheel) > 0 ? 0 : -2;
            }
        }
    }
    return halves;
}

TEST(ExactEdge, EveryBetUnderEveryRuleAgreesWithEveryPairOfSpins)
{
    for (Wheel wheel : {Wheel::American, Wheel::European}) {
        const std::int64_t n = static_cast<std::int64_t>(rules::pockets(wheel).size());
        for (ZeroRule rule : {ZeroRule::Lose, ZeroRule::LaPartage, ZeroRule::EnPrison}) {
            for (const rules::Spot& s : rules::spots()) {
                const lab::ExactEdge e = lab::edge(s.index, wheel, rule);
                // loss / per == -halves / (2 n^2)
                EXPECT_EQ(e.loss * 2 * n * n, -netOverEveryPair(s.index, wheel, rule) * e.per)
                    << s.code << " wheel " << static_cast<int>(wheel) << " rule " << static_cast<int>(rule);
            }
        }
    }
}

TEST(ExactEdge, TheFiguresAPlayerKnows)
{
    const int red = rules::spotByCode("S18_R")->index;
    EXPECT_EQ(lab::edge(red, Wheel::European, ZeroRule::Lose), (lab::ExactEdge{1, 37}));
    EXPECT_EQ(lab::edge(red, Wheel::European, ZeroRule::LaPartage), (lab::ExactEdge{1, 74}));
    EXPECT_NEAR(lab::edge(red, Wheel::European, ZeroRule::LaPartage).houseEdge(), 1.35, 0.005);
    EXPECT_EQ(lab::edge(red, Wheel::European, ZeroRule::EnPrison), (lab::ExactEdge{19, 1369}));
    // The zeros of the American wheel take even money whatever is posted.
    EXPECT_EQ(lab::edge(red, Wheel::American, ZeroRule::EnPrison), (lab::ExactEdge{1, 19}));
    // A dozen is no even-money bet.
    const int dozen = rules::spotByCode("S12_F")->index;
    EXPECT_EQ(lab::edge(dozen, Wheel::European, ZeroRule::LaPartage), (lab::ExactEdge{1, 37}));
}

} // namespace
