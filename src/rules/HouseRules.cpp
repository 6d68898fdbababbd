/*
 * Checks posted rules for consistency and bets against the table's limits. Spots are sorted by the
 * family number the spot table gives them, and bets are turned into units before a limit is
 * compared with them.
 */
#include "rules/HouseRules.h"

namespace rules {
bool valid(const HouseRules& r)
{
    if (!isChipValue(r.chipValue) || r.minInside < 0 || r.minOutside < 0 || r.maxPerSpot < 0)
        return false;
    // A maximum of 0 means no limit, so it is left out of the comparison with the minimums.
    if (r.maxPerSpot != 0 && (r.maxPerSpot < r.minInside || r.maxPerSpot < r.minOutside))
        return false;
    return r.zeroRule <= ZeroRule::EnPrison;
}

bool isOutside(int spot)
{
    const int family = rules::spot(spot).family;
    return family == 12 || family == 18;
}

bool isEvenMoney(int spot)
{
    return rules::spot(spot).family == 18;
}

std::span<const int, kEvenMoneySpots> evenMoneySpots()
{
    // Built from the spot table on the first call; being static, it outlives the span handed out.
    static const std::array<int, kEvenMoneySpots> list = [] {
        std::array<int, kEvenMoneySpots> out{};
        std::size_t n = 0;
        for (const Spot& s : spots())
            if (s.family == 18 && n < out.size())
                out[n++] = s.index;
        return out;
    }();
    return list;
}

std::optional<LimitBreak> limitBreak(int spot, std::int64_t chips, const HouseRules& r)
{
    if (chips <= 0)
        return std::nullopt;
    const std::int64_t amount = units(chips, r.chipValue);
    if (isOutside(spot)) {
        if (amount < r.minOutside)
            return LimitBreak{spot, LimitBreak::Kind::OutsideMinimum, r.minOutside, amount};
    } else if (amount < r.minInside) {
        return LimitBreak{spot, LimitBreak::Kind::InsideMinimum, r.minInside, amount};
    }
    if (r.maxPerSpot != 0 && amount > r.maxPerSpot)
        return LimitBreak{spot, LimitBreak::Kind::Maximum, r.maxPerSpot, amount};
    return std::nullopt;
}

std::optional<std::int64_t> mostChips(const HouseRules& r)
{
    if (r.maxPerSpot == 0)
        return std::nullopt;
    // Rounds down: a maximum of 90 at chip value 25 gives 3 chips, since a fourth would make 100.
    return r.maxPerSpot / r.chipValue;
}

} // namespace rules
