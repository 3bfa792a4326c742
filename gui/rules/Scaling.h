#pragma once

// The arithmetic that fits a window laid out on one screen to another: its font by the ratio of
// the screens' densities, its controls by the ratio of a measured line of text to the designed one.

#include "Geometry.h"

namespace gui::rules {

// The window's font height on a screen of screenPixelsPerInch, for a layout made at
// designPixelsPerInch.
int scaledFontHeight(int fontHeight, int screenPixelsPerInch, int designPixelsPerInch);

// The outer size of a window whose designed outer size was designOuter around a frame of
// designFrame (the frame at the layout's density), when the window system now adds a frame of the
// given size and the client area is scaled by clientScale.
Size scaledOuterSize(Size designOuter, Size designFrame, Size frame, Ratio clientScale);

}  // namespace gui::rules
