#include "NumberField.h"

#include <cmath>

namespace gui::rules {
namespace {

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Removes a hexadecimal prefix from the front of text and says whether there was one.
bool takeHexPrefix(std::string_view& text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        return true;
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const bool hex = takeHexPrefix(text);
    if (text.empty()) return std::nullopt;

    // Decimal text is bounded by its magnitude; hexadecimal text by its count of significant
    // digits, and its 32 bits are then read as a two's complement pattern.
    const int base = hex ? 16 : 10;
    const std::uint64_t decimalLimit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    int significantDigits = 0;
    for (char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0) return std::nullopt;
        if (magnitude != 0 || digit != 0) ++significantDigits;
        magnitude = magnitude * base + digit;
        if (hex ? significantDigits > 8 : magnitude > decimalLimit) return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::int32_t readValue(std::string_view text, std::int32_t minValue)
{
    return parseInteger(text).value_or(minValue);
}

bool acceptsTypedCharacter(char32_t character, char32_t decimalSeparator)
{
    constexpr char32_t enter = U'\r';
    if (character < 32) return character != enter;
    return (character >= U'0' && character <= U'9') || character == U'+' || character == U'-' ||
           character == decimalSeparator;
}

std::int32_t clampToRange(std::int64_t value, Range range)
{
    if (value < range.min) return range.min;
    if (value > range.max) return range.max;
    return static_cast<std::int32_t>(value);
}

std::int32_t clampRealToRange(double value, Range range)
{
    if (std::isnan(value) || value <= range.min) return range.min;
    if (value >= range.max) return range.max;
    return static_cast<std::int32_t>(std::lround(value));
}

std::string steppedText(std::string_view text, std::int32_t increment, int direction, Range range)
{
    const std::int64_t current = readValue(text, range.min);
    const std::int64_t sum = direction >= 0 ? current + increment : current - increment;
    return std::to_string(clampToRange(sum, range));
}

std::optional<std::string> textAfterLeaving(std::string_view text, Range range)
{
    const std::int32_t value = readValue(text, range.min);
    const std::int32_t clamped = clampToRange(value, range);
    if (clamped == value) return std::nullopt;
    return std::to_string(clamped);
}

}  // namespace gui::rules
