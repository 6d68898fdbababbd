/*
 * Feeds tables of texts to the throwing parser and to the bool-returning one, and expects the two
 * to agree on what is an integer. Accepted texts must give the same value through both; rejected
 * ones must give false from one and ConversionError from the other. The last test looks inside
 * that exception, at the stored text and at the message built from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Decimal.h"

namespace {

struct GoodCase {
    std::string_view text;
    std::int32_t value;
};

TEST(Decimal, ParsesSignedDecimalTexts)
{
    const GoodCase cases[] = {
        {"0", 0},
        {"7", 7},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"+0", 0},
        {"007", 7},
        {"1000", 1000},
        {"-8", -8},
        {"2147483647", 2147483647},
        {"+2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-2147483647", -2147483647},
        {"0000000000002147483647", 2147483647},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        EXPECT_EQ(rules::parseInt(c.text), c.value);
        // The start value 12345 is no expected result in the table, so a call that returned true
        // without writing v would be caught, even for "0".
        std::int32_t v = 12345;
        EXPECT_TRUE(rules::tryParseInt(c.text, v));
        EXPECT_EQ(v, c.value);
    }
}

TEST(Decimal, RejectsEverythingElse)
{
    // The range is asymmetric: "-2147483648" parses, but "+2147483648" is one too large.
    // "4294967296" is 2^32, which would wrap to 0 in 32 bits.
    const std::string_view cases[] = {
        "",           "+",           "-",          "+-1",        "--1",         " 5",
        "5 ",         "\t5",         "1000\r\n",   "1000\n",     "０",          "１０００",
        "2147483648", "-2147483649", "+2147483648", "4294967296", "99999999999999999999",
        "1e3",        "0x10",        "1,000",      "1.0",        "12a",         "a12",
        "－5",
    };
    for (std::string_view text : cases) {
        SCOPED_TRACE('"' + std::string(text) + '"');
        std::int32_t v = 0;
        EXPECT_FALSE(rules::tryParseInt(text, v));
        EXPECT_THROW(rules::parseInt(text), rules::ConversionError);
    }
    // An embedded NUL is not the end of the text, wherever it stands.
    for (std::string_view text : {std::string_view("12\0", 3), std::string_view("\0+07", 4)}) {
        // The explicit lengths keep the NUL inside the view; built from the literal alone, the
        // first text would be a valid "12".
        std::int32_t v = 0;
        EXPECT_FALSE(rules::tryParseInt(text, v));
        EXPECT_THROW(rules::parseInt(text), rules::ConversionError);
    }
}

TEST(Decimal, ConversionErrorCarriesTheTextAndTheUserMessage)
{
    struct Case {
        std::string_view text;
        std::string message;
    };
    const Case cases[] = {
        {"1000\r\n", "'1000\r\n' は整数ではありません"},
        {"", "'' は整数ではありません"},
        {"０", "'０' は整数ではありません"},
        {"2147483648", "'2147483648' は整数ではありません"},
    };
    for (const Case& c : cases) {
        try {
            rules::parseInt(c.text);
            // Reached only when nothing was thrown; without it such a case would pass silently.
            ADD_FAILURE() << "no throw for " << c.text;
        } catch (const rules::ConversionError& e) {
            EXPECT_EQ(e.text(), c.text);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
