#pragma once

// The arithmetic that fits a window laid out on one screen to another: its font by the ratio of
// the screens' densities, its controls by the ratio of a measured line of text to the designed one.

namespace gui::rules {

// value * numerator / denominator, rounded half away from zero, in a product wide enough not to
// overflow; a result past the int range gives the nearer end of it. A zero denominator leaves the
// value as it is.
int mulDiv(int value, int numerator, int denominator);

struct Ratio {
    int numerator = 1;
    int denominator = 1;

    bool isIdentity() const { return numerator == denominator; }
    int apply(int value) const { return mulDiv(value, numerator, denominator); }
};

// The window's font height on a screen of screenPixelsPerInch, for a layout made at
// designPixelsPerInch.
int scaledFontHeight(int fontHeight, int screenPixelsPerInch, int designPixelsPerInch);

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The outer size of a window whose designed outer size was designOuter around a frame of
// designFrame (the frame at the layout's density), when the window system now adds a frame of the
// given size and the client area is scaled by clientScale.
Size scaledOuterSize(Size designOuter, Size designFrame, Size frame, Ratio clientScale);

}  // namespace gui::rules
