// The lab's draw and its runs: an unbiased mapping, results that agree
// with the exact expectation, the same results on any number of threads,
// and a cancel that stops a run at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

#include "lab/Lab.h"
#include "lab/Stream.h"

namespace {

using rules::Wheel;

// ---- the draw -----------------------------------------------------------------

TEST(LabDraw, MappingOfEveryEightBitWordIsExactlyEven)
{
    // The same mapping on 8-bit words, where every word can be tried: each
    // result takes floor(256 / n) words and the rest are drawn again. A
    // plain modulo would give the first 256 mod n results one word more.
    using Mapping8 = lab::Mapping<std::uint8_t, std::uint16_t>;
    // 2 divides 256 and rejects nothing, 37 and 38 are the pocket counts of the two wheels, and
    // 255 is the largest count an 8-bit word can hold. For 37 each result takes 6 words, 222 in
    // all, and the other 34 are rejected.
    for (unsigned n : {2u, 3u, 7u, 37u, 38u, 100u, 255u}) {
        SCOPED_TRACE(n);
        std::vector<int> hits(n, 0);
        int rejected = 0;
        const auto threshold = Mapping8::threshold(static_cast<std::uint8_t>(n));
        for (unsigned r = 0; r < 256; ++r) {
            if (auto v = Mapping8::map(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(n), threshold))
                ++hits.at(*v);
            else
                ++rejected;
        }
        for (unsigned v = 0; v < n; ++v)
            EXPECT_EQ(hits[v], static_cast<int>(256 / n)) << "result " << v;
        EXPECT_EQ(rejected, static_cast<int>(256 % n));
    }
}

TEST(LabDraw, TenMillionDrawsPassChiSquareAtNinetyNinePercent)
{
    struct Case {
        std::uint64_t pockets;
        double critical;  // chi-square, pockets - 1 degrees of freedom, 99%
    };
    for (const Case c : {Case{37, 58.619}, Case{38, 59.893}}) {
        SCOPED_TRACE(c.pockets);
        constexpr int kDraws = 10'000'000;
        std::vector<int> counts(c.pockets, 0);
        // A fixed seed makes the outcome repeatable. With a fresh seed each time, even a fair draw
        // would go over a 99% limit about once in a hundred runs.
        lab::Stream stream(20240601, 0);
        const auto threshold = lab::Mapping64::threshold(c.pockets);
        for (int i = 0; i < kDraws; ++i)
            ++counts[static_cast<std::size_t>(stream.below(c.pockets, threshold))];
        const double expected = static_cast<double>(kDraws) / static_cast<double>(c.pockets);
        double chi = 0;
        // With 37 pockets each expects about 270,270 hits, and a pocket off by 520 adds about 1 to
        // the sum. Only a sum that is too large fails, so counts that are too even pass.
        for (int k : counts)
            chi += (k - expected) * (k - expected) / expected;
        EXPECT_LT(chi, c.critical);
    }
}

TEST(LabDraw, StreamsDependOnSeedAndSessionOnly)
{
    // Builds a new stream on each call, so equal words for the same pair show that no state is
    // carried from one stream to the next.
    auto first = [](std::uint64_t seed, std::uint64_t session) {
        lab::Stream s(seed, session);
        std::vector<std::uint64_t> words(4);
        for (auto& w : words)
            w = s.next();
        return words;
    };
    EXPECT_EQ(first(7, 3), first(7, 3));
    EXPECT_NE(first(7, 3), first(7, 4));
    EXPECT_NE(first(7, 3), first(8, 3));
    // Swapped values catch a stream that merely adds or xors seed and session: both pairs would
    // come to 1.
    EXPECT_NE(first(0, 1), first(1, 0));
}

// ---- runs ---------------------------------------------------------------------

lab::Config flatOn(const char* bet, Wheel wheel)
{
    // Stake and limit of 1 keep every bet at one unit, so the wagered total equals the number of
    // spins: 1000 in each of 10,000 sessions, 10 million. The name must be one namedBet knows,
    // since its result is dereferenced directly.
    lab::Config c;
    c.wheel = wheel;
    c.spot = *lab::namedBet(bet);
    c.system = lab::System::Flat;
    c.bankroll = lab::kMaxMoney;  // never busts
    c.stake = 1;
    c.limit = 1;
    c.spins = 1000;
    c.sessions = 10'000;
    c.seed = 42;
    return c;
}

TEST(LabRun, TenMillionFlatSpinsLandWithinFourDeviationsOfTheExactExpectation)
{
    struct Case {
        const char* bet;
        Wheel wheel;
    };
    for (const Case c : {Case{"red", Wheel::European}, Case{"S1_17", Wheel::American},
                         Case{"S6_01", Wheel::European}, Case{"S2_02", Wheel::American}}) {
        SCOPED_TRACE(c.bet);
        const lab::Config config = flatOn(c.bet, c.wheel);
        const lab::Summary s = lab::simulate(config);
        const double spins = static_cast<double>(config.spins) * config.sessions;
        ASSERT_EQ(s.wagered, static_cast<std::int64_t>(spins));
        ASSERT_EQ(s.finished, config.sessions);
        // The multiplier of one spin: its mean and spread from the catalogue.
        double sum = 0, squares = 0;
        const auto pockets = rules::pockets(c.wheel);
        for (std::string_view p : pockets) {
            const double m = rules::multiplier(config.spot, p, c.wheel);
            sum += m;
            squares += m * m;
        }
        const double mean = sum / static_cast<double>(pockets.size());
        const double sd = std::sqrt(squares / static_cast<double>(pockets.size()) - mean * mean);
        const double observed = static_cast<double>(s.returned) / spins;
        // The deviation of a mean shrinks with the root of the number of spins. For red on the
        // European wheel the mean is 36/37, about 0.973, the deviation of one spin about 1, and
        // the tolerance 4 / sqrt(10,000,000), about 0.0013.
        EXPECT_NEAR(observed, mean, 4 * sd / std::sqrt(spins));
        EXPECT_DOUBLE_EQ(mean, static_cast<double>(s.edge.returned) / s.edge.pockets);
    }
}

lab::Config eventful(lab::System system)
{
    // Small bankroll and a target, so that sessions bust, reach the target
    // and finish.
    lab::Config c;
    c.wheel = Wheel::American;
    c.spot = *lab::namedBet("red");
    c.system = system;
    c.bankroll = 200;
    c.stake = 5;
    c.limit = 100;
    c.target = 300;
    c.spins = 400;
    // 3001 is divisible by neither 2 nor 8, so the threads cannot all get equal shares of the
    // sessions.
    c.sessions = 3001;
    c.seed = 99;
    return c;
}

TEST(LabRun, TheSameSeedGivesTheSameRunOnOneTwoAndEightThreads)
{
    for (lab::System system : {lab::System::Martingale, lab::System::Labouchere, lab::System::Fibonacci}) {
        SCOPED_TRACE(static_cast<int>(system));
        const lab::Config c = eventful(system);
        const lab::Summary one = lab::simulate(c, 1);
        ASSERT_EQ(one.sessions, c.sessions);
        // Both early ends must occur, or the comparisons below would cover only sessions that run
        // their full length.
        EXPECT_GT(one.busted, 0);
        EXPECT_GT(one.reachedTarget, 0);
        EXPECT_EQ(one.busted + one.reachedTarget + one.finished, c.sessions);
        EXPECT_EQ(lab::simulate(c, 2), one);
        EXPECT_EQ(lab::simulate(c, 8), one);
        // A run that ignored its seed would pass every comparison above; this one would catch it.
        lab::Config other = c;
        other.seed = c.seed + 1;
        EXPECT_NE(lab::simulate(other, 2).finals, one.finals);
    }
}

TEST(LabRun, SummaryAgreesWithTheSessionsReplayed)
{
    const lab::Config c = eventful(lab::System::DAlembert);
    const lab::Summary s = lab::simulate(c, 2);
    ASSERT_EQ(s.finals.size(), static_cast<std::size_t>(c.sessions));
    EXPECT_EQ(s.totalFinal, std::accumulate(s.finals.begin(), s.finals.end(), std::int64_t{0}));
    // Money is conserved: what the sessions end with beyond their starting bankrolls is what the
    // bets returned less what they took. The cast widens before the product is taken.
    EXPECT_EQ(s.totalFinal - static_cast<std::int64_t>(c.bankroll) * c.sessions, s.returned - s.wagered);
    for (int k : {0, 1, 2, 1500, c.sessions - 1}) {
        SCOPED_TRACE(k);
        // A replay plays session k alone from the config and its number, so it must match what the
        // threaded run stored under that index.
        const lab::Play p = lab::replay(c, k);
        EXPECT_EQ(p.finalBankroll, s.finals[static_cast<std::size_t>(k)]);
        EXPECT_LE(p.longestLosingRun, s.longestLosingRun);
    }
    ASSERT_EQ(s.samples.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const lab::Play p = lab::replay(c, k);
        // A sample starts with the opening bankroll and then has one entry per step, so it is one
        // longer than the steps.
        ASSERT_EQ(s.samples[k].size(), p.steps.size() + 1);
        EXPECT_EQ(s.samples[k].front(), c.bankroll);
        EXPECT_EQ(s.samples[k].back(), p.finalBankroll);
    }
}

TEST(LabRun, BandAndMedianFollowTheSessionsAtEveryCheckpoint)
{
    lab::Config narrow = eventful(lab::System::Martingale);
    narrow.spins = 1000;
    // Bankrolls spread over far more values than there are sessions.
    lab::Config wide = flatOn("S1_17", Wheel::American);
    wide.stake = wide.limit = 100'000;
    wide.sessions = 999;
    for (const lab::Config& c : {narrow, wide}) {
        SCOPED_TRACE(c.stake);
        const lab::Summary s = lab::simulate(c);
        ASSERT_EQ(s.checkpoints.size(), static_cast<std::size_t>(lab::kMaxCheckpoints) + 1);
        EXPECT_EQ(s.checkpoints.front(), 0);
        EXPECT_EQ(s.checkpoints.back(), c.spins);
        EXPECT_EQ(s.checkpoints[1], 10);
        EXPECT_EQ(s.median.front(), static_cast<float>(c.bankroll));
        EXPECT_EQ(s.low.front(), static_cast<float>(c.bankroll));
        for (std::size_t k = 0; k < s.checkpoints.size(); ++k) {
            EXPECT_LE(s.low[k], s.median[k]);
            EXPECT_LE(s.median[k], s.high[k]);
        }
        // At the last spin every session has its final bankroll: the band
        // and the median there are ranks of the finals.
        std::vector<std::int64_t> finals = s.finals;
        std::sort(finals.begin(), finals.end());
        const std::size_t n = finals.size();
        // Ranks are zero-based and round down: 3001 sessions give 300, 1500 and 2700, and 999 give
        // 99, 499 and 898. The strict inequality makes sure the band has width, since with equal
        // finals any rank would match.
        EXPECT_LT(finals[(n - 1) / 10], finals[(n - 1) * 9 / 10]);
        auto rank = [&](std::size_t k) { return static_cast<double>(static_cast<float>(finals[k])); };
        EXPECT_EQ(s.low.back(), rank((n - 1) / 10));
        EXPECT_EQ(s.median.back(), rank((n - 1) / 2));
        EXPECT_EQ(s.high.back(), rank((n - 1) * 9 / 10));
    }

    // Fewer spins than checkpoints: one checkpoint per spin.
    narrow.spins = 7;
    EXPECT_EQ(lab::simulate(narrow).checkpoints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The points of the final bankrolls are ranks of the finals themselves,
// exact where a float is not: above 2^24 a float holds only every second
// whole number, and an odd bankroll there ends up one off.
TEST(LabRun, FinalPointsAreExactRanksOfTheFinals)
{
    lab::Config narrow = eventful(lab::System::Martingale);
    narrow.spins = 1000;
    lab::Config wide = flatOn("S1_17", Wheel::American);  // the spread left to nth_element
    wide.stake = wide.limit = 100'000;
    wide.sessions = 999;
    lab::Config large = flatOn("red", Wheel::European);
    // This is 2^24 + 3, which a float rounds to 16,777,220. Two bets of 1 end at 16,777,217,
    // 16,777,219 or 16,777,221, with chances of about 26%, 50% and 24%, so the 10%, 50% and 90%
    // ranks fall on one each and the median is the opening bankroll.
    large.bankroll = 16'777'219;
    large.stake = large.limit = 1;
    large.spins = 2;
    large.sessions = 10'000;
    for (const lab::Config& c : {narrow, wide, large}) {
        SCOPED_TRACE(c.bankroll);
        const lab::Summary s = lab::simulate(c);
        std::vector<std::int64_t> finals = s.finals;
        std::sort(finals.begin(), finals.end());
        const std::size_t n = finals.size();
        EXPECT_EQ(s.finalPoints, (lab::Summary::Points{finals[(n - 1) / 10], finals[(n - 1) / 2], finals[(n - 1) * 9 / 10]}));
        EXPECT_LT(s.finalPoints.low, s.finalPoints.high);
    }
    const lab::Summary s = lab::simulate(large);
    EXPECT_EQ(s.finalPoints.median, large.bankroll);
    EXPECT_NE(s.median.back(), static_cast<double>(large.bankroll)) << "the chart's float marks, one off";
}

TEST(LabRun, ProgressCountsEverySessionAndCancelStopsWithinAHundredMilliseconds)
{
    lab::Control control;
    lab::Config small = eventful(lab::System::Flat);
    lab::simulate(small, 2, &control);
    EXPECT_EQ(control.done.load(), small.sessions);

    // About a billion spins: many seconds of work unless cancelled.
    lab::Config huge = flatOn("red", Wheel::European);
    huge.spins = 10'000;
    huge.sessions = 100'000;
    // A refused config would run nothing, done would stay at 0 and the wait below would not end.
    ASSERT_EQ(lab::check(huge), lab::ConfigError::None);
    lab::Control running;
    lab::Summary result;
    std::thread run([&] { result = lab::simulate(huge, 0, &running); });
    // Waits for finished sessions so that the cancel meets a run in progress, not one that has yet
    // to start.
    while (running.done.load() < 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Timed from before the flag is set until join returns, so the limit covers the whole run
    // winding down. join also has to come before result is read, as the other thread writes it.
    const auto asked = std::chrono::steady_clock::now();
    running.cancel = true;
    run.join();
    const auto took = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(took, std::chrono::milliseconds(100));
    EXPECT_TRUE(result.cancelled);
    // Fewer sessions than asked show that the cancel ended the run, and the empty finals that
    // partial results are not handed out.
    EXPECT_LT(running.done.load(), huge.sessions);
    EXPECT_TRUE(result.finals.empty());
}

TEST(LabRun, AnInvalidConfigRunsNothing)
{
    lab::Config c = eventful(lab::System::Flat);
    c.stake = 0;
    const lab::Summary s = lab::simulate(c);
    EXPECT_EQ(s.sessions, 0);
    EXPECT_FALSE(s.cancelled);
    EXPECT_TRUE(s.finals.empty());
}

// ---- histogram ----------------------------------------------------------------

TEST(LabHistogram, BinsFollowTheStepOfTheValues)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> values;
        int maxBins;
        std::int64_t low;
        std::int64_t width;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"nothing", {}, 10, 0, 1, {}},
        {"all equal", {500, 500, 500}, 10, 500, 1, {3}},
        {"few values on a grid of 10 keep a bin each", {970, 990, 1000, 1000, 1030}, 10, 970, 10, {1, 0, 1, 2, 0, 0, 1}},
        {"many grid points share bins of whole steps", {0, 10, 20, 30, 40, 50, 60}, 3, 0, 30, {3, 3, 1}},
        {"two values far apart take a bin each", {0, 99}, 4, 0, 99, {1, 1}},
        {"values off the grid of the lowest", {5, 8, 11, 100}, 4, 5, 24, {3, 0, 0, 1}},
    };
    // In the fourth case seven grid points must fit 3 bins, so each bin takes three steps of 10
    // and the counts are 3, 3 and 1. In the last, the distances 3, 6 and 95 from the lowest share
    // only the step 1, and the 96 whole numbers from 5 to 100 split into 4 bins of 24: 5 to 28
    // holds three of the values and 77 to 100 one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lab::Histogram h = lab::histogram(c.values, c.maxBins);
        EXPECT_EQ(h.low, c.low);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.counts, c.counts);
        EXPECT_LE(static_cast<int>(h.counts.size()), c.maxBins);
    }
}

} // namespace
