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

// Held bets the pocket wins come back whole; every other one is lost.
std::int64_t heldReturned(const HeldBets& held, std::string_view pocket, Wheel wheel)
{
    std::int64_t back = 0;
    for (std::size_t j = 0; j < held.size(); ++j)
        if (held[j] > 0 && multiplier(evenMoneySpots()[j], pocket, wheel) > 0)
            back += held[j];
    return back;
}

// What the single zero's rule gives back now (la partage), or holds for the
// next spin (en prison, into `hold`).
std::int64_t zeroRule(const BetBook& book, int member, std::string_view pocket, Wheel wheel, const HouseRules& house,
                      HeldBets& hold)
{
    if (!zeroRuleTakes(house.zeroRule, pocket, wheel))
        return 0;
    const BetBook::Row& row = book.row(member);
    std::int64_t chips = 0;
    for (std::int32_t n : row)
        chips += n;
    if (chips == 0)
        return 0;
    std::int64_t back = 0;
    for (std::size_t j = 0; j < hold.size(); ++j) {
        const std::int32_t n = row[static_cast<std::size_t>(evenMoneySpots()[j])];
        // The spot's share of the stake total, in units.
        const auto cost = static_cast<std::int64_t>(static_cast<__int128>(units(n, house.chipValue))
                                                    * book.stake(member) / chips);
        if (house.zeroRule == ZeroRule::LaPartage)
            back += partageBack(cost);
        else
            hold[j] = cost;
    }
    return back;
}

} // namespace

std::int64_t payout(const BetBook& book, int member, std::string_view pocket, Wheel wheel)
{
    return payoutOf(book.row(member), winningSpots(pocketOf(pocket), wheel));
}

Settlement settle(std::span<const std::string_view> bankrollTexts, std::string_view pocket, Wheel wheel,
                  const BetBook& book, const HouseRules& house, const Prison& held)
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
    // Members not settled now keep what they have held.
    Prison nextHeld{};
    for (int k = members; k < kMembers; ++k)
        nextHeld[static_cast<std::size_t>(k)] = held[static_cast<std::size_t>(k)];
    for (int k = 0; k < members; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // 64 bits hold any bankroll plus 159 entries at x36 less any stake,
        // times the largest chip value.
        const std::int64_t next = std::int64_t{out.before[i]}
            + units(payoutOf(book.row(k), wins) - book.stake(k), house.chipValue)
            + heldReturned(held[i], pocket, wheel) + zeroRule(book, k, pocket, wheel, house, nextHeld[i]);
        if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max()) {
            out.fault = SettleFault{SettleFault::Kind::OutOfRange, k, {}};
            return out;
        }
        after[i] = static_cast<std::int32_t>(next);
    }
    out.after = after;
    out.held = nextHeld;
    return out;
}

} // namespace rules
