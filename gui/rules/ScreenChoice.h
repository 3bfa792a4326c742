#pragma once

// Which screen a window goes on, so that it is never drawn at a scale it cannot be drawn at
// (isDrawableScale), whatever screens come, go or change while it shows: a monitor plugged in, a
// scale given by a screen's name for a screen connected later, a density that changes. A window
// on a drawable screen stays where it is; one that the window system puts on another goes back to
// the drawable screen it was on, or, where that is gone, to the first drawable one, within its
// work area and at the size it was drawn at there. Where no drawable screen is left, none is.

#include "Geometry.h"

#include <cstddef>
#include <optional>
#include <span>

namespace gui::rules {

struct ScreenShape {
    Rect workArea;
    double devicePixelRatio = 1;
};

struct ScreenPlace {
    std::size_t screen = 0;  // its index among the screens given
    Rect frame;
    friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};

// The screens as they are now; the index of the one the window is on (none where it is on no
// screen given); the index of the drawable one it was on before (none where that is gone); and the
// window's frame, where it is now, at the size it was drawn at.
std::optional<ScreenPlace> drawablePlace(std::span<const ScreenShape> screens, std::optional<std::size_t> on,
                                         std::optional<std::size_t> drawnOn, Rect frame);

}  // namespace gui::rules
