/*
 * Reads signed 32-bit decimal text strictly, character by character. tryParseInt does the work and
 * reports failure by its result; parseInt wraps it and throws a ConversionError that carries its
 * own copy of the text.
 */
#include "rules/Decimal.h"

#include <limits>

namespace rules {

namespace {

std::string conversionMessage(std::string_view text)
{
    // Appended piece by piece: "'" + std::string trips a false -Wrestrict in GCC 12.
    std::string message = "'";
    message.append(text);
    message.append("' は整数ではありません");
    return message;
}

} // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(conversionMessage(text)), text_(text)
{
}

bool tryParseInt(std::string_view text, std::int32_t& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches both an empty text and a lone sign.
    if (i == text.size())
        return false;
    // Accumulated as a negative number, so INT32_MIN needs no special case.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t acc = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            return false;
        acc = acc * 10 - (ch - '0');
        // Tested after each digit, so the 64-bit accumulator cannot overflow however long the text
        // is.
        if (acc < lowest)
            return false;
    }
    if (!negative) {
        // "2147483648" passes the test above but has no positive 32-bit value.
        if (-acc > std::numeric_limits<std::int32_t>::max())
            return false;
        acc = -acc;
    }
    // Written only on success; a failed call leaves `value` untouched.
    value = static_cast<std::int32_t>(acc);
    return true;
}

std::int32_t parseInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!tryParseInt(text, value))
        throw ConversionError(text);
    return value;
}

} // namespace rules
