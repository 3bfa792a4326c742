#pragma once

// How wide the number field's up and down arrows are, inside the field's right edge. Every backend
// takes the same width, so that a form lays out alike on each window system.

#include "Geometry.h"

namespace gui::rules {

// The wider of the system's scroll-bar arrow width at the field's density and two fifths of the
// field's height (rounded down), so that the arrows stay easy to hit in a tall field and on a system
// whose arrows are narrow; never more than half the field's width, so that text still shows beside
// them; and never less than 1 where that half allows it. A field less than 2 pixels wide has no room
// for arrows and gives 0.
int numberFieldArrowsWidth(Size field, int systemArrowWidth);

}  // namespace gui::rules
