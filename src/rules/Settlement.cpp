#include "rules/Settlement.h"

#include <limits>
#include <span>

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

std::string rangeMessage(int member)
{
    return "メンバー" + std::to_string(member + 1) +
           "の所持金が扱える範囲(-2147483648～2147483647)を超えるため、精算を中止しました。";
}

} // namespace

BankrollRangeError::BankrollRangeError(int member)
    : std::runtime_error(rangeMessage(member)), member_(member)
{
}

std::int64_t payout(const BetBook& book, int member, std::string_view pocket, Wheel wheel)
{
    return payoutOf(book.row(member), winningSpots(pocketOf(pocket), wheel));
}

Bankrolls settle(const std::array<std::string_view, kMembers>& bankrollTexts,
                 std::string_view pocket, Wheel wheel, const BetBook& book)
{
    Bankrolls bankrolls{};
    for (std::size_t k = 0; k < bankrollTexts.size(); ++k)
        bankrolls[k] = parseInt(bankrollTexts[k]);

    const std::span<const Win> wins = winningSpots(pocketOf(pocket), wheel);
    Bankrolls result{};
    for (int k = 0; k < kMembers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // 64 bits hold any bankroll plus 159 entries at x36 less any stake.
        const std::int64_t next = std::int64_t{bankrolls[i]} + payoutOf(book.row(k), wins) - book.stake(k);
        if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max())
            throw BankrollRangeError(k);
        result[i] = static_cast<std::int32_t>(next);
    }
    return result;
}

} // namespace rules
