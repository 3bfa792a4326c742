#pragma once

// What a button shows of its focus, read from the screen: the focus rectangle, by what changed as
// the button took the focus, and its caption's ink.

#include "OnTheScreen.h"
#include "TheWindow.h"

#include <windows.h>

#include <algorithm>

namespace the_window {

inline bool differ(const RGBQUAD& a, const RGBQUAD& b)
{
    return a.rgbRed != b.rgbRed || a.rgbGreen != b.rgbGreen || a.rgbBlue != b.rgbBlue;
}

// The focus rectangle that a button draws as it takes the focus: the innermost pixels that changed
// on the lines through its middle, each side's dotted line found on one of two neighbouring lines.
// Outside it, the button's frame may change too.
inline RECT focusRectangle(const OnTheScreen& before, const OnTheScreen& after)
{
    const int middleX = after.width() / 2, middleY = after.height() / 2;
    RECT focus{0, 0, after.width(), after.height()};
    for (int y : {middleY, middleY + 1})
        for (int x = 0; x < after.width(); ++x)
            if (differ(before.at(x, y), after.at(x, y))) {
                if (x < middleX) focus.left = std::max<LONG>(focus.left, x);
                else focus.right = std::min<LONG>(focus.right, x + 1);
            }
    for (int x : {middleX, middleX + 1})
        for (int y = 0; y < after.height(); ++y)
            if (differ(before.at(x, y), after.at(x, y))) {
                if (y < middleY) focus.top = std::max<LONG>(focus.top, y);
                else focus.bottom = std::min<LONG>(focus.bottom, y + 1);
            }
    return focus;
}

// The ink of a button's caption as the screen shows it: the pixels darker than half inside the
// button's edge (a light frame in Wine's look and Windows' visual styles, two pixels wide).
inline RECT captionInk(const OnTheScreen& shown)
{
    const int edge = 2;
    RECT ink{shown.width(), shown.height(), 0, 0};
    for (int y = edge; y < shown.height() - edge; ++y)
        for (int x = edge; x < shown.width() - edge; ++x) {
            const RGBQUAD& p = shown.at(x, y);
            if (p.rgbRed * 299 + p.rgbGreen * 587 + p.rgbBlue * 114 < 128000)
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                       std::max<LONG>(ink.bottom, y + 1)};
        }
    return ink;
}

// The button as the screen shows it without the focus, and once the keyboard brought it the focus.
struct ButtonTakingTheFocus {
    OnTheScreen unfocused, focused;
};

inline ButtonTakingTheFocus buttonTakingTheFocus()
{
    SetFocus(numberField());
    handleMessagesFor(200);
    OnTheScreen unfocused(button());
    SetFocus(button());
    SendMessageW(form(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    handleMessagesFor(200);
    return {unfocused, OnTheScreen(button())};
}

}  // namespace the_window
