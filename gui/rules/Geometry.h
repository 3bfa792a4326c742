#pragma once

// The library's geometry: places and sizes in pixels, and the ratio by which a layout is scaled.
// One set of types for the rules, the core and the window system interface alike.

namespace gui::rules {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// value * numerator / denominator, rounded half away from zero, in a product wide enough not to
// overflow; a result past the int range gives the nearer end of it. A zero denominator leaves the
// value as it is.
int mulDiv(int value, int numerator, int denominator);

struct Ratio {
    int numerator = 1;
    int denominator = 1;

    int apply(int value) const { return mulDiv(value, numerator, denominator); }
    friend bool operator==(const Ratio&, const Ratio&) = default;
};

}  // namespace gui::rules
