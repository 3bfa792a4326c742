#pragma once

// How the number field (TSpinEdit) reads, filters, steps and clamps its text. Plain functions,
// free of any toolkit, so that every backend shares one behaviour.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gui::rules {

// Parses a signed 32-bit whole number: leading spaces (not tabs), at most one sign, then decimal
// digits, or up to eight significant hexadecimal digits after "$", "x" or "0x" (any case), read as
// a 32-bit pattern. Decimal digits of any length past the 32-bit range read as the nearer 32-bit
// bound, so that a long whole number stays a large one, and then the range's maximum, instead of
// becoming no number, and the minimum. Anything else, trailing characters included, gives
// nothing.
std::optional<std::int32_t> parseInteger(std::string_view text);

// The field's Value: the parsed text, or minValue where the text is not such a number.
std::int32_t readValue(std::string_view text, std::int32_t minValue);

// Whether a typed character gets into the field: digits, '+', '-', the decimal separator of the
// user's settings, and the edit's commands (isEditCommand) other than Enter. The rest is dropped
// with a beep.
bool acceptsTypedCharacter(char32_t character, char32_t decimalSeparator);

struct Range {
    std::int32_t min;
    std::int32_t max;
};

// Takes any 64-bit value, so that a sum of two 32-bit numbers is clamped before it can wrap.
std::int32_t clampToRange(std::int64_t value, Range range);

// A value that an assistive tool sets, which comes as a double: clamped to the nearer bound
// before it becomes a whole number, so that nothing wraps; inside the range the nearest whole
// number, a half away from zero. NaN is no number, and reads as the minimum.
std::int32_t clampRealToRange(double value, Range range);

// A value that an assistive tool sets on the number field, as the text it gave (Win32 hands text,
// Qt a variant that the backend turns into text): a real number in C-locale notation, spaces
// around it allowed, an optional sign, "inf"/"nan" in any case. Clamped into the range by
// clampRealToRange; anything else is refused (nothing). A number too large for a double is
// clamped as an infinity of its sign, one too small as zero.
std::optional<std::int32_t> assistiveValue(std::string_view text, Range range);

// One step of the arrows or the Up and Down keys: the value read, plus or minus the increment,
// clamped into the range. The sum is taken in 64 bits, so that a step past the 32-bit edge stops
// at the nearer bound, as an assistive tool's increase or decrease (a value set) does, instead of
// wrapping to the other end. Returns the field's new text.
std::string steppedText(std::string_view text, std::int32_t increment, int direction, Range range);

// What the field shows after the focus leaves it: the nearer bound where the text reads as a
// number outside the range; nothing where the text stays as it is.
std::optional<std::string> textAfterLeaving(std::string_view text, Range range);

}  // namespace gui::rules
