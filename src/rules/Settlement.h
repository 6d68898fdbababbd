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
};

// Payout of one member: multiplier times that member's entry, summed over
// the spots the pocket wins. 0 for a text that is no pocket.
std::int64_t payout(const BetBook& book, int member, std::string_view pocket, Wheel wheel);

// Settles the members 0 .. bankrollTexts.size() - 1: new bankroll =
// bankroll + payout - stake total. Every text is read first, in member
// order; the first that is no whole number, or the first new bankroll out
// of range, is the fault, and then no member is settled.
Settlement settle(std::span<const std::string_view> bankrollTexts, std::string_view pocket, Wheel wheel,
                  const BetBook& book);

} // namespace rules
