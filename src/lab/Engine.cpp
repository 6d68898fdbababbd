// Sessions of a betting system: the stakes, the pay from the catalogue,
// bust and target, and a run of many sessions over every core.

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <thread>
#include <type_traits>

#include "lab/Lab.h"
#include "lab/Stream.h"

namespace lab {
namespace {

constexpr std::int64_t kNoTarget = std::numeric_limits<std::int64_t>::max();

// In a pay table, the pocket the zero's rule takes: the chip is lost
// unless the rule gives some or all of it back.
constexpr int kTaken = -2;

// The zero rule a bet is played under: the config's for an even-money bet,
// Lose for every other bet (the rule does not touch it).
rules::ZeroRule zeroRuleOf(const Config& c)
{
    return rules::isEvenMoney(c.spot) ? c.zeroRule : rules::ZeroRule::Lose;
}

// What a bet pays beyond the chip on `pocket` of `wheel`: the multiplier
// less one, -1 where the chip is lost, kTaken where the zero's rule takes
// the pocket.
int netOf(const Config& c, std::string_view pocket, rules::Wheel wheel)
{
    if (rules::zeroRuleTakes(zeroRuleOf(c), pocket, wheel))
        return kTaken;
    return rules::multiplier(c.spot, pocket, wheel) - 1;
}

// The house edge a config's stakes meet on `wheel`, in percent.
double houseEdgeOf(const Config& c, rules::Wheel wheel)
{
    const rules::ZeroRule rule = zeroRuleOf(c);
    return rule == rules::ZeroRule::Lose ? edge(c.spot, wheel).houseEdge() : edge(c.spot, wheel, rule).houseEdge();
}

// What every session of a config shares, worked out once.
struct Plan {
    // What the bet pays beyond the chip on each pocket of the config's
    // wheel, by its place in rules::pockets(): see netOf().
    std::array<int, rules::kPocketCount> net{};
    std::uint64_t pockets = 0;
    std::uint64_t threshold = 0;
    std::int64_t bankroll = 0;
    std::int64_t base = 0;
    std::int64_t limit = 0;
    std::int64_t target = kNoTarget;
    std::vector<std::int64_t> line;  // Labouchère's line in money
    rules::ZeroRule zeroRule = rules::ZeroRule::Lose;  // as the bet is played

    explicit Plan(const Config& c)
        : bankroll(c.bankroll)
        , base(c.stake)
        , limit(c.limit)
        , target(c.target > 0 ? c.target : kNoTarget)
        , zeroRule(zeroRuleOf(c))
    {
        const auto wheelPockets = rules::pockets(c.wheel);
        pockets = wheelPockets.size();
        threshold = Mapping64::threshold(pockets);
        for (std::size_t p = 0; p < wheelPockets.size(); ++p)
            net[p] = netOf(c, wheelPockets[p], c.wheel);
        for (int n : c.line)
            line.push_back(n * c.stake);
    }
};

// The Fibonacci numbers 1, 1, 2, 3, …, as far as 64 bits hold them.
constexpr auto kFibonacci = [] {
    std::array<std::uint64_t, 92> f{};
    f[0] = f[1] = 1;
    for (std::size_t i = 2; i < f.size(); ++i)
        f[i] = f[i - 1] + f[i - 2];
    return f;
}();

// The stake a system asks for next and how a result moves it. The stake
// placed is what the system asks, capped at the table's limit; the next
// stake follows from the stake placed.
template <System S>
class Progression {
public:
    explicit Progression(const Plan& plan)
        : base_(plan.base)
        , limit_(plan.limit)
        , want_(plan.base)
    {
        if constexpr (S == System::Labouchere) {
            start_ = &plan.line;
            line_.reserve(plan.line.size() + 64);
            line_ = plan.line;
            want_ = lineStake();
        }
    }

    std::int64_t stake() const { return std::min(want_, limit_); }

    void settle(bool won, std::int64_t placed)
    {
        // Wins and losses come at random: the choices are made without a
        // branch, which the processor would mispredict half the time.
        if constexpr (S == System::Flat) {
            (void)won;
            (void)placed;
        } else if constexpr (S == System::Martingale) {
            want_ = pick(won, base_, 2 * placed);
        } else if constexpr (S == System::Paroli) {
            wins_ = (wins_ + 1) & -static_cast<int>(won);
            wins_ = wins_ == kParoliWins ? 0 : wins_;
            want_ = pick(wins_ == 0, base_, 2 * placed);
        } else if constexpr (S == System::DAlembert) {
            want_ = pick(won, std::max(base_, placed - base_), placed + base_);
        } else if constexpr (S == System::Fibonacci) {
            step_ = static_cast<int>(
                pick(won, std::max(0, step_ - 2), std::min(step_ + 1, static_cast<int>(kFibonacci.size()) - 1)));
            const std::uint64_t f = kFibonacci[static_cast<std::size_t>(step_)];
            want_ = f > maxSteps_ ? limit_ : static_cast<std::int64_t>(f) * base_;
        } else if constexpr (S == System::Labouchere) {
            if (won) {
                // Both ends crossed off (the last number alone when one is
                // left); a line crossed off completely starts again.
                ++head_;
                if (head_ < line_.size())
                    line_.pop_back();
                if (head_ >= line_.size()) {
                    line_ = *start_;
                    head_ = 0;
                }
            } else {
                line_.push_back(placed);
            }
            want_ = lineStake();
        }
    }

private:
    std::int64_t lineStake() const
    {
        const std::size_t left = line_.size() - head_;
        return left == 1 ? line_[head_] : line_[head_] + line_.back();
    }

    static std::int64_t pick(bool condition, std::int64_t yes, std::int64_t no)
    {
        const std::int64_t mask = -static_cast<std::int64_t>(condition);
        return (yes & mask) | (no & ~mask);
    }

    std::int64_t base_;
    std::int64_t limit_;
    std::int64_t want_;
    std::uint64_t maxSteps_ = static_cast<std::uint64_t>(limit_ / base_);  // base stakes within the limit
    int wins_ = 0;
    int step_ = 0;
    const std::vector<std::int64_t>* start_ = nullptr;
    std::vector<std::int64_t> line_;
    std::size_t head_ = 0;
};

struct Outcome {
    End end = End::Finished;
    std::int64_t spins = 0;
    std::int64_t bankroll = 0;
    std::int64_t wagered = 0;
    std::int64_t returned = 0;
    int longestLosingRun = 0;
    std::int64_t held = 0;
};

// One session, played a stretch of spins at a time. netOf() gives what
// the next spin pays per chip beyond the chip itself (-1: the chip is
// lost; kTaken: lost, and the zero rule Z gives back half of it or holds
// it), onStep(stake, multiplier, back, bankroll) sees every spin played.
// En prison, a held bet rides beside the next stake: that spin gives it
// back when it wins the bet and keeps it otherwise.
template <System S, rules::ZeroRule Z>
class Session {
public:
    explicit Session(const Plan& plan)
        : plan_(plan)
        , progression_(plan)
        , bankroll_(plan.bankroll)
    {
    }

    // Plays the session in stretches: stretch k ends when ends[k] spins
    // have been played in all (ends ascending), and onMark(k, bankroll)
    // sees the bankroll then. A session that has ended keeps its last
    // bankroll for the marks still to come. One loop for all the
    // stretches, so the sums stay in registers from the first spin to the
    // last.
    template <class NetOf, class OnStep, class OnMark>
    void play(std::span<const int> ends, NetOf&& netOf, OnStep&& onStep, OnMark&& onMark)
    {
        // Without a target the loop asks nothing of it: a spin is a few
        // instructions, and a compare of its own is a good part of them.
        if (plan_.target == kNoTarget)
            playTo<false>(ends, netOf, onStep, onMark);
        else
            playTo<true>(ends, netOf, onStep, onMark);
    }

    Outcome outcome() const
    {
        // Every chip staked came back or was lost: what came back is the
        // stakes plus the change of the bankroll.
        return {end_, spins_, bankroll_, wagered_, wagered_ + bankroll_ - plan_.bankroll, longest_, held_};
    }

private:
    template <bool Targeted, class NetOf, class OnStep, class OnMark>
    void playTo(std::span<const int> ends, NetOf& netOf, OnStep& onStep, OnMark& onMark)
    {
        std::int64_t bankroll = bankroll_;
        std::int64_t wagered = wagered_;
        int run = run_;
        int longest = longest_;
        std::int64_t held = held_;
        End end = end_;
        const std::int64_t target = plan_.target;
        auto played = static_cast<int>(spins_);
        std::size_t k = 0;
        for (; k < ends.size() && end == End::Finished; ++k) {
            int left = ends[k] - played;  // counting down keeps a register free for the sums
            for (; left > 0; --left) {
                const std::int64_t placed = progression_.stake();
                if (placed > bankroll) {
                    end = End::Busted;
                    break;
                }
                int net = netOf();
                std::int64_t back = 0;
                if constexpr (Z == rules::ZeroRule::LaPartage) {
                    const bool taken = net == kTaken;
                    net = taken ? -1 : net;
                    back = taken ? rules::partageBack(placed) : 0;
                } else if constexpr (Z == rules::ZeroRule::EnPrison) {
                    const bool taken = net == kTaken;
                    net = taken ? -1 : net;
                    back = net >= 0 ? held : 0;
                    held = taken ? placed : 0;
                }
                bankroll += placed * net + back;
                wagered += placed;
                const bool won = net >= 0;
                run = (run + 1) & -static_cast<int>(!won);
                longest = std::max(longest, run);
                progression_.settle(won, placed);
                onStep(placed, net + 1, back, bankroll);
                if (Targeted && bankroll >= target) {
                    end = End::Target;
                    --left;
                    break;
                }
            }
            played = ends[k] - left;
            onMark(k, bankroll);
        }
        for (; k < ends.size(); ++k)
            onMark(k, bankroll);
        bankroll_ = bankroll;
        wagered_ = wagered;
        run_ = run;
        longest_ = longest;
        held_ = held;
        end_ = end;
        spins_ = played;
    }

    const Plan& plan_;
    Progression<S> progression_;
    End end_ = End::Finished;
    std::int64_t spins_ = 0;
    std::int64_t bankroll_;
    std::int64_t wagered_ = 0;
    int run_ = 0;
    int longest_ = 0;
    std::int64_t held_ = 0;  // en prison: the bet held for the next spin
};

// Calls f with the system as a compile-time constant, so that each
// session loop is compiled for its own system.
template <class F>
decltype(auto) withSystem(System s, F&& f)
{
    switch (s) {
    case System::Flat: return f(std::integral_constant<System, System::Flat>{});
    case System::Martingale: return f(std::integral_constant<System, System::Martingale>{});
    case System::Paroli: return f(std::integral_constant<System, System::Paroli>{});
    case System::DAlembert: return f(std::integral_constant<System, System::DAlembert>{});
    case System::Fibonacci: return f(std::integral_constant<System, System::Fibonacci>{});
    case System::Labouchere: break;
    }
    return f(std::integral_constant<System, System::Labouchere>{});
}

// Calls f with the zero rule as a compile-time constant.
template <class F>
decltype(auto) withZeroRule(rules::ZeroRule z, F&& f)
{
    switch (z) {
    case rules::ZeroRule::LaPartage: return f(std::integral_constant<rules::ZeroRule, rules::ZeroRule::LaPartage>{});
    case rules::ZeroRule::EnPrison: return f(std::integral_constant<rules::ZeroRule, rules::ZeroRule::EnPrison>{});
    case rules::ZeroRule::Lose: break;
    }
    return f(std::integral_constant<rules::ZeroRule, rules::ZeroRule::Lose>{});
}

Play playWithSteps(const Config& config, int spins, const std::function<int()>& netOf)
{
    const Plan plan(config);
    Play result;
    result.steps.reserve(static_cast<std::size_t>(spins));
    const Outcome o = withSystem(config.system, [&](auto system) {
        return withZeroRule(plan.zeroRule, [&](auto zero) {
            Session<decltype(system)::value, decltype(zero)::value> session(plan);
            const int ends[] = {spins};
            session.play(
                ends, netOf,
                [&](std::int64_t stake, int m, std::int64_t back, std::int64_t bankroll) {
                    result.steps.push_back({stake, m, bankroll, back});
                },
                [](std::size_t, std::int64_t) {});
            return session.outcome();
        });
    });
    result.held = o.held;
    result.end = o.end;
    result.finalBankroll = o.bankroll;
    result.wagered = o.wagered;
    result.returned = o.returned;
    result.longestLosingRun = o.longestLosingRun;
    return result;
}

bool validForOneSession(const Config& config)
{
    Config one = config;
    one.spins = 1;
    one.sessions = 1;
    return check(one) == ConfigError::None;
}

// The threads a run uses: `asked`, or one per core.
int threadCount(int asked, int sessions)
{
    int n = asked > 0 ? asked : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(n, 1, std::max(1, sessions));
}

// Runs work(thread) on n threads, the calling thread being one of them.
template <class Work>
void onThreads(int n, Work&& work)
{
    std::vector<std::thread> others;
    others.reserve(static_cast<std::size_t>(n - 1));
    for (int t = 1; t < n; ++t)
        others.emplace_back([&work, t] { work(t); });
    work(0);
    for (std::thread& t : others)
        t.join();
}

// The least and the greatest of values: a plain pass the compiler keeps in
// registers (std::minmax_element's iterators cost a store and a load per
// value).
template <class T>
std::pair<T, T> lowHigh(std::span<const T> values)
{
    T low = values[0];
    T high = values[0];
    for (T v : values) {
        low = v < low ? v : low;
        high = high < v ? v : high;
    }
    return {low, high};
}

// The values of ranks (n-1)/10, (n-1)/2 and (n-1)*9/10 of whole numbers:
// bankrolls, exact or held as floats (a float minus a float is exact here,
// as the difference of two whole numbers this close is one a float holds).
// Bankrolls of a checkpoint usually lie within a few thousand of each
// other: then a count of each value finds all three in two passes without
// a comparison; a wider spread is left to nth_element. The values are
// reordered. `low` and `highest` are the least and greatest value.
template <class T>
std::array<T, 3> ranks(std::span<T> values, std::vector<std::uint32_t>& counts, T low, T highest)
{
    const std::size_t n = values.size();
    const std::array<std::size_t, 3> wanted = {(n - 1) / 10, (n - 1) / 2, (n - 1) * 9 / 10};
    std::array<T, 3> found{};
    const double spread = static_cast<double>(highest) - static_cast<double>(low);
    if (spread <= 4.0 * static_cast<double>(n) + 4096.0) {
        const auto above = [low](T v) { return static_cast<std::size_t>(v - low); };
        counts.assign(above(highest) + 1, 0);
        for (T v : values)
            ++counts[above(v)];
        std::size_t below = 0;  // values under the current one
        std::size_t k = 0;
        for (std::size_t v = 0; v < counts.size() && k < wanted.size(); ++v) {
            below += counts[v];
            while (k < wanted.size() && wanted[k] < below)
                found[k++] = low + static_cast<T>(v);
        }
        return found;
    }
    // Highest rank first: each nth_element leaves the ranks below its
    // point in front, where the next one searches.
    auto end = values.end();
    for (int k = 2; k >= 0; --k) {
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(wanted[static_cast<std::size_t>(k)]);
        std::nth_element(values.begin(), at, end);
        found[static_cast<std::size_t>(k)] = *at;
        end = at + 1;
    }
    return found;
}

// As above, finding the least and greatest value first.
template <class T>
std::array<T, 3> ranks(std::span<T> values, std::vector<std::uint32_t>& counts)
{
    const auto [low, high] = lowHigh(std::span<const T>(values));
    return ranks(values, counts, low, high);
}

} // namespace

Play playOver(const Config& config, std::span<const Spin> spins)
{
    if (!validForOneSession(config))
        return {};
    // The pay of each wheel beyond the chip, a pocket that is not on its
    // wheel losing the chip.
    std::array<std::array<int, rules::kPocketCount>, 2> pay{};
    for (auto& wheelPay : pay)
        wheelPay.fill(-1);
    std::array<double, 2> houseEdge{};
    for (rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European}) {
        const auto w = static_cast<std::size_t>(wheel);
        for (std::string_view pocket : rules::pockets(wheel))
            pay[w][static_cast<std::size_t>(rules::pocketOf(pocket))] = netOf(config, pocket, wheel);
        houseEdge[w] = houseEdgeOf(config, wheel);
    }
    std::size_t next = 0;
    const auto netOf = [&] {
        const Spin& s = spins[next++];
        if (s.pocket < 0 || s.pocket >= rules::kPocketCount)
            return -1;
        return pay[static_cast<std::size_t>(s.wheel)][static_cast<std::size_t>(s.pocket)];
    };
    Play result = playWithSteps(config, static_cast<int>(spins.size()), netOf);
    for (std::size_t i = 0; i < result.steps.size(); ++i)
        result.expectedLoss += static_cast<double>(result.steps[i].stake) * houseEdge[static_cast<std::size_t>(spins[i].wheel)] / 100.0;
    return result;
}

Play replay(const Config& config, int session)
{
    if (check(config) != ConfigError::None || session < 0)
        return {};
    const Plan plan(config);
    Stream stream(config.seed, static_cast<std::uint64_t>(session));
    Play result = playWithSteps(config, config.spins, [&] {
        return plan.net[static_cast<std::size_t>(stream.below(plan.pockets, plan.threshold))];
    });
    result.expectedLoss = static_cast<double>(result.wagered) * houseEdgeOf(config, config.wheel) / 100.0;
    return result;
}

Summary simulate(const Config& config, int threads, Control* control)
{
    Summary summary;
    if (check(config) != ConfigError::None)
        return summary;
    Control own;
    Control& ctl = control ? *control : own;
    const Plan plan(config);
    const int sessions = config.sessions;
    const int spins = config.spins;
    const int nThreads = threadCount(threads, sessions);

    // Checkpoint k is taken after checkpoints[k] spins.
    const int intervals = std::min(spins, kMaxCheckpoints);
    std::vector<int> checkpoints(static_cast<std::size_t>(intervals) + 1);
    for (int k = 0; k <= intervals; ++k)
        checkpoints[static_cast<std::size_t>(k)] = static_cast<int>(static_cast<std::int64_t>(k) * spins / intervals);
    // The bankrolls at the checkpoints, every session's in a row of its
    // own; floats halve the memory and are exact to far below a chart's
    // pixel. Every mark is written before it is read, so none is zeroed
    // first: that would be a pass over megabytes for nothing.
    const std::size_t rows = checkpoints.size();
    const auto n = static_cast<std::size_t>(sessions);
    const auto marks = std::make_unique_for_overwrite<float[]>(rows * n);
    std::vector<std::int64_t> finals(n);
    std::vector<End> ends(n);

    struct Totals {
        std::int64_t spins = 0;
        std::int64_t wagered = 0;
        std::int64_t returned = 0;
        int longest = 0;
    };
    std::vector<Totals> totals(static_cast<std::size_t>(nThreads));
    // Sessions are handed out in small chunks, so threads finish together;
    // which thread plays a session changes nothing in its result.
    constexpr int kChunk = 8;
    std::atomic<int> nextSession{0};

    onThreads(nThreads, [&](int t) {
        Totals& mine = totals[static_cast<std::size_t>(t)];
        // The pay table on this thread's own stack, where the session loop
        // reaches it without a register of its own.
        const std::array<int, rules::kPocketCount> net = plan.net;
        withSystem(config.system, [&](auto system) { withZeroRule(plan.zeroRule, [&](auto zero) {
            constexpr System S = decltype(system)::value;
            constexpr rules::ZeroRule Z = decltype(zero)::value;
            for (;;) {
                const int first = nextSession.fetch_add(kChunk, std::memory_order_relaxed);
                if (first >= sessions)
                    return;
                const int last = std::min(first + kChunk, sessions);
                for (int s = first; s < last; ++s) {
                    if (ctl.cancel.load(std::memory_order_relaxed))
                        return;
                    Stream stream(config.seed, static_cast<std::uint64_t>(s));
                    const auto draw = [&] {
                        return net[static_cast<std::size_t>(stream.below(plan.pockets, plan.threshold))];
                    };
                    const auto column = static_cast<std::size_t>(s);
                    float* mark = &marks[column * rows];
                    mark[0] = static_cast<float>(plan.bankroll);
                    Session<S, Z> session(plan);
                    session.play(
                        std::span<const int>(checkpoints).subspan(1), draw,
                        [](std::int64_t, int, std::int64_t, std::int64_t) {},
                        [mark](std::size_t k, std::int64_t bankroll) { mark[k + 1] = static_cast<float>(bankroll); });
                    const Outcome o = session.outcome();
                    finals[column] = o.bankroll;
                    ends[column] = o.end;
                    mine.spins += o.spins;
                    mine.wagered += o.wagered;
                    mine.returned += o.returned;
                    mine.longest = std::max(mine.longest, o.longestLosingRun);
                    ctl.done.fetch_add(1, std::memory_order_relaxed);
                }
            }
        }); });
    });
    if (ctl.cancel.load()) {
        summary.cancelled = true;
        return summary;
    }

    summary.sessions = sessions;
    summary.edge = edge(config.spot, config.wheel);
    summary.ruled = edge(config.spot, config.wheel, config.zeroRule);
    for (const Totals& t : totals) {
        summary.spinsPlayed += t.spins;
        summary.wagered += t.wagered;
        summary.returned += t.returned;
        summary.longestLosingRun = std::max(summary.longestLosingRun, t.longest);
    }
    for (std::size_t s = 0; s < n; ++s) {
        summary.totalFinal += finals[s];
        switch (ends[s]) {
        case End::Busted: ++summary.busted; break;
        case End::Target: ++summary.reachedTarget; break;
        case End::Finished: ++summary.finished; break;
        }
    }
    // The points of the final bankrolls from the bankrolls themselves: the
    // marks the band is drawn from are floats, a few units off above 2^24.
    {
        std::vector<std::int64_t> values = finals;
        std::vector<std::uint32_t> counts;
        const std::array<std::int64_t, 3> at = ranks(std::span<std::int64_t>(values), counts);
        summary.finalPoints = {at[0], at[1], at[2]};
    }
    summary.finals = std::move(finals);

    // The 10%, 50% and 90% points of each checkpoint's row.
    summary.checkpoints = std::move(checkpoints);
    summary.low.resize(rows);
    summary.median.resize(rows);
    summary.high.resize(rows);
    // Rows are gathered in blocks as wide as a cache line of marks, so
    // each session's marks are read once per block.
    constexpr std::size_t kBlock = 16;
    std::atomic<std::size_t> nextBlock{0};
    onThreads(std::min<int>(nThreads, static_cast<int>((rows + kBlock - 1) / kBlock)), [&](int) {
        const auto scratch = std::make_unique_for_overwrite<float[]>(kBlock * n);
        std::vector<std::uint32_t> counts;
        for (;;) {
            const std::size_t first = nextBlock.fetch_add(kBlock, std::memory_order_relaxed);
            if (first >= rows)
                return;
            const std::size_t width = std::min(kBlock, rows - first);
            // Each row's least and greatest mark on the way, so the ranks
            // need no pass of their own to find them.
            std::array<float, kBlock> low;
            std::array<float, kBlock> high;
            for (std::size_t j = 0; j < width; ++j)
                low[j] = high[j] = marks[first + j];
            for (std::size_t k = 0; k < n; ++k) {
                const float* mark = &marks[k * rows + first];
                for (std::size_t j = 0; j < width; ++j) {
                    const float v = mark[j];
                    scratch[j * n + k] = v;
                    low[j] = v < low[j] ? v : low[j];
                    high[j] = high[j] < v ? v : high[j];
                }
            }
            for (std::size_t j = 0; j < width; ++j) {
                const std::size_t r = first + j;
                const std::array<float, 3> at = ranks(std::span<float>(&scratch[j * n], n), counts, low[j], high[j]);
                summary.low[r] = at[0];
                summary.median[r] = at[1];
                summary.high[r] = at[2];
            }
        }
    });

    for (int s = 0; s < std::min(kSampleSessions, sessions); ++s) {
        const Play p = replay(config, s);
        std::vector<std::int64_t> path;
        path.reserve(p.steps.size() + 1);
        path.push_back(config.bankroll);
        for (const Step& step : p.steps)
            path.push_back(step.bankroll);
        summary.samples.push_back(std::move(path));
    }
    return summary;
}

Histogram histogram(std::span<const std::int64_t> values, int maxBins)
{
    Histogram h;
    if (values.empty() || maxBins < 1)
        return h;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    h.low = *lowest;
    std::int64_t step = 0;
    for (std::int64_t v : values)
        step = std::gcd(step, v - h.low);
    if (step == 0) {
        h.counts = {static_cast<int>(values.size())};
        return h;
    }
    const std::int64_t points = (*highest - h.low) / step + 1;
    h.width = (points + maxBins - 1) / maxBins * step;
    h.counts.assign(static_cast<std::size_t>((*highest - h.low) / h.width + 1), 0);
    for (std::int64_t v : values)
        ++h.counts[static_cast<std::size_t>((v - h.low) / h.width)];
    return h;
}

} // namespace lab
