#pragma once

// Where a window goes on the screen.

#include "Geometry.h"

namespace gui::rules {

// A window's outer frame, moved so that all of it lies within the screen's work area, the screen
// less its panels: a frame that fits stays where it is; one that overhangs an edge moves back
// inside by as much as it overhangs; one larger than the work area goes to its top left corner,
// so that its title bar shows. Its size stays.
Rect keptOnScreen(Rect frame, Rect workArea);

// Whether a frame that the window system suggests for a window laid out again at a new density
// may be taken as it is, where it keeps the window where the user moved it: its middle lies within
// the work area of the screen there, and its width and height are each within a quarter of those
// of the new layout (the window system scales the old frame by the ratio of the densities, the
// layout scales by a measured line of text, and the two differ a little). A frame off every
// screen, far larger or smaller than the layout, or empty is no screen's suggestion.
bool takesSuggestedFrame(Rect suggested, Size laidOut, Rect workArea);

// The frame's middle, the nearer end of the int range where it lies past it.
Point middleOf(Rect frame);

// The frame moved by an offset, or back by it.
Rect movedBy(Rect frame, Point offset);
Rect movedBack(Rect frame, Point offset);

}  // namespace gui::rules
