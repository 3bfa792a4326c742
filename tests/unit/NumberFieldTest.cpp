#include "rules/NumberField.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace gui::rules;

namespace {
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr Range oneToSixteen{1, 16};
}  // namespace

TEST(NumberField, ReadsSignedDecimalAndHexadecimalText)
{
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"5", 5},
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {"   12", 12},
        {"007", 7},
        {"-0", 0},
        {"2147483647", int32Max},
        {"-2147483648", int32Min},
        {"$10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"0x0A", 10},
        {"0XfF", 255},
        {"-$10", -16},
        {"+0x10", 16},
        {"$00000000FF", 255},  // leading zeros are not significant digits
        {"$7FFFFFFF", int32Max},
        {"$80000000", int32Min},  // eight digits read as a 32-bit pattern
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"-$80000000", int32Min},
        // Decimal text past the 32-bit range reads as the nearer bound, however long it is.
        {"2147483648", int32Max},
        {"4294967296", int32Max},  // 2^32: its low 32 bits would read as 0
        {"4294967297", int32Max},
        {"99999999999", int32Max},
        {"99999999999999999999", int32Max},  // past 64 bits too
        {"18446744073709551617", int32Max},  // 2^64 + 1: its low 64 bits would read as 1
        {"-2147483649", int32Min},
        {"-4294967296", int32Min},
        {"-99999999999", int32Min},
        {"  +0000000000002147483648", int32Max},
        {"-00000000002147483648", int32Min},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseInteger(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(readValue(c.text, 1), c.expected) << '"' << c.text << '"';
    }
    const std::string thousandNines(1000, '9');
    EXPECT_EQ(parseInteger(thousandNines), int32Max);
    EXPECT_EQ(parseInteger("-" + thousandNines), int32Min);
    EXPECT_EQ(parseInteger(std::string(1000, '0') + "17"), 17);
}

TEST(NumberField, ReadsAnythingElseAsTheMinimum)
{
    const char* const notNumbers[] = {
        "", " ", "-", "+", "--1", "+-1", "a", "1a", "5 ", "1,5", "1.5", "\t5", "\u00a05", "٣",
        "99999999999a", "99999999999 ", "-99999999999-",  // a long number with something after it
        "$", "0x", "x", "-$", "$123456789", "$G", "$-1", "0x-1", "0b1", "1e3", "1-",
    };
    for (const char* text : notNumbers) {
        EXPECT_EQ(parseInteger(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(readValue(text, 1), 1) << '"' << text << '"';
    }
    EXPECT_EQ(readValue("abc", -7), -7);
    EXPECT_EQ(parseInteger(std::string(1000, '9') + "x"), std::nullopt);
    EXPECT_EQ(parseInteger("$" + std::string(1000, 'F')), std::nullopt);  // hexadecimal keeps its eight digits
}

// DEL is what Ctrl+Backspace types where it comes as a character; the field does not take it.
TEST(NumberField, LetsInDigitsSignsTheDecimalSeparatorAndTheEditsCommandsButEnter)
{
    for (char32_t c : {U'0', U'5', U'9', U'+', U'-', U',', U'\b', U'\x01', U'\x16', U'\x1b', U'\x1f'})
        EXPECT_TRUE(acceptsTypedCharacter(c, U',')) << static_cast<unsigned>(c);
    for (char32_t c : {U'\r', U'a', U'Z', U'.', U' ', U'$', U'x', U'\x7f', U'\x80', U'\x9f', U'ę', U'٣', U'\U0001F600'})
        EXPECT_FALSE(acceptsTypedCharacter(c, U',')) << static_cast<unsigned>(c);
    EXPECT_TRUE(acceptsTypedCharacter(U'.', U'.'));
    EXPECT_FALSE(acceptsTypedCharacter(U',', U'.'));
}

TEST(NumberField, StepsFromTheValueReadAndClampsIntoTheRange)
{
    const struct {
        const char* text;
        int direction;
        const char* expected;
    } cases[] = {
        {"1", +1, "2"},     {"5", -1, "4"},      {"16", +1, "16"}, {"1", -1, "1"},
        {"abc", +1, "2"},   {"", -1, "1"},       {"-", +1, "2"},   // not a number: starts from 1
        {"20", -1, "16"},   {"0", +1, "1"},      {"-3", -1, "1"},  {"$10", -1, "15"},
        // Past the 32-bit edge the sum saturates at the nearer bound; it never wraps around.
        {"2147483647", +1, "16"}, {"$7FFFFFFF", +1, "16"}, {"-2147483648", -1, "1"}, {"$80000000", -1, "1"},
        {"2147483647", -1, "16"}, {"-2147483648", +1, "1"},
        // Text past 32 bits steps from the nearer 32-bit bound, which lies outside the range.
        {"99999999999", +1, "16"}, {"99999999999", -1, "16"}, {"4294967296", -1, "16"},
        {"-99999999999", +1, "1"}, {"-99999999999", -1, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedText(c.text, 1, c.direction, oneToSixteen), c.expected)
            << '"' << c.text << "\" " << c.direction;
    EXPECT_EQ(steppedText("3", 5, +1, oneToSixteen), "8");
}

TEST(NumberField, StepsByAnyIncrementWithoutWrappingAtThe32BitEdge)
{
    const Range whole32Bits{int32Min, int32Max};
    const struct {
        const char* text;
        std::int32_t increment;
        int direction;
        Range range;
        std::string expected;
    } cases[] = {
        {"2147483647", 1, +1, whole32Bits, std::to_string(int32Max)},
        {"-2147483648", 1, -1, whole32Bits, std::to_string(int32Min)},
        {"2147483647", int32Max, +1, oneToSixteen, "16"},
        {"-2147483648", int32Max, -1, oneToSixteen, "1"},
        // The smallest increment has no 32-bit negation: stepping down by it goes up.
        {"2147483647", int32Min, -1, whole32Bits, std::to_string(int32Max)},
        {"-2147483648", int32Min, +1, whole32Bits, std::to_string(int32Min)},
        {"0", int32Min, -1, whole32Bits, std::to_string(int32Max)},
        {"5", -1, +1, oneToSixteen, "4"},  // a negative increment steps the other way
        // Text past 32 bits reads as the nearer bound before it is stepped.
        {"99999999999", 1, -1, whole32Bits, std::to_string(int32Max - 1)},
        {"99999999999", 1, +1, whole32Bits, std::to_string(int32Max)},
        {"-99999999999", 1, +1, whole32Bits, std::to_string(int32Min + 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedText(c.text, c.increment, c.direction, c.range), c.expected)
            << '"' << c.text << "\" " << c.direction << " x " << c.increment;
}

TEST(NumberField, PutsANumberOutsideTheRangeBackOnLeaving)
{
    const struct {
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {"20", "16"}, {"0", "1"}, {"-3", "1"}, {"2147483647", "16"}, {"$FFFFFFFF", "1"},
        {"2147483648", "16"}, {"4294967296", "16"}, {"99999999999", "16"}, {"-99999999999", "1"},
        {"1", std::nullopt}, {"16", std::nullopt}, {"$10", std::nullopt},  // in the range: text stays
        {"", std::nullopt}, {"-", std::nullopt}, {"abc", std::nullopt},   // not a number: text stays
    };
    for (const auto& c : cases) EXPECT_EQ(textAfterLeaving(c.text, oneToSixteen), c.expected) << '"' << c.text << '"';
}

// While a program sets a new range, its minimum may for a moment lie above its maximum: the field
// then holds the minimum, and text put there once stays, so that judging it again settles.
TEST(NumberField, AnInvertedRangeHoldsItsMinimumAndSettles)
{
    const Range inverted{20, 16};
    for (const char* text : {"18", "16", "20", "25", "-3"}) {
        SCOPED_TRACE(text);
        const std::string settled = textAfterLeaving(text, inverted).value_or(text);
        EXPECT_EQ(settled, "20");
        EXPECT_EQ(textAfterLeaving(settled, inverted), std::nullopt);
    }
    EXPECT_EQ(steppedText("18", 1, +1, inverted), "20");
    EXPECT_EQ(clampToRange(17, inverted), 20);
}

TEST(NumberField, ClampsAValueSetFromOutsideBeforeItBecomesAWholeNumber)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {5, 5}, {1, 1}, {16, 16}, {20, 16}, {0, 1}, {-3, 1},
        // Beyond 32 bits: nothing wraps around.
        {2147483648.0, 16}, {4294967297.0, 16}, {-2147483649.0, 1}, {1e300, 16}, {-1e300, 1},
        {infinity, 16}, {-infinity, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
        // Inside the range, the nearest whole number; outside, the bound.
        {5.4, 5}, {5.5, 6}, {5.6, 6}, {15.9, 16}, {16.4, 16}, {16.6, 16}, {0.6, 1}, {-0.5, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(clampRealToRange(c.value, oneToSixteen), c.expected) << c.value;
    // A range of negative numbers, where a half rounds away from zero.
    EXPECT_EQ(clampRealToRange(-5.5, {-10, -1}), -6);
    EXPECT_EQ(clampRealToRange(std::numeric_limits<double>::quiet_NaN(), {-10, -1}), -10);
}

TEST(AssistiveValue, ReadsARealNumberAndClampsItOrRefusesTheText)
{
    const std::string tooLarge = "1" + std::string(400, '0');
    const std::string tooSmall = "0." + std::string(400, '0') + "1";
    const struct {
        std::string text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"5", 5}, {"16", 16}, {"1", 1}, {" 7.5 ", 8}, {"7.4", 7}, {"+3", 3}, {"-1", 1}, {"0", 1}, {"20", 16},
        {"  12", 12}, {"12  ", 12}, {"5.", 5}, {".5e1", 5}, {"1.6E1", 16}, {"3e0", 3}, {"05", 5},
        {"1e300", 16}, {"-1e300", 1}, {"inf", 16}, {"INF", 16}, {"+Infinity", 16}, {"-inf", 1},
        {"nan", 1}, {"NaN", 1}, {"-nan", 1},
        {"2147483648", 16}, {"4294967301", 16},  // past 32 bits: nothing wraps around
        // Past what a double holds: as large as an infinity, or as small as zero.
        {"1e400", 16}, {"-1e400", 1}, {"1e-400", 1}, {tooLarge, 16}, {tooLarge + "e-50", 16}, {tooSmall, 1},
        // Refused: no number, more than one sign, something else around it, or another notation.
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"5x", std::nullopt},
        {"0x10", std::nullopt}, {"$10", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
        {"+-3", std::nullopt}, {"--3", std::nullopt}, {"-+3", std::nullopt}, {"+ 3", std::nullopt},
        {"1,5", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt}, {"\t5", std::nullopt},
        {"5\n", std::nullopt}, {"in", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(assistiveValue(c.text, oneToSixteen), c.expected) << '"' << c.text << '"';
    // A range around zero shows which way a number past a double went.
    const Range aroundZero{-10, 10};
    EXPECT_EQ(assistiveValue("1e-400", aroundZero), 0);
    EXPECT_EQ(assistiveValue("-" + tooSmall, aroundZero), 0);
    EXPECT_EQ(assistiveValue(tooLarge + "e-50", aroundZero), 10);
    EXPECT_EQ(assistiveValue("-" + tooLarge, aroundZero), -10);
    EXPECT_EQ(assistiveValue("1" + std::string(400, '0') + "e-398", aroundZero), 10);
    EXPECT_EQ(assistiveValue(tooSmall + "e399", aroundZero), 0);  // 1e-2
    EXPECT_EQ(assistiveValue("-5.5", aroundZero), -6);
    EXPECT_EQ(assistiveValue("nan", aroundZero), -10);
}
