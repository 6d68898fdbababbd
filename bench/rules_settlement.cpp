// Confirm and settlement of a full table: five members with chips on every
// spot, and the pocket lookups settlement walks.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/BetBook.h"
#include "rules/Catalogue.h"
#include "rules/Settlement.h"

namespace {

using Counts = std::array<std::int32_t, rules::kSpotCount>;

// Every count falls in 1 to 10, so no spot is left empty. Because 7 and 10 share no factor, ten
// neighbouring spots take ten different counts, and the member number shifts the pattern: member 2
// on spot 3 gets 1 + (21 + 2) % 10 = 4.
std::array<Counts, rules::kMembers> fullCounters()
{
    std::array<Counts, rules::kMembers> counters{};
    for (int m = 0; m < rules::kMembers; ++m)
        for (int i = 0; i < rules::kSpotCount; ++i)
            counters[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)] = 1 + (i * 7 + m) % 10;
    return counters;
}

// One balance per member, by index, kept as text; a negative and a seven-digit one are among them.
const std::array<std::string_view, rules::kMembers> kBankrolls = {"1000", "-250", "1000000", "7", "1000"};

// The lambda reads the member's row by reference, so counters must outlive the call. All members
// confirm with the same display text.
void confirmAll(rules::BetBook& book, const std::array<Counts, rules::kMembers>& counters, std::string_view display)
{
    for (int m = 0; m < rules::kMembers; ++m) {
        const Counts& c = counters[static_cast<std::size_t>(m)];
        book.confirm(m, [&c](int spot) { return c[static_cast<std::size_t>(spot)]; }, display);
    }
}

void BM_ConfirmFiveFullRows(benchmark::State& state)
{
    const auto counters = fullCounters();
    // Built once outside the loop, so passes after the first confirm over a book already filled.
    rules::BetBook book;
    for (auto _ : state) {
        confirmAll(book, counters, "17");
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_ConfirmFiveFullRows);

void BM_SettleFiveFullRows(benchmark::State& state)
{
    const auto counters = fullCounters();
    rules::BetBook book;
    // Confirmed before the loop, so only settlement is timed.
    confirmAll(book, counters, "17");
    const auto pockets = rules::pockets(rules::Wheel::American);
    std::size_t p = 0;
    for (auto _ : state) {
        // The balances are constant and no result is fed back, so each pass starts from the same
        // money.
        benchmark::DoNotOptimize(rules::settle(kBankrolls, pockets[p], rules::Wheel::American, book));
        // Steps through the pockets in turn and wraps from the last index to 0, which keeps p in
        // range without a division.
        p = p + 1 == pockets.size() ? 0 : p + 1;
    }
}
BENCHMARK(BM_SettleFiveFullRows);

// One turn of the table: every member confirms a full row, then settlement.
void BM_ConfirmAndSettleFiveFullRows(benchmark::State& state)
{
    const auto counters = fullCounters();
    rules::BetBook book;
    const auto pockets = rules::pockets(rules::Wheel::European);
    std::size_t p = 0;
    for (auto _ : state) {
        // Inside the loop here, so the time covers both steps.
        confirmAll(book, counters, "0");
        benchmark::DoNotOptimize(rules::settle(kBankrolls, pockets[p], rules::Wheel::European, book));
        p = p + 1 == pockets.size() ? 0 : p + 1;
    }
}
BENCHMARK(BM_ConfirmAndSettleFiveFullRows);

void BM_WinningSpotsByText(benchmark::State& state)
{
    const auto pockets = rules::pockets(rules::Wheel::American);
    std::size_t p = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules::winningSpots(pockets[p], rules::Wheel::American));
        p = p + 1 == pockets.size() ? 0 : p + 1;
    }
}
BENCHMARK(BM_WinningSpotsByText);

// Looks pockets up by integer id, from 0 to kPocketCount - 1, instead of by an entry of the
// pockets list.
void BM_WinningSpotsById(benchmark::State& state)
{
    int p = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules::winningSpots(p, rules::Wheel::European));
        p = p + 1 == rules::kPocketCount ? 0 : p + 1;
    }
}
BENCHMARK(BM_WinningSpotsById);

} // namespace
