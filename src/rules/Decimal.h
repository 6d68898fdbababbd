#pragma once
// Whole numbers that live as decimal text in the controls.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rules {

// A text that should hold a whole number and does not. what() is the
// Japanese message "'<text>' は整数ではありません" (UTF-8); the application
// words it for the user in the language in force, from text().
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// An optional '+' or '-' and one or more ASCII digits, within the signed
// 32-bit range. Anything else (blanks, a line break, full-width digits, an
// empty text, a number out of range) throws ConversionError.
std::int32_t parseInt(std::string_view text);

// Like parseInt, but answers false instead of throwing.
bool tryParseInt(std::string_view text, std::int32_t& value);

} // namespace rules
