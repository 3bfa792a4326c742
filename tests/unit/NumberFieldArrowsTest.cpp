#include "rules/NumberFieldArrows.h"

#include <gtest/gtest.h>

#include <climits>

using gui::rules::numberFieldArrowsWidth;
using gui::rules::Size;

TEST(ArrowsWidth, TheWiderOfTheSystemsAndTwoFifthsOfTheHeightWithinHalfTheWidth)
{
    const struct {
        Size field;
        int systemArrowWidth;
        int expected;
    } cases[] = {
        {{81, 39}, 17, 17},  // the program's field at 96 dpi: the system's arrows are wider
        {{81, 39}, 12, 15},  // two fifths of 39, rounded down, is wider than 12
        {{81, 39}, 15, 15},
        {{81, 39}, 16, 16},
        {{162, 78}, 34, 34},  // at 192 dpi
        {{162, 78}, 17, 31},  // a system that does not scale its arrows
        {{81, 39}, 0, 15},    // a system with no arrow width of its own
        {{81, 39}, -5, 15},
        // Half the field's width caps either width, so that text still shows beside the arrows.
        {{20, 39}, 17, 10},
        {{21, 39}, 17, 10},
        {{81, 39}, 50, 40},
        {{30, 200}, 17, 15},
        // A flat field still has arrows one pixel wide; one with no room for them has none.
        {{81, 2}, 0, 1},
        {{81, 0}, 0, 1},
        {{2, 39}, 17, 1},
        {{3, 39}, 17, 1},
        {{1, 39}, 17, 0},
        {{0, 39}, 17, 0},
        {{-4, 39}, 17, 0},
        {{81, -39}, 0, 1},
        // Two fifths of the tallest field is taken without overflow.
        {{INT_MAX, INT_MAX}, 17, static_cast<int>(INT_MAX * 2LL / 5)},
        {{100, INT_MAX}, 17, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberFieldArrowsWidth(c.field, c.systemArrowWidth), c.expected)
            << c.field.width << 'x' << c.field.height << " with the system's " << c.systemArrowWidth;
}
