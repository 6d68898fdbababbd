#pragma once
// Paying members' confirmed chips against a pocket: the one settlement of
// the table, whichever way the table is played.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rules/BetBook.h"
#include "rules/HouseRules.h"

namespace rules {

using Bankrolls = std::array<std::int32_t, kMembers>;

// Why a settlement was not made: a bankroll text that is no whole number,
// or a new bankroll past the signed 32-bit range. Nothing is decided then.
struct SettleFault {
    enum class Kind : std::uint8_t { NotWholeNumber, OutOfRange };
    Kind kind = Kind::NotWholeNumber;
    int member = 0;
    std::string text;  // the text that is no whole number
    friend bool operator==(const SettleFault&, const SettleFault&) = default;
};

// The bankrolls of the members settled, before and after; members past
// those settled keep 0 in both.
struct Settlement {
    Bankrolls before{};
    Bankrolls after{};
    std::optional<SettleFault> fault;
    // The bets held en prison after this spin, for the next one.
    Prison held{};
};

// Payout of one member: multiplier times that member's entry, summed over
// the spots the pocket wins. 0 for a text that is no pocket.
std::int64_t payout(const BetBook& book, int member, std::string_view pocket, Wheel wheel);

// Settles the members 0 .. bankrollTexts.size() - 1: new bankroll =
// bankroll + (payout - stake total) x chip value. Every text is read first,
// in member order; the first that is no whole number, or the first new
// bankroll out of range, is the fault, and then no member is settled.
//
// House rules, on the single-zero wheel's "0", for each even-money spot
// with chips: la partage gives back half of what its chips cost (rounded
// down to a unit); en prison holds all of it for the next spin. A held bet
// has left the bankroll with the stake, as a lost bet; the next settled
// spin gives it back whole when it wins the spot on that spin's wheel, and
// keeps it otherwise, a zero of either wheel included. What a spot's chips
// cost is their share of the stake total, so a halved stake halves both.
Settlement settle(std::span<const std::string_view> bankrollTexts, std::string_view pocket, Wheel wheel,
                  const BetBook& book, const HouseRules& house = {}, const Prison& held = {});

} // namespace rules
