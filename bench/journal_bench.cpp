// Each step of the game with its journal write, and the same step with no
// journal: the journal's cost is the difference. Before the benchmarks it
// plays 10,000 spins of three members with the journal attached and prints
// the journal's size.
//
//   orvalle_journal_bench [--benchmark_repetitions=N ...]
//
// Arg 0 is the step alone, arg 1 the step with its write.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "game/Table.h"
#include "journal/Journal.h"
#include "rules/Catalogue.h"

namespace {

QTemporaryDir* g_dir = nullptr;

// A table of three members with bets confirmed, and its journal when asked.
struct Setup {
    game::Table table;
    std::unique_ptr<journal::Journal> journal;
    explicit Setup(bool journalled)
    {
        if (journalled) {
            const QString path = g_dir->filePath(QStringLiteral("bench-%1.sqlite").arg(reinterpret_cast<quintptr>(this)));
            QFile::remove(path);
            journal = std::make_unique<journal::Journal>(table, path);
        }
        table.applyMemberCount(QStringLiteral("3"));
        for (int m = 0; m < 3; ++m) {
            table.changeMember(m);
            for (int spot : {0, 16, 40, 100, 150, 158})
                table.addChip((spot + m) % rules::kSpotCount);
            table.confirm();
        }
    }
    ~Setup()
    {
        if (journal) {
            const QString path = journal->path();
            journal.reset();
            QFile::remove(path);
        }
    }
};

void BM_AddChip(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    int spot = 0;
    for (auto _ : state) {
        s.table.addChip(spot);
        spot = (spot + 7) % rules::kSpotCount;
    }
}
BENCHMARK(BM_AddChip)->Arg(0)->Arg(1);

void BM_Confirm(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    int spot = 0;
    for (auto _ : state) {
        // A chip more each time, so every confirm books a change.
        state.PauseTiming();
        s.table.addChip(spot);
        spot = (spot + 7) % rules::kSpotCount;
        state.ResumeTiming();
        s.table.confirm();
    }
}
BENCHMARK(BM_Confirm)->Arg(0)->Arg(1);

void BM_TypeBankroll(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    int n = 0;
    for (auto _ : state)
        s.table.typeBankroll(n % 3, QString::number(1000 + (++n % 500)));
}
BENCHMARK(BM_TypeBankroll)->Arg(0)->Arg(1);

void BM_ChangeMember(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    int n = 0;
    for (auto _ : state)
        s.table.changeMember(++n % 3);
}
BENCHMARK(BM_ChangeMember)->Arg(0)->Arg(1);

void BM_SwitchWheel(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    int n = 0;
    for (auto _ : state)
        s.table.switchWheel(++n % 2 ? rules::Wheel::European : rules::Wheel::American);
}
BENCHMARK(BM_SwitchWheel)->Arg(0)->Arg(1);

// Start (with its confirm), the ticks under way, and the tick that ends
// the spin, which writes the result.
void BM_Start(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    for (auto _ : state) {
        s.table.start();
        state.PauseTiming();
        while (s.table.spinning())
            s.table.tick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Start)->Arg(0)->Arg(1);

void BM_SpinEndingTick(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        s.table.start();
        for (int i = 0; i < 5; ++i)
            s.table.tick();
        state.ResumeTiming();
        while (s.table.spinning())
            s.table.tick();
    }
}
BENCHMARK(BM_SpinEndingTick)->Arg(0)->Arg(1);

void BM_Settle(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    s.table.typeShown(QStringLiteral("17"));
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.table.confirm();
        if ((++n & 255) == 0)
            for (int m = 0; m < 3; ++m)
                s.table.typeBankroll(m, QStringLiteral("100000"));
        state.ResumeTiming();
        s.table.settle();
    }
}
BENCHMARK(BM_Settle)->Arg(0)->Arg(1);

void BM_NewGame(benchmark::State& state)
{
    Setup s(state.range(0) != 0);
    for (auto _ : state)
        s.table.newGame();
}
BENCHMARK(BM_NewGame)->Arg(0)->Arg(1);

// The first step of a run opens the journal: the file made, the tables
// created, the write-ahead log switched on.
void BM_FirstStepOpensTheJournal(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = g_dir->filePath(QStringLiteral("first-%1.sqlite").arg(++n));
        auto table = std::make_unique<game::Table>();
        auto j = std::make_unique<journal::Journal>(*table, path);
        state.ResumeTiming();
        table->addChip(1);
        state.PauseTiming();
        j.reset();
        table.reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStepOpensTheJournal)->Unit(benchmark::kMicrosecond);

void journalSizeAfter10000Spins()
{
    const QString path = g_dir->filePath(QStringLiteral("evening.sqlite"));
    QElapsedTimer timer;
    timer.start();
    {
        game::Table t;
        journal::Journal j(t, path);
        t.applyMemberCount(QStringLiteral("3"));
        for (int spin = 0; spin < 10000; ++spin) {
            for (int m = 0; m < 3; ++m) {
                t.changeMember(m);
                t.addChip((spin * 7 + m) % rules::kSpotCount);
                t.addChip(rules::kSpotCount - 1 - m);
                t.confirm();
            }
            t.start();
            while (t.spinning())
                t.tick();
            t.settle();
            if (spin % 500 == 499)
                t.newGame();
        }
        std::printf("journal: 10,000 spins of three members (%lld steps kept) in %.1f s\n",
                    static_cast<long long>(j.stepsKept()), timer.elapsed() / 1000.0);
    }
    std::printf("journal: size after 10,000 spins and settlements: %.2f MB (%lld bytes)\n",
                QFileInfo(path).size() / 1e6, static_cast<long long>(QFileInfo(path).size()));
    QFile::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    journalSizeAfter10000Spins();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
