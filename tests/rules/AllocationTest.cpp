// Settlement runs on every press of the pay button over full rows; it must
// work in place. Counting global allocations around the calls shows it.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "rules/Settlement.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(Allocation, PayoutAndSettleAllocateNothing)
{
    rules::BetBook book;
    for (int m = 0; m < rules::kMembers; ++m)
        book.confirm(m, [m](int spot) { return 1 + (spot + m) % 5; }, "12");
    const std::array<std::string_view, rules::kMembers> texts = {"1000", "1000", "-5", "+3", "1000"};
    // The catalogue is built on first use; that one allocation run is not per call.
    (void)rules::settle(texts, "1", rules::Wheel::American, book);

    const long before = gAllocations.load();
    std::int64_t sink = 0;
    for (rules::Wheel wheel : {rules::Wheel::American, rules::Wheel::European})
        for (std::string_view pocket : rules::pockets(rules::Wheel::American)) {
            sink += rules::payout(book, 3, pocket, wheel);
            sink += rules::settle(texts, pocket, wheel, book).after[0];
        }
    sink += rules::settle(texts, "05", rules::Wheel::American, book).after[1];
    const long after = gAllocations.load();
    EXPECT_EQ(after - before, 0);
    EXPECT_NE(sink, 0);
}

} // namespace
