#pragma once
// The strategy lab: a betting system played on one bet for many sessions,
// paid with the catalogue's own multipliers, and the exact expected value
// of every bet. Plain C++, no Qt.

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/HouseRules.h"

namespace lab {

enum class System : std::uint8_t {
    Flat,        // the base stake every spin
    Martingale,  // double after a loss, back to the base after a win
    Paroli,      // double after a win, back to the base after a loss or the third win in a row
    DAlembert,   // one base more after a loss, one less after a win (never below the base)
    Fibonacci,   // the base times 1, 1, 2, 3, 5, …: one step on after a loss, two back after a win
    Labouchere,  // first plus last number of a line; a win crosses both off, a loss adds the stake
};
inline constexpr int kSystemCount = 6;
inline constexpr int kParoliWins = 3;

// What the inputs may hold: bounded so that no sum of a run can overflow
// 64 bits (at most 36 times the limit comes back per spin, over at most
// kMaxTotalSpins spins) and a run's record of bankrolls stays within a few
// tens of megabytes.
inline constexpr std::int64_t kMaxMoney = 100'000'000;  // bankroll, stake, limit, target
inline constexpr int kMaxSpins = 100'000;
inline constexpr int kMaxSessions = 100'000;
inline constexpr std::int64_t kMaxTotalSpins = 1'000'000'000;  // sessions times spins
inline constexpr int kMaxLineLength = 30;
inline constexpr int kMaxLineNumber = 1000;

struct Config {
    rules::Wheel wheel = rules::Wheel::European;
    int spot = 0;  // book index of the bet, see namedBet()
    System system = System::Flat;
    // Labouchère's line, in base stakes; a line crossed off completely
    // starts again as typed.
    std::vector<int> line{1, 2, 3, 4};
    std::int64_t bankroll = rules::kStartingBankroll;  // as at the table
    std::int64_t stake = 10;  // the base stake
    std::int64_t limit = 1000;  // the table's limit per spot
    std::int64_t target = 0;    // stop on reaching this bankroll; 0 for no target
    int spins = 1000;           // per session
    int sessions = 10'000;
    std::uint64_t seed = 1;
    // The table's posted rules, played as the table settles them: what a
    // chip is worth in units (the stake and the limit are whole chips) and
    // what the single zero does to an even-money bet.
    int chipValue = 1;
    rules::ZeroRule zeroRule = rules::ZeroRule::Lose;
};

enum class ConfigError { None, Spot, Bankroll, Stake, Limit, Target, Spins, Sessions, Line, House };
// The first input out of its range: the spot is no book index; bankroll,
// stake or limit below 1 or above kMaxMoney; the limit below the stake;
// a target not above the bankroll (0 is no target); spins or sessions
// below 1 or above their maximum, or more than kMaxTotalSpins spins in
// all (reported as Sessions); Labouchère without a line of 1 to
// kMaxLineLength numbers of 1 to kMaxLineNumber; a chip value not of
// rules::kChipValues, a zero rule none of the three, or a stake or limit
// that is no whole number of chips (House).
ConfigError check(const Config& config);

// ---- bets -------------------------------------------------------------------

// The bets a player names rather than points at: "red", "black", "odd",
// "even", "low", "high", "dozen1".."dozen3", "column1".."column3".
std::span<const std::string_view> betNames();
// The book index of a named bet or of a spot code ("S2_02"); nothing for
// any other text.
std::optional<int> namedBet(std::string_view nameOrCode);

// What a bet returns on average, as an exact fraction of the stake: the
// multipliers (chip included) summed over the wheel's pockets, against the
// number of pockets. The expected value is returned / pockets - 1.
struct Edge {
    int returned = 0;
    int pockets = 0;
    // The expected value as a percentage of the stake (negative: a loss).
    double percent() const { return pockets ? 100.0 * (returned - pockets) / pockets : 0.0; }
    // The house edge: the share of every stake the house keeps on average, in percent.
    double houseEdge() const { return -percent(); }
    friend bool operator==(const Edge&, const Edge&) = default;
};
Edge edge(int spot, rules::Wheel wheel);

// The house edge of a bet under the single zero's rule for even-money
// bets, exactly: the expected loss per unit of the bet first placed, as a
// fraction. La partage gives half back on the single zero; en prison holds
// the bet for one more spin, where a win gives it back and anything else
// (a second zero too) loses it: an absorbing chain of two states, the bet
// placed and the bet held, solved in closed form. Any other bet, wheel or
// rule has the edge of edge().
struct ExactEdge {
    std::int64_t loss = 0;  // expected loss per unit staked: loss / per
    std::int64_t per = 1;
    double houseEdge() const { return per ? 100.0 * static_cast<double>(loss) / static_cast<double>(per) : 0.0; }
    friend bool operator==(const ExactEdge&, const ExactEdge&) = default;
};
ExactEdge edge(int spot, rules::Wheel wheel, rules::ZeroRule rule);

// Labouchère's line as typed: whole numbers separated by blanks, commas,
// "、" or "・". Nothing for an empty line, any other character, or numbers
// or a length outside the limits above.
std::optional<std::vector<int>> parseLine(std::string_view text);

// ---- one session --------------------------------------------------------------

enum class End : std::uint8_t {
    Finished,  // played every spin
    Busted,    // the system asked for a stake the bankroll cannot pay
    Target,    // reached the target
};

struct Step {
    std::int64_t stake = 0;  // placed on the spin
    int multiplier = 0;      // what the spin paid per chip, chip included; 0 lost
    std::int64_t bankroll = 0;  // after the spin
    // Given back by the zero's rule on the spin (within the bankroll after
    // it): half the stake on la partage, en prison a held bet the spin won.
    std::int64_t back = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

// A result the system is played over: a pocket id (rules::pocketOf) and
// the wheel it came from, which decides the pay.
struct Spin {
    int pocket = 0;
    rules::Wheel wheel = rules::Wheel::European;
};

struct Play {
    End end = End::Finished;
    std::vector<Step> steps;  // one per spin played
    std::int64_t finalBankroll = 0;
    std::int64_t wagered = 0;
    std::int64_t returned = 0;  // payouts, chips included
    int longestLosingRun = 0;
    // What the house keeps on average of these stakes, each at the edge of
    // its spin's wheel and the zero rule: sum of stake * house edge / 100.
    double expectedLoss = 0;
    // A bet still held en prison when the session ended: it left the
    // bankroll with its stake and counts as lost.
    std::int64_t held = 0;
};

// The system played once over fixed results (config.spins, config.sessions,
// config.seed and config.wheel are not used: each spin pays by its own
// wheel, and the zero rule takes the single zero of the single-zero wheel
// only). Stops at bust or target like a session of a run. A spin whose
// pocket is no pocket of its wheel loses the stake (and a held bet).
Play playOver(const Config& config, std::span<const Spin> spins);

// ---- a run ------------------------------------------------------------------

// Shared with a running simulate(): the caller may set cancel from any
// thread; done counts the sessions played so far.
struct Control {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
};

// The bankrolls of every session are kept at up to this many evenly spaced
// spins (and at the start), for the median and the band.
inline constexpr int kMaxCheckpoints = 100;
// The single sessions a run replays in full for the chart: its first ones.
inline constexpr int kSampleSessions = 3;

struct Summary {
    bool cancelled = false;  // stopped by Control::cancel; nothing else is filled
    int sessions = 0;
    int busted = 0;
    int reachedTarget = 0;
    int finished = 0;
    std::int64_t spinsPlayed = 0;  // by every session, up to its end
    std::int64_t wagered = 0;
    std::int64_t returned = 0;
    std::int64_t totalFinal = 0;  // the final bankrolls summed
    int longestLosingRun = 0;     // over every session
    Edge edge;                    // of the bet under the run's wheel
    ExactEdge ruled;              // of the bet under the run's wheel and zero rule
    std::vector<std::int64_t> finals;  // final bankroll of each session, by number
    // The 10%, 50% and 90% points of the final bankrolls, exact.
    struct Points {
        std::int64_t low = 0, median = 0, high = 0;
        friend bool operator==(const Points&, const Points&) = default;
    };
    Points finalPoints;

    // The spins at which the bankrolls were taken (0 first, the last spin
    // last), and at each: the 10%, 50% and 90% points over the sessions,
    // for the chart (from bankrolls held as floats: above 2^24 a few units
    // off). A session that ended early keeps its last bankroll.
    std::vector<int> checkpoints;
    std::vector<double> low, median, high;
    // The bankroll after every spin (the start first) of sessions 0, 1, 2.
    std::vector<std::vector<std::int64_t>> samples;

    double meanFinal() const { return sessions ? static_cast<double>(totalFinal) / sessions : 0.0; }
    // Lost per unit wagered, in percent; to set beside edge.houseEdge().
    double observedLoss() const { return wagered ? 100.0 * static_cast<double>(wagered - returned) / static_cast<double>(wagered) : 0.0; }

    friend bool operator==(const Summary&, const Summary&) = default;
};

// Plays config.sessions sessions of config.spins spins on `threads`
// threads (0: one per core). Session k draws from Stream(config.seed, k),
// so the summary is the same whatever the thread count. An invalid config
// gives an empty summary.
Summary simulate(const Config& config, int threads = 0, Control* control = nullptr);

// Replays session k of a run with every step.
Play replay(const Config& config, int session);

// ---- for the charts ---------------------------------------------------------

// Counts of values in bins of equal width from `low` on. The width is a
// multiple of the step every value keeps from the smallest (bankrolls move
// in whole stakes), so no bin is emptied by the grid alone.
struct Histogram {
    std::int64_t low = 0;
    std::int64_t width = 1;
    std::vector<int> counts;
};
Histogram histogram(std::span<const std::int64_t> values, int maxBins);

} // namespace lab
