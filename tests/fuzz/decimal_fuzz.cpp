// Any text through the decimal parser, checked against a reference written
// the slow, obvious way: an optional sign, then one or more ASCII digits
// whose value fits in 32 signed bits; anything else is the conversion
// error carrying the text and the user's message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Decimal.h"

namespace {

std::optional<std::int32_t> reference(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            return std::nullopt;
    // Leading zeros change nothing; more than ten digits after them can
    // never fit.
    while (i + 1 < text.size() && text[i] == '0')
        ++i;
    if (text.size() - i > 10)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i)
        magnitude = magnitude * 10 + (text[i] - '0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> want = reference(text);

    std::int32_t value = 0;
    const bool parsed = rules::tryParseInt(text, value);
    check(parsed == want.has_value());
    if (parsed)
        check(value == *want);

    try {
        const std::int32_t thrown = rules::parseInt(text);
        check(want.has_value() && thrown == *want);
    } catch (const rules::ConversionError& e) {
        check(!want.has_value());
        check(e.text() == text);
        // what() is a C string: a NUL in the text ends the message there.
        const std::string message = "'" + std::string(text) + "' は整数ではありません";
        check(std::string_view(e.what()) == std::string_view(message).substr(0, message.find('\0')));
    }
    return 0;
}
