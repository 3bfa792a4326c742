#include "NumberField.h"

#include "ControlCharacters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

// Whether a decimal real number that no double holds is too large for one, rather than too small:
// its first significant digit, moved by its exponent, stands left of the units.
bool tooLargeForADouble(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    std::string_view exponentText = number.substr(std::min(exponentAt + 1, number.size()));
    const bool negativeExponent = exponentText.starts_with('-');
    if (negativeExponent || exponentText.starts_with('+')) exponentText.remove_prefix(1);
    // Any exponent past a double's few hundred orders settles the question, so it stops growing there.
    constexpr std::int64_t beyondAnyDouble = 100000;
    std::int64_t exponent = 0;
    for (char c : exponentText) exponent = std::min(exponent * 10 + (c - '0'), beyondAnyDouble);
    if (negativeExponent) exponent = -exponent;

    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    // The power of ten of the first significant digit: 0 for the units.
    const std::int64_t order = firstSignificant < point
                                   ? static_cast<std::int64_t>(point - firstSignificant) - 1
                                   : -static_cast<std::int64_t>(firstSignificant - point);
    return order + exponent > 0;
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

    // Decimal text stops growing at the magnitude of the nearer 32-bit bound, however many digits
    // follow; hexadecimal text is bounded by its count of significant digits, and its 32 bits are
    // then read as a two's complement pattern.
    const int base = hex ? 16 : 10;
    const std::uint64_t decimalLimit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    int significantDigits = 0;
    for (char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0) return std::nullopt;
        if (magnitude != 0 || digit != 0) ++significantDigits;
        magnitude = magnitude * base + digit;
        if (!hex) magnitude = std::min(magnitude, decimalLimit);
        else if (significantDigits > 8) return std::nullopt;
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
    if (isEditCommand(character)) return character != enter;
    return (character >= U'0' && character <= U'9') || character == U'+' || character == U'-' ||
           character == decimalSeparator;
}

// Down to the maximum first, then up to the minimum: a range whose minimum lies above its maximum
// (while a program sets the two one after the other) holds its minimum alone, so that clamping
// what was clamped changes nothing.
std::int32_t clampToRange(std::int64_t value, Range range)
{
    return static_cast<std::int32_t>(std::max<std::int64_t>(range.min, std::min<std::int64_t>(value, range.max)));
}

std::int32_t clampRealToRange(double value, Range range)
{
    if (std::isnan(value) || value <= range.min) return range.min;
    if (value >= range.max) return range.max;
    return static_cast<std::int32_t>(std::lround(value));
}

std::optional<std::int32_t> assistiveValue(std::string_view text, Range range)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars takes a minus sign of its own, which would be a second sign here.
    if (text.starts_with('-')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = tooLargeForADouble(text) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc()) return std::nullopt;
    return clampRealToRange(negative ? -value : value, range);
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
