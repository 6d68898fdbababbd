/*
 * Pins the random draws behind the wheels, first exactly and then statistically. A freshly built
 * generator starts at state 0 and must replay fixed sequences; long runs from that same start are
 * then checked for range, equal frequency and lack of correlation between neighbours. The closing
 * tests seed from clock readings and expect the fixed opening to disappear, with the result
 * depending on the reading alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Catalogue.h"
#include "rules/Draw.h"

namespace {

// Builds its own generator per call, so the result is the fixed opening sequence and does not
// depend on earlier draws.
std::vector<std::string> firstDraws(rules::Wheel wheel, int count)
{
    rules::Draw d;
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(d.pocket(wheel));
    return out;
}

TEST(Draw, FirstDrawsOfEachWheelFromAFreshGenerator)
{
    // Both lists come from the same run of states, scaled to different ranges, so they agree in
    // places and differ by one in others: the third draw is 33 of 38 but 32 of 37.
    const std::vector<std::string> american = {"1",  "2",  "33", "8", "11", "26", "13", "7",  "15", "17",
                                               "4",  "19", "3",  "32", "3", "12", "35", "14", "30", "13"};
    const std::vector<std::string> european = {"1",  "2",  "32", "8", "11", "25", "12", "6",  "14", "16",
                                               "4",  "18", "3",  "32", "3", "11", "34", "14", "29", "13"};
    EXPECT_EQ(firstDraws(rules::Wheel::American, 20), american);
    EXPECT_EQ(firstDraws(rules::Wheel::European, 20), european);
}

TEST(Draw, GeneratorSteps)
{
    // Exact states are checked between draws, so one call to uniform must advance the generator by
    // exactly one step: 0 goes to 1, then 1 * 134775813 + 1 gives 134775814.
    rules::Draw d;
    EXPECT_EQ(d.state(), 0u);
    EXPECT_EQ(d.uniform(38), 1);
    EXPECT_EQ(d.state(), 1u);
    EXPECT_EQ(d.uniform(38), 2);
    EXPECT_EQ(d.state(), 134775814u);
    // The step wraps modulo 2^32.
    EXPECT_EQ(d.uniform(38), 33);
    // The product is formed in 64 bits, where it fits, and the cast then keeps the low 32 bits.
    EXPECT_EQ(d.state(), static_cast<std::uint32_t>(134775814ull * 134775813ull + 1ull));
}

TEST(Draw, WheelKindsShareOneGenerator)
{
    rules::Draw d;
    EXPECT_EQ(d.pocket(rules::Wheel::American), "1");
    EXPECT_EQ(d.pocket(rules::Wheel::American), "2");
    // A separate European generator would start over with "1" here. Getting "32", the third
    // European value, shows that the two American draws moved the shared state, and the "8" after
    // it shows that this draw did too.
    EXPECT_EQ(d.pocket(rules::Wheel::European), "32");
    EXPECT_EQ(d.pocket(rules::Wheel::American), "8");
}


TEST(Draw, UniformStaysInRange)
{
    for (int n : {1, 2, 37, 38, 1000}) {
        rules::Draw d;
        // The extremes start at the opposite ends, so they reach 1 and n only if those values are
        // really drawn. For n = 1000, 20000 draws give about 20 hits per value.
        int low = n, high = 1;
        for (int i = 0; i < 20000; ++i) {
            const int r = d.uniform(n);
            ASSERT_GE(r, 1) << n;
            ASSERT_LE(r, n) << n;
            low = std::min(low, r);
            high = std::max(high, r);
        }
        EXPECT_EQ(low, 1) << n;
        EXPECT_EQ(high, n) << n;
    }
}

// Fairness over a long run. The golden draws pin the exact sequence; these
// catch a generator that is plainly not uniform (a broken constant, a draw
// range one off, a pocket never produced) with a clearer reason.
struct Fairness {
    rules::Wheel wheel;
    // Upper critical value of chi-square at p = 0.001 for (pockets - 1)
    // degrees of freedom.
    double chiSquareCritical;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Fairness; otherwise failures would show the parameter as raw bytes.
void PrintTo(const Fairness& f, std::ostream* os)
{
    *os << (f.wheel == rules::Wheel::American ? "American" : "European") << " wheel";
}

// Gives 10000 expected hits per pocket on the 37-pocket wheel and about 9737 on the 38-pocket one.
constexpr int kDraws = 370000;
// Under independence the correlation of consecutive draws has a standard
// error of about 1 / sqrt(370000) = 0.0016; 0.01 is six of those.
constexpr double kSerialBound = 0.01;

class DrawFairness : public testing::TestWithParam<Fairness> {};

TEST_P(DrawFairness, PocketsAreEquallyLikelyAndConsecutiveDrawsUncorrelated)
{
    const Fairness f = GetParam();
    const auto pockets = rules::pockets(f.wheel);
    const int n = static_cast<int>(pockets.size());

    rules::Draw d;
    // Sized for the larger set of pockets, so one array type serves both wheels; the sums below
    // read only the first n slots.
    std::array<long, rules::kPocketCount> counts{};
    std::vector<int> ids;
    ids.reserve(kDraws);
    for (int i = 0; i < kDraws; ++i) {
        const int id = rules::pocketOf(d.pocket(f.wheel));
        // These two checks must be fatal and come before the increment, because id is used as an
        // array index right after them.
        ASSERT_GE(id, 0) << "draw " << i << " is no pocket";
        ASSERT_LT(id, n) << "draw " << i << " is no pocket of this wheel";
        ++counts[static_cast<std::size_t>(id)];
        ids.push_back(id);
    }

    // Pearson's chi-square: squared deviations from the expected count, divided by that count and
    // summed. On the European wheel, a pocket drawn 10100 times adds 100 * 100 / 10000 = 1.
    const double expected = static_cast<double>(kDraws) / n;
    double chi = 0;
    for (int id = 0; id < n; ++id) {
        EXPECT_GT(counts[static_cast<std::size_t>(id)], 0) << rules::pocketText(id) << " never drawn";
        const double diff = counts[static_cast<std::size_t>(id)] - expected;
        chi += diff * diff / expected;
    }
    EXPECT_LT(chi, f.chiSquareCritical);

    // Running sums for the correlation of a draw with its successor. The loop starts at 1 because
    // a pair needs a predecessor, which leaves 369999 pairs, and m below must count pairs, not
    // draws.
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const double x = ids[i - 1], y = ids[i];
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    const double m = static_cast<double>(ids.size() - 1);
    const double cov = sxy / m - (sx / m) * (sy / m);
    const double varX = sxx / m - (sx / m) * (sx / m);
    const double varY = syy / m - (sy / m) * (sy / m);
    const double r = cov / std::sqrt(varX * varY);
    // A constant sequence gives NaN, which fails this as well.
    EXPECT_LT(std::fabs(r), kSerialBound) << "serial correlation " << r;
}

INSTANTIATE_TEST_SUITE_P(Wheels, DrawFairness,
                         testing::Values(
                             // 38 pockets, 37 degrees of freedom.
                             Fairness{rules::Wheel::American, 69.346},
                             // 37 pockets, 36 degrees of freedom.
                             Fairness{rules::Wheel::European, 67.985}),
                         [](const testing::TestParamInfo<Fairness>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // PrintTo text with its space cannot be reused here.
                             return info.param.wheel == rules::Wheel::American ? std::string("American")
                                                                              : std::string("European");
                         });

} // namespace

namespace {

// Takes the generator by reference and leaves it advanced by count draws, unlike firstDraws, so a
// caller can seed it first.
std::vector<std::string> nextDraws(rules::Draw& d, rules::Wheel wheel, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(d.pocket(wheel));
    return out;
}

// Readings of a millisecond clock: its epoch, one tick after it, two
// readings a millisecond apart, an ordinary date, and the largest reading.
constexpr std::uint64_t kClockReadings[] = {0u, 1u, 1797465600000u, 1797465600001u, 1797465601234u,
                                            ~std::uint64_t{0}};

TEST(Draw, SeedFromTheClockLeavesTheSequenceOfEveryRun)
{
    const std::vector<std::string> american = firstDraws(rules::Wheel::American, 6);
    const std::vector<std::string> european = firstDraws(rules::Wheel::European, 6);
    std::vector<std::uint32_t> states;
    for (std::uint64_t reading : kClockReadings) {
        SCOPED_TRACE(reading);
        rules::Draw d;
        d.seed(reading);
        // State 0 is where an unseeded generator starts, so a seed giving 0 would bring back the
        // fixed sequence.
        EXPECT_NE(d.state(), 0u);
        states.push_back(d.state());
        // Copied before any draw, so both wheels are tried from the same seeded state.
        rules::Draw e = d;
        EXPECT_NE(nextDraws(d, rules::Wheel::American, 6), american);
        EXPECT_NE(nextDraws(e, rules::Wheel::European, 6), european);
    }
    // Readings a millisecond apart give unrelated states.
    std::sort(states.begin(), states.end());
    // After sorting, equal states would be neighbours, so finding no such pair means that the six
    // readings gave six different states.
    EXPECT_EQ(std::adjacent_find(states.begin(), states.end()), states.end());
}

TEST(Draw, SeedIsAFunctionOfTheReadingAlone)
{
    rules::Draw a;
    rules::Draw b;
    // Moves a away from its starting state first. The states match afterwards only if seeding
    // replaces the old state instead of mixing the reading into it.
    a.pocket(rules::Wheel::American);
    a.seed(1797465600000u);
    b.seed(1797465600000u);
    EXPECT_EQ(a.state(), b.state());
    EXPECT_EQ(nextDraws(a, rules::Wheel::American, 6), nextDraws(b, rules::Wheel::American, 6));
}

} // namespace
