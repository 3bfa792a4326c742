#include "Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
    const std::int64_t quotient = (product >= 0 ? product + half : product - half) / divisor;
    // A result past the int range saturates at its end rather than wrapping: a size or a position
    // that large is off every screen either way, and a wrapped one would flip its sign. Every
    // value the layout can hold so still scales to some int, and no caller needs a failure path.
    return static_cast<int>(std::clamp<std::int64_t>(quotient, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace gui::rules
