#pragma once
// The house rules a casino table posts: what a chip is worth, the table
// limits, and what becomes of an even-money bet when the single zero
// comes. The defaults are a table with none of them: a chip is one unit,
// no limits, and an even-money bet loses on 0 like any other.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rules/BetBook.h"

namespace rules {

// What a chip placed is worth in units of the bankroll.
inline constexpr std::array<int, 5> kChipValues{1, 5, 10, 25, 100};
constexpr bool isChipValue(int v)
{
    for (int c : kChipValues)
        if (c == v)
            return true;
    return false;
}

// What an even-money bet comes to when 0 comes on the single-zero wheel.
enum class ZeroRule : std::uint8_t {
    Lose,       // it loses, as every other losing bet
    LaPartage,  // half of it comes back
    EnPrison,   // it stays, held, for the next spin
};

// Whether the zero's rule takes a spin's pocket for the even-money bets:
// the single zero on the single-zero wheel, under la partage or en prison.
constexpr bool zeroRuleTakes(ZeroRule rule, std::string_view pocket, Wheel wheel)
{
    return rule != ZeroRule::Lose && wheel == Wheel::European && pocket == "0";
}

// What la partage gives back of an even-money bet that cost `cost` units:
// half, rounded down to a unit.
constexpr std::int64_t partageBack(std::int64_t cost) { return cost / 2; }

struct HouseRules {
    int chipValue = 1;
    // Units; 0 for no limit. The minimums bind each spot that has a bet.
    std::int64_t minInside = 0;
    std::int64_t minOutside = 0;
    std::int64_t maxPerSpot = 0;
    ZeroRule zeroRule = ZeroRule::Lose;
    friend bool operator==(const HouseRules&, const HouseRules&) = default;
};

// Whether the rules are ones a table can post: a chip value of the set,
// no limit below none, and a maximum not under a minimum.
bool valid(const HouseRules& rules);

// Units of a number of chips.
constexpr std::int64_t units(std::int64_t chips, int chipValue) { return chips * chipValue; }

// Outside spots: the dozens, the columns and the even-money spots. Every
// other spot (the numbers, their splits, streets, corners, lines and the
// bets with the zeros) is an inside spot.
bool isOutside(int spot);
bool isEvenMoney(int spot);

// The six even-money spots in book order; a held bet is kept per one.
inline constexpr int kEvenMoneySpots = 6;
std::span<const int, kEvenMoneySpots> evenMoneySpots();

// A bet that breaks a limit: which spot, which limit, and by what.
struct LimitBreak {
    enum class Kind : std::uint8_t { InsideMinimum, OutsideMinimum, Maximum };
    int spot = 0;
    Kind kind = Kind::InsideMinimum;
    std::int64_t limit = 0;   // units
    std::int64_t amount = 0;  // units of the bet
    friend bool operator==(const LimitBreak&, const LimitBreak&) = default;
};

// The limit `chips` on `spot` break, if any; no chips break none.
std::optional<LimitBreak> limitBreak(int spot, std::int64_t chips, const HouseRules& rules);

// The most chips the maximum lets a spot hold (none: no bound).
std::optional<std::int64_t> mostChips(const HouseRules& rules);

// Bets held en prison: per member, per even-money spot (in the order of
// evenMoneySpots()), the units waiting on the next spin.
using HeldBets = std::array<std::int64_t, kEvenMoneySpots>;
using Prison = std::array<HeldBets, kMembers>;

} // namespace rules
