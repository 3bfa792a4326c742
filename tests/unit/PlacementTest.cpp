/*
 * Runs a table of window frames and work areas through keptOnScreen and compares each rectangle
 * that comes back with the expected one. The rows share no state and may stand in any order, so a
 * new situation needs only a new row.
 */
#include "rules/Placement.h"

#include "../support/PrintGeometry.h"

#include <gtest/gtest.h>

#include <climits>

using gui::rules::keptOnScreen;
using gui::rules::Rect;

TEST(Placement, KeepsTheWholeFrameWithinTheWorkAreaByMovingIt)
{
    const Rect screen{0, 0, 1280, 1024};
    const struct {
        const char* what;
        // Left, top, width and height, not two corners: 958 + 322 reaches the screen's right edge
        // at 1280.
        Rect frame;
        // Left and top count in the limits: an area at 40 that is 400 wide ends at 440, so a frame
        // 322 wide moves to 118.
        Rect workArea;
        // The size is the frame's own in each row, even where it cannot fit. Then the left or top
        // edge wins over the opposite one: 322 in a width of 300 gives 0, not -22.
        Rect expected;
    } cases[] = {
        {"fits: stays where it was laid out", {192, 81, 322, 252}, screen, {192, 81, 322, 252}},
        {"fits exactly", {0, 0, 1280, 1024}, screen, {0, 0, 1280, 1024}},
        {"touches the right and bottom edges", {958, 772, 322, 252}, screen, {958, 772, 322, 252}},
        {"overhangs the right edge", {192, 81, 322, 252}, {0, 0, 400, 600}, {78, 81, 322, 252}},
        {"overhangs the bottom edge", {192, 81, 322, 252}, {0, 0, 800, 300}, {192, 48, 322, 252}},
        {"overhangs both", {192, 81, 322, 252}, {0, 0, 400, 300}, {78, 48, 322, 252}},
        {"overhangs the left and top edges", {-50, -10, 322, 252}, screen, {0, 0, 322, 252}},
        {"wider than the work area: its left edge shows", {192, 81, 322, 252}, {0, 0, 300, 600}, {0, 81, 322, 252}},
        {"larger than the work area: its top left", {192, 81, 322, 252}, {0, 0, 200, 150}, {0, 0, 322, 252}},
        // A panel at the top and at the left: the work area does not start at the screen's corner.
        {"a work area with an offset, fits", {192, 81, 322, 252}, {40, 30, 1240, 994}, {192, 81, 322, 252}},
        {"a work area with an offset, overhangs", {192, 81, 322, 252}, {40, 30, 400, 300}, {118, 78, 322, 252}},
        {"a work area with an offset, larger", {192, 81, 322, 252}, {40, 30, 200, 150}, {40, 30, 322, 252}},
        {"above and left of an offset work area", {10, 10, 322, 252}, {40, 30, 1240, 994}, {40, 30, 322, 252}},
        // A second screen left of the first: negative coordinates.
        {"a work area left of the primary screen", {-1500, 81, 322, 252}, {-1280, 0, 1280, 1024},
         {-1280, 81, 322, 252}},
        // Far out, where a sum of edges would overflow 32 bits.
        {"far beyond", {INT_MAX - 10, INT_MAX - 10, 322, 252}, screen, {958, 772, 322, 252}},
        {"an area at the far end", {0, 0, 322, 252}, {INT_MAX - 100, 0, 100, 1024}, {INT_MAX - 100, 0, 322, 252}},
    };
    // A row that fails does not stop the rest, and its description tells which it was.
    for (const auto& c : cases) EXPECT_EQ(keptOnScreen(c.frame, c.workArea), c.expected) << c.what;
}
