#pragma once

// Where a window goes on the screen.

#include "Geometry.h"

namespace gui::rules {

// A window's outer frame, moved so that all of it lies within the screen's work area, the screen
// less its panels: a frame that fits stays where it is; one that overhangs an edge moves back
// inside by as much as it overhangs; one larger than the work area goes to its top left corner,
// so that its title bar shows. Its size stays.
Rect keptOnScreen(Rect frame, Rect workArea);

}  // namespace gui::rules
