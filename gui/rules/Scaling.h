#pragma once

// The arithmetic that fits a window laid out on one screen to another: its font by the ratio of
// the screens' densities, its controls by the ratio of a measured line of text to the designed one.

#include "Geometry.h"

namespace gui::rules {

// The window's font height on a screen of screenPixelsPerInch, for a layout made at
// designPixelsPerInch.
int scaledFontHeight(int fontHeight, int screenPixelsPerInch, int designPixelsPerInch);

// Whether a density that a window system reports may be a screen's, to lay a window out at. Windows
// reports 96 to 480 pixels per inch (scales of 100 % to 500 %, custom ones among them); half the
// least and twice the most leave room for the scales that a later release may add, while a message
// of another program's that claims thousands is refused before a layout, a font or an icon is
// made at a size that no screen shows and that the window system may fail to carry.
bool isScreenDensity(int pixelsPerInch);

// The device pixels to each of the window's pixels that it can be drawn at, whatever gave them (a
// scale asked of the toolkit, one for each screen, the screen's own density). Below one, Qt 6
// lays the window out in fractions of a pixel and loses whole controls (at 0.75 the labels and
// the button, at 0.5 everything but the frame) or the edges of the rest (at 0.99); from one up to
// sixteen each control is drawn whole; above sixteen a window of the library's sizes leaves
// X11's 16-bit coordinates, and no screen made has so many pixels to the inch.
constexpr double leastDrawableScale = 1;
constexpr double greatestDrawableScale = 16;
bool isDrawableScale(double devicePixelRatio);

// The outer size of a window whose designed outer size was designOuter around a frame of
// designFrame (the frame at the layout's density), when the window system now adds a frame of the
// given size and the client area is scaled by clientScale.
Size scaledOuterSize(Size designOuter, Size designFrame, Size frame, Ratio clientScale);

}  // namespace gui::rules
