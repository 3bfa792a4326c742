#include "Scaling.h"

#include <cstdint>

namespace gui::rules {

int mulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0) return value;
    std::int64_t product = std::int64_t{value} * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    // Division truncates towards zero, so moving half a divisor away from zero first rounds
    // halves away from zero.
    const std::int64_t half = divisor / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / divisor);
}

int scaledFontHeight(int fontHeight, int screenPixelsPerInch, int designPixelsPerInch)
{
    return mulDiv(fontHeight, screenPixelsPerInch, designPixelsPerInch);
}

Size scaledOuterSize(Size designOuter, Size frame, Ratio clientScale)
{
    return {clientScale.apply(designOuter.width - frame.width) + frame.width,
            clientScale.apply(designOuter.height - frame.height) + frame.height};
}

}  // namespace gui::rules
