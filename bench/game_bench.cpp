// The game with no window: one spin played to its end and the settlement of
// five full rows, as the strategy lab and the journal will drive it, and the
// same spin in the casino flow.

#include <benchmark/benchmark.h>

#include <QString>

#include "game/Table.h"
#include "rules/Catalogue.h"

namespace {

// Five members, each with chips on every spot confirmed; then no member is
// current, so Start's own confirm writes no row and works the five stakes
// out afresh from the full book.
void fillFiveRows(game::Table& t)
{
    t.applyMemberCount(QStringLiteral("5"));
    for (int m = 0; m < rules::kMembers; ++m) {
        t.changeMember(m);
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            t.select(spot);
            t.pickCount(1 + (spot * 7 + m) % 10);
        }
        t.confirm();
    }
    t.changeMember(rules::kMembers);
}

void resetBankrolls(game::Table& t)
{
    for (int m = 0; m < rules::kMembers; ++m)
        t.typeBankroll(m, QStringLiteral("1000"));
}

// Starts a spin and ticks it to its end check; the ticks it took.
long spin(game::Table& t)
{
    long ticks = 0;
    t.start();
    while (t.spinning()) {
        t.tick();
        ++ticks;
    }
    return ticks;
}

void BM_SpinAndSettleFiveFullRows(benchmark::State& state)
{
    game::Table t;
    fillFiveRows(t);
    long ticks = 0, n = 0;
    for (auto _ : state) {
        ticks += spin(t);
        t.settle();
        // Losses add up over millions of spins; keep the bankrolls in range.
        if ((++n & 1023) == 0)
            resetBankrolls(t);
    }
    state.counters["ticks/spin"] = static_cast<double>(ticks) / static_cast<double>(n);
}
BENCHMARK(BM_SpinAndSettleFiveFullRows);

// One chip placed by a click, on each spot in turn; the layout is emptied
// now and then, untimed, so the counts stay small.
void chipLoop(benchmark::State& state, game::Table& t)
{
    int spot = 0;
    long n = 0;
    for (auto _ : state) {
        t.addChip(spot);
        spot = spot + 1 == rules::kSpotCount ? 0 : spot + 1;
        if ((++n & 4095) == 0) {
            state.PauseTiming();
            t.changeMember(t.currentMember() == 0 ? 1 : 0);
            state.ResumeTiming();
        }
    }
}

void BM_Chip(benchmark::State& state)
{
    game::Table t;
    t.applyMemberCount(QStringLiteral("2"));
    chipLoop(state, t);
}
BENCHMARK(BM_Chip);

// The same with someone listening, as the window and the journal do: each
// chip is told as its own change and as a finished step.
void BM_ChipHeard(benchmark::State& state)
{
    game::Table t;
    t.applyMemberCount(QStringLiteral("2"));
    long told = 0;
    QObject::connect(&t, &game::Table::chipsChanged, [&told](int) { ++told; });
    QObject::connect(&t, &game::Table::stepFinished, [&told] { ++told; });
    chipLoop(state, t);
    benchmark::DoNotOptimize(told);
}
BENCHMARK(BM_ChipHeard);

// In the casino flow a chip is also noted for 1枚戻す.
void BM_CasinoChip(benchmark::State& state)
{
    game::Table t;
    t.setClock([] { return std::uint64_t{1797465600000}; });
    t.setCasinoFlow(true);
    t.applyMemberCount(QStringLiteral("2"));
    chipLoop(state, t);
}
BENCHMARK(BM_CasinoChip);

void BM_Tick(benchmark::State& state)
{
    game::Table t;
    t.start();
    for (auto _ : state) {
        t.tick();
        if (!t.spinning())
            t.start();
    }
}
BENCHMARK(BM_Tick);

void BM_SettleFiveFullRows(benchmark::State& state)
{
    game::Table t;
    fillFiveRows(t);
    t.typeShown(QStringLiteral("17"));
    long n = 0;
    for (auto _ : state) {
        t.confirm();
        t.settle();
        if ((++n & 1023) == 0)
            resetBankrolls(t);
    }
}
BENCHMARK(BM_SettleFiveFullRows);

// The casino flow's spin: Start books the five members' full rows from
// their own chips, the end check settles them, and 同じベット puts every row
// back on the layout for the next spin.
void BM_CasinoSpinFiveFullRows(benchmark::State& state)
{
    game::Table t;
    t.setClock([] { return std::uint64_t{1797465600000}; });
    t.setCasinoFlow(true);
    t.applyMemberCount(QStringLiteral("5"));
    for (int m = 0; m < rules::kMembers; ++m) {
        t.changeMember(m);
        for (int spot = 0; spot < rules::kSpotCount; ++spot) {
            t.select(spot);
            t.pickCount(1 + (spot * 7 + m) % 10);
        }
    }
    long ticks = 0, n = 0;
    for (auto _ : state) {
        ticks += spin(t);
        t.rebet();
        if ((++n & 1023) == 0)
            resetBankrolls(t);
    }
    state.counters["ticks/spin"] = static_cast<double>(ticks) / static_cast<double>(n);
}
BENCHMARK(BM_CasinoSpinFiveFullRows);

} // namespace
