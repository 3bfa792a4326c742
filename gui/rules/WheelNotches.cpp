#include "WheelNotches.h"

namespace gui::rules {

// In 64 bits, so that the rest and a turn as large as the window system can give never wrap.
int WheelNotches::add(int units)
{
    const std::int64_t total = rest_ + units;
    const std::int64_t notches = total / unitsPerNotch;
    rest_ = total - notches * unitsPerNotch;
    return static_cast<int>(notches);
}

}  // namespace gui::rules
