#pragma once
// How the book reads the layout, shared by the table's confirm and the
// casino flow's: chips as entries, and the text the half-stake rule reads.

#include <QString>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/Table.h"
#include "rules/Decimal.h"

namespace game::detail {

inline constexpr std::int64_t kMaxChips = std::numeric_limits<std::int32_t>::max();

// The chips of a spot as the book reads them: a count past the 32-bit range
// reads as a text that is no whole number.
inline std::int32_t bookCount(const Chips& chips)
{
    if (chips.count > kMaxChips)
        throw rules::ConversionError(std::to_string(chips.count));
    return static_cast<std::int32_t>(chips.count);
}

// The display text as the half-stake rule compares it; only "0" and "00"
// matter, so nothing longer is converted.
inline std::string_view zeroOrNothing(const QString& shown)
{
    if (shown == QLatin1String("0"))
        return "0";
    if (shown == QLatin1String("00"))
        return "00";
    return {};
}

} // namespace game::detail
