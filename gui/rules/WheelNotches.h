#pragma once

// How a turn of the mouse wheel becomes steps: the window systems report it in units of which 120
// make one notch, and a high-resolution wheel reports a notch in parts.

#include <cstdint>

namespace gui::rules {

class WheelNotches {
public:
    static constexpr int unitsPerNotch = 120;

    // Adds a turn (positive away from the user) to what is left of the turns before, and returns
    // the whole notches that they now make, up or down; the part of a notch that remains is kept
    // for the next turn, so that parts of notches add up to whole ones in either direction.
    int add(int units);

private:
    std::int64_t rest_ = 0;
};

}  // namespace gui::rules
