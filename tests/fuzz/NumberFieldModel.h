#pragma once

// A second, deliberately plain account of how the number field reads, steps and clamps its text,
// to hold the class library's rules against. It works on the text as a string of characters:
// decimal digits past the 32-bit range are found so by comparing them with the bound's own digits,
// and the rest of the arithmetic is done in 64 bits, where nothing can overflow, folding into 32
// bits only where the field reads hexadecimal text as a 32-bit pattern.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

constexpr std::int64_t twoTo32 = std::int64_t{1} << 32;
constexpr std::int64_t int32Min = -(std::int64_t{1} << 31);
constexpr std::int64_t int32Max = (std::int64_t{1} << 31) - 1;

// The signed 32-bit number with the same low 32 bits as value.
inline std::int64_t wrapTo32(std::int64_t value)
{
    std::int64_t low = ((value % twoTo32) + twoTo32) % twoTo32;
    return low > int32Max ? low - twoTo32 : low;
}

inline std::int64_t digitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Whether the decimal digits `significant`, with no leading zeros, name a larger number than the
// digits `bound`: more digits, or as many and later in order.
inline bool largerThan(std::string_view significant, std::string_view bound)
{
    if (significant.size() != bound.size()) return significant.size() > bound.size();
    return significant > bound;
}

inline std::optional<std::int64_t> read(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    text.remove_prefix(start);

    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }

    bool hexadecimal = false;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        hexadecimal = true;
        text.remove_prefix(2);
    } else if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X")) {
        hexadecimal = true;
        text.remove_prefix(1);
    }

    const std::string_view allowed = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.empty() || text.find_first_not_of(allowed) != std::string_view::npos) return std::nullopt;

    const std::size_t firstSignificant = text.find_first_not_of('0');
    const std::string_view significant =
        firstSignificant == std::string_view::npos ? std::string_view() : text.substr(firstSignificant);
    if (hexadecimal && significant.size() > 8u) return std::nullopt;
    // Decimal digits beyond the 32-bit range, however many, read as the nearer bound.
    if (!hexadecimal && largerThan(significant, negative ? "2147483648" : "2147483647"))
        return negative ? int32Min : int32Max;
    // What is left is at most ten decimal or eight hexadecimal digits, which fit in 64 bits with
    // room to spare.
    std::int64_t magnitude = 0;
    for (char c : significant) magnitude = magnitude * (hexadecimal ? 16 : 10) + digitValue(c);
    return hexadecimal ? wrapTo32(negative ? -magnitude : magnitude) : (negative ? -magnitude : magnitude);
}

inline std::int64_t readValue(std::string_view text, std::int64_t minValue)
{
    return read(text).value_or(minValue);
}

inline std::int64_t clamp(std::int64_t value, std::int64_t min, std::int64_t max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline std::string stepped(std::string_view text, std::int64_t increment, int direction, std::int64_t min,
                           std::int64_t max)
{
    const std::int64_t sum = readValue(text, min) + (direction >= 0 ? increment : -increment);
    return std::to_string(clamp(sum, min, max));
}

inline std::optional<std::string> afterLeaving(std::string_view text, std::int64_t min, std::int64_t max)
{
    const std::optional<std::int64_t> value = read(text);
    if (!value || clamp(*value, min, max) == *value) return std::nullopt;
    return std::to_string(clamp(*value, min, max));
}

}  // namespace model
