#pragma once
// Paying every member's confirmed chips against the pocket shown.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/BetBook.h"

namespace rules {

// A new bankroll that would leave the signed 32-bit range. what() is a
// Japanese message; the application words it for the user in the language
// in force, from member().
class BankrollRangeError : public std::runtime_error {
public:
    explicit BankrollRangeError(int member);
    int member() const { return member_; }

private:
    int member_;
};

using Bankrolls = std::array<std::int32_t, kMembers>;

// Payout of one member: multiplier times that member's entry, summed over
// the spots the pocket wins. 0 for a text that is no pocket.
std::int64_t payout(const BetBook& book, int member, std::string_view pocket, Wheel wheel);

// New bankrolls = bankroll + payout - stake total, for all five members.
// Parses the five texts first (ConversionError on the first bad one) and
// throws BankrollRangeError when any result leaves the 32-bit range; in
// both cases nothing has been decided and the caller changes nothing.
Bankrolls settle(const std::array<std::string_view, kMembers>& bankrollTexts,
                 std::string_view pocket, Wheel wheel, const BetBook& book);

} // namespace rules
