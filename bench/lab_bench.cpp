// The strategy lab's engine against its limit: spins per second of whole
// runs (flat and Martingale on red, one thread and one per core), beside a
// bare loop that only draws pockets with the same generator and mapping,
// and the time of 10,000 sessions of 1,000 spins.
//
//   build/bench/orvalle_lab_bench --benchmark_repetitions=9 \
//       --benchmark_enable_random_interleaving=true \
//       --benchmark_report_aggregates_only=true
//
// (Interleaving the repetitions spreads the load of a shared machine over
// every benchmark alike.)
//
// items_per_second is spins per second. The figures to compare are the
// ratios within one run: engine / bare loop at the same thread count.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "lab/Lab.h"
#include "lab/Stream.h"

namespace {

constexpr int kSpins = 1000;
constexpr int kSessions = 10'000;

lab::Config redRun(lab::System system)
{
    lab::Config c;
    c.wheel = rules::Wheel::European;
    c.spot = *lab::namedBet("red");
    c.system = system;
    c.bankroll = 1000;
    c.stake = 10;
    c.limit = 1000;
    c.spins = kSpins;
    c.sessions = kSessions;
    c.seed = 1;
    return c;
}

// Draws as many pockets as the sessions of a run would, session by
// session from the same streams, on `threads` threads, summing them so that
// nothing is optimised away.
std::int64_t bareDraws(int threads, int sessions, int spins)
{
    std::vector<std::int64_t> sums(static_cast<std::size_t>(threads));
    auto work = [&](int t) {
        const std::uint64_t pockets = 37;
        const std::uint64_t threshold = lab::Mapping64::threshold(pockets);
        std::int64_t sum = 0;
        for (int s = t; s < sessions; s += threads) {
            lab::Stream stream(1, static_cast<std::uint64_t>(s));
            for (int i = 0; i < spins; ++i)
                sum += stream.below(pockets, threshold);
        }
        sums[static_cast<std::size_t>(t)] = sum;
    };
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t)
        others.emplace_back(work, t);
    work(0);
    for (auto& t : others)
        t.join();
    std::int64_t total = 0;
    for (auto s : sums)
        total += s;
    return total;
}

void BM_BareDraw(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(bareDraws(threads, kSessions, kSpins));
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSessions} * kSpins);
}

void runOf(benchmark::State& state, lab::System system)
{
    const int threads = static_cast<int>(state.range(0));
    const lab::Config c = redRun(system);
    std::int64_t spins = 0;
    for (auto _ : state) {
        const lab::Summary s = lab::simulate(c, threads);
        spins += s.spinsPlayed;
        benchmark::DoNotOptimize(s.totalFinal);
    }
    state.SetItemsProcessed(spins);
}

void BM_Flat(benchmark::State& state)
{
    runOf(state, lab::System::Flat);
}

void BM_Martingale(benchmark::State& state)
{
    runOf(state, lab::System::Martingale);
}

// Flat with a bankroll that never busts: every session plays all its
// spins, as in the bare loop.
void BM_FlatAllSpins(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    lab::Config c = redRun(lab::System::Flat);
    c.bankroll = lab::kMaxMoney;
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::simulate(c, threads).totalFinal);
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSessions} * kSpins);
}

const int kAllCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

} // namespace

BENCHMARK(BM_BareDraw)->Arg(1)->Arg(kAllCores)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatAllSpins)->Arg(1)->Arg(kAllCores)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flat)->Arg(1)->Arg(kAllCores)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Martingale)->Arg(1)->Arg(kAllCores)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
