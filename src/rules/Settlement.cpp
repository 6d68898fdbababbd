#include "rules/Settlement.h"

#include <limits>

#include "rules/Decimal.h"

namespace rules {
namespace {

std::int64_t payoutOf(const BetBook::Row& row, std::span<const Win> wins)
{
    std::int64_t sum = 0;
    for (const Win& w : wins)
        sum += static_cast<std::int64_t>(w.multiplier) * row[static_cast<std::size_t>(w.spot)];
    return sum;
}

} // namespace

std::int64_t payout(const BetBook& book, int member, std::string_view pocket, Wheel wheel)
{
    return payoutOf(book.row(member), winningSpots(pocketOf(pocket), wheel));
}

Settlement settle(std::span<const std::string_view> bankrollTexts, std::string_view pocket, Wheel wheel,
                  const BetBook& book)
{
    Settlement out;
    const int members = static_cast<int>(std::min<std::size_t>(bankrollTexts.size(), kMembers));
    for (int k = 0; k < members; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!tryParseInt(bankrollTexts[i], out.before[i])) {
            out.fault = SettleFault{SettleFault::Kind::NotWholeNumber, k, std::string(bankrollTexts[i])};
            return out;
        }
    }
    const std::span<const Win> wins = winningSpots(pocketOf(pocket), wheel);
    Bankrolls after{};
    for (int k = 0; k < members; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // 64 bits hold any bankroll plus 159 entries at x36 less any stake.
        const std::int64_t next = std::int64_t{out.before[i]} + payoutOf(book.row(k), wins) - book.stake(k);
        if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max()) {
            out.fault = SettleFault{SettleFault::Kind::OutOfRange, k, {}};
            return out;
        }
        after[i] = static_cast<std::int32_t>(next);
    }
    out.after = after;
    return out;
}

} // namespace rules
