// Each betting system's stakes over fixed results, against rows written
// by hand: the limit, the line, bust and target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab/Lab.h"

namespace {

using lab::End;
using lab::System;
using rules::Wheel;

// Results for a bet on red: W is 1 (red), L is 2 (black), Z is 0.
std::vector<lab::Spin> results(std::string_view marks, Wheel wheel = Wheel::European)
{
    std::vector<lab::Spin> spins;
    // A mark other than W or L becomes the pocket 0, so a mistyped letter plays as a zero instead
    // of failing. Each spin carries its own wheel.
    for (char m : marks)
        spins.push_back({rules::pocketOf(m == 'W' ? "1" : m == 'L' ? "2" : "0"), wheel});
    return spins;
}

// Fields not set here keep their defaults, and the rows lean on that: the labouchere stake of 50
// on a base of 10 needs a default line whose first and last numbers add up to 5.
lab::Config red(System system)
{
    lab::Config c;
    c.spot = *lab::namedBet("red");
    c.system = system;
    c.bankroll = 1000;
    c.stake = 10;
    c.limit = 1000;
    return c;
}

// One session worked by hand. The two vectors hold one entry per spin that was staked, so they are
// shorter than the marks when the session ends early, and bankrolls must not be empty because its
// last entry is read.
struct Row {
    const char* name;
    lab::Config config;
    const char* marks;
    std::vector<std::int64_t> stakes;
    // The bankroll after each spin is settled: from 1000, a lost stake of 10 gives 990.
    std::vector<std::int64_t> bankrolls;
    End end;
};

// The config is taken by value, so a change made for one row stays out of the others.
lab::Config with(lab::Config c, auto&& change)
{
    change(c);
    return c;
}

TEST(LabSystems, StakesOverFixedResults)
{
    // Stakes are in money, not in units of the base. In the bust row 10, 20 and 40 leave 30 of
    // 100, the next stake of 80 cannot be paid, and the fourth spin leaves no entry. In the first
    // labouchere row the loss at 50 adds 5 to the line, giving 1 + 5 or 60; the wins then leave 2
    // 3 4, then 3 alone, then nothing, and the fresh line asks for 50 again.
    const Row rows[] = {
        {"flat: the base every spin, zero loses", red(System::Flat), "LWZW",
         {10, 10, 10, 10}, {990, 1000, 990, 1000}, End::Finished},
        {"martingale: doubles after each loss, back to the base after a win", red(System::Martingale), "LLLWLW",
         {10, 20, 40, 80, 10, 20}, {990, 970, 930, 1010, 1000, 1020}, End::Finished},
        {"martingale capped at the limit, and doubling on from the capped stake",
         with(red(System::Martingale), [](lab::Config& c) { c.limit = 50; }), "LLLLLWL",
         {10, 20, 40, 50, 50, 50, 10}, {990, 970, 930, 880, 830, 880, 870}, End::Finished},
        {"martingale busts at a stake the bankroll cannot pay, keeping the rest",
         with(red(System::Martingale), [](lab::Config& c) { c.bankroll = 100; }), "LLLLW",
         {10, 20, 40}, {90, 70, 30}, End::Busted},
        {"paroli: doubles after a win, back to the base after three wins or a loss", red(System::Paroli),
         "WWWWLWWL", {10, 20, 40, 10, 20, 10, 20, 40}, {1010, 1030, 1070, 1080, 1060, 1070, 1090, 1050},
         End::Finished},
        {"d'alembert: one base up after a loss, one down after a win, never below the base",
         red(System::DAlembert), "LLWWWL", {10, 20, 30, 20, 10, 10}, {990, 970, 1000, 1020, 1030, 1020},
         End::Finished},
        {"fibonacci: one step on after a loss, two back after a win", red(System::Fibonacci), "LLLWLWWL",
         {10, 10, 20, 30, 10, 20, 10, 10}, {990, 980, 960, 990, 980, 1000, 1010, 1000}, End::Finished},
        {"labouchere: first plus last; a win crosses both off, a loss adds the stake; a finished line starts again",
         red(System::Labouchere), "LWWWL", {50, 60, 60, 30, 50}, {950, 1010, 1070, 1100, 1050}, End::Finished},
        {"labouchere capped at the limit adds the stake placed",
         with(red(System::Labouchere), [](lab::Config& c) { c.limit = 55; }), "LLWL",
         {50, 55, 55, 55}, {950, 895, 950, 895}, End::Finished},
        {"labouchere with a line of one number", with(red(System::Labouchere), [](lab::Config& c) { c.line = {3}; }),
         "WLW", {30, 30, 60}, {1030, 1000, 1060}, End::Finished},
        {"a target ends the session on the spin that reaches it",
         with(red(System::Flat), [](lab::Config& c) { c.target = 1020; }), "WWWW",
         {10, 10}, {1010, 1020}, End::Target},
        {"flat busts when the bankroll falls below the base",
         with(red(System::Flat), [](lab::Config& c) { c.bankroll = 25; }), "LLLW",
         {10, 10}, {15, 5}, End::Busted},
        {"a street pays 9 for one", with(red(System::Flat), [](lab::Config& c) { c.spot = *lab::namedBet("S3_01"); }),
         "WZ", {10, 10}, {1080, 1070}, End::Finished},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<lab::Spin> spins = results(row.marks);
        const lab::Play play = lab::playOver(row.config, spins);
        std::vector<std::int64_t> stakes, bankrolls;
        for (const lab::Step& s : play.steps) {
            stakes.push_back(s.stake);
            bankrolls.push_back(s.bankroll);
        }
        // Comparing whole vectors checks their length too, so a spin played after a bust or a
        // reached target fails here.
        EXPECT_EQ(stakes, row.stakes);
        EXPECT_EQ(bankrolls, row.bankrolls);
        EXPECT_EQ(play.end, row.end);
        EXPECT_EQ(play.finalBankroll, row.bankrolls.back());
        // The total is summed from the row's own stakes, not from the steps played, so it checks
        // the session's count independently.
        std::int64_t wagered = 0;
        for (std::int64_t s : row.stakes)
            wagered += s;
        EXPECT_EQ(play.wagered, wagered);
        // No money appears or vanishes: the bankroll moves by what came back less what was staked.
        // For LLLWLW under martingale, 180 is staked and 160 + 40 comes back, which is the 20
        // gained.
        EXPECT_EQ(play.finalBankroll - row.config.bankroll, play.returned - play.wagered);
    }
}

TEST(LabSystems, LongestLosingRunCountsZerosAsLosses)
{
    // The losing runs are L, LLZ and LZ. If a zero ended a run or was skipped, the longest would
    // be 2 instead of 3.
    const lab::Play play = lab::playOver(red(System::Flat), results("LWLLZWLZ"));
    EXPECT_EQ(play.longestLosingRun, 3);
}

TEST(LabSystems, EachSpinPaysByItsOwnWheel)
{
    // The European 0 cell: 0 pays 18 on the American wheel and 36 on the
    // European one; a 00 cannot come from a European wheel and loses.
    lab::Config c = red(System::Flat);
    c.spot = *lab::namedBet("S1_E0");
    // The last spin has no valid pocket. It still takes a stake and pays nothing, so it counts
    // among the three European spins in the expected loss, which follows the wheel and the stake
    // and not the result.
    const std::vector<lab::Spin> spins = {
        {rules::pocketOf("0"), Wheel::American},
        {rules::pocketOf("0"), Wheel::European},
        {rules::pocketOf("00"), Wheel::American},
        {rules::pocketOf("00"), Wheel::European},
        {-1, Wheel::European},
    };
    const lab::Play play = lab::playOver(c, spins);
    // This has to stop the test on a mismatch, since the loop below indexes the five expected
    // values by step.
    ASSERT_EQ(play.steps.size(), 5u);
    // Multipliers include the stake, so 36 on a stake of 10 returns 360, and 0 is a loss.
    const int expected[] = {18, 36, 18, 0, 0};
    for (std::size_t i = 0; i < play.steps.size(); ++i)
        EXPECT_EQ(play.steps[i].multiplier, expected[i]) << i;
    // 10 per spin at each wheel's house edge: 1/19 on American, 1/37 on European.
    EXPECT_NEAR(play.expectedLoss, 20.0 * (2.0 / 38) + 30.0 * (1.0 / 37), 1e-9);
}

TEST(LabSystems, AnInvalidConfigPlaysNothing)
{
    lab::Config c = red(System::Labouchere);
    // Labouchere takes its stake from the line, so with an empty one there is nothing to bet.
    c.line.clear();
    EXPECT_TRUE(lab::playOver(c, results("WL")).steps.empty());
    // A whole new config, so that the limit is the only thing wrong in the second half.
    c = red(System::Flat);
    c.limit = 5;  // below the stake
    EXPECT_TRUE(lab::playOver(c, results("WL")).steps.empty());
}

// ---- inputs -----------------------------------------------------------------

TEST(LabInputs, LabouchereLineAsTyped)
{
    struct Case {
        const char* text;
        // No value means the text is refused as a whole: "1 0 2" does not yield the two good
        // numbers.
        std::optional<std::vector<int>> line;
    };
    // Thirty numbers are the longest line accepted, and the text with one more is refused.
    const std::vector<int> thirty(30, 1);
    // The cases keep bare pointers into these strings, so both must be complete before the table
    // is built and stay unchanged while it is used.
    std::string thirtyText, thirtyOneText;
    for (int i = 0; i < 30; ++i)
        thirtyText += "1 ";
    thirtyOneText = thirtyText + "1";
    // The edges of the range are 1 and 1000. Repeated separators count as one, and full-width
    // digits and separators read like plain ones. The twenty nines exceed 64 bits and must be
    // refused, not wrapped into range.
    const Case cases[] = {
        {"1 2 3 4", std::vector<int>{1, 2, 3, 4}},
        {"  5  ", std::vector<int>{5}},
        {"1,2,,3", std::vector<int>{1, 2, 3}},
        {"１、２・３　4，5", std::vector<int>{1, 2, 3, 4, 5}},
        {"1000", std::vector<int>{1000}},
        {thirtyText.c_str(), thirty},
        {"", std::nullopt},
        {" , ", std::nullopt},
        {"0", std::nullopt},
        {"1 0 2", std::nullopt},
        {"1001", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1 -2", std::nullopt},
        {"1.5", std::nullopt},
        {"1 x", std::nullopt},
        {thirtyOneText.c_str(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lab::parseLine(c.text), c.line);
    }
}

TEST(LabInputs, TheFirstInputOutOfRangeIsNamed)
{
    using lab::ConfigError;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(lab::Config&);
        ConfigError error;
    };
    // The first row shows that the defaults pass, which lets every other row blame its own change.
    // Pairs of rows mark the edges: a limit may equal the stake, but a target must lie above the
    // bankroll.
    const Case cases[] = {
        {"defaults", [](lab::Config&) {}, ConfigError::None},
        {"spot", [](lab::Config& c) { c.spot = rules::kSpotCount; }, ConfigError::Spot},
        {"bankroll 0", [](lab::Config& c) { c.bankroll = 0; }, ConfigError::Bankroll},
        {"bankroll too large", [](lab::Config& c) { c.bankroll = lab::kMaxMoney + 1; }, ConfigError::Bankroll},
        {"stake 0", [](lab::Config& c) { c.stake = 0; }, ConfigError::Stake},
        {"limit below the stake", [](lab::Config& c) { c.limit = c.stake - 1; }, ConfigError::Limit},
        {"limit equal to the stake", [](lab::Config& c) { c.limit = c.stake; }, ConfigError::None},
        {"target at the bankroll", [](lab::Config& c) { c.target = c.bankroll; }, ConfigError::Target},
        {"target above", [](lab::Config& c) { c.target = c.bankroll + 1; }, ConfigError::None},
        {"spins 0", [](lab::Config& c) { c.spins = 0; }, ConfigError::Spins},
        {"spins too many", [](lab::Config& c) { c.spins = lab::kMaxSpins + 1; }, ConfigError::Spins},
        {"sessions 0", [](lab::Config& c) { c.sessions = 0; }, ConfigError::Sessions},
        {"too many spins in all",
         [](lab::Config& c) {
             // Each value is at its own maximum; it is their product that is too large, and the
             // error is reported on the sessions.
             c.spins = lab::kMaxSpins;
             c.sessions = lab::kMaxSessions;
         },
         ConfigError::Sessions},
        {"labouchere without a line",
         [](lab::Config& c) {
             c.system = lab::System::Labouchere;
             c.line.clear();
         },
         ConfigError::Line},
        {"a line is ignored by other systems", [](lab::Config& c) { c.line = {0}; }, ConfigError::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no change carries over to the next.
        lab::Config config;
        c.change(config);
        EXPECT_EQ(lab::check(config), c.error);
    }
}

} // namespace
