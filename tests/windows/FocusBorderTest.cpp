// The button's focus rectangle at each width and height that the user may set its lines to:
// DrawFocusRect draws them inward from the rectangle's edge, so the edge lies as far out from the
// caption's letters as the lines are wide and high, and the letters stay clear of them. Wine draws
// the lines one pixel wide, at the edge, whatever the setting: the edge is what the screen shows.

#include "ButtonOnTheScreen.h"
#include "TheWindow.h"

namespace {

using namespace the_window;

// The focus rectangle's lines, for this process only: not written to the user's settings.
void setFocusLines(UINT width, UINT height)
{
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETFOCUSBORDERWIDTH, 0, reinterpret_cast<void*>(UINT_PTR{width}), 0));
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETFOCUSBORDERHEIGHT, 0, reinterpret_cast<void*>(UINT_PTR{height}), 0));
    UINT now = 0;
    SystemParametersInfoW(SPI_GETFOCUSBORDERWIDTH, 0, &now, 0);
    ASSERT_EQ(now, width);
    SystemParametersInfoW(SPI_GETFOCUSBORDERHEIGHT, 0, &now, 0);
    ASSERT_EQ(now, height);
}

TEST_F(TheWindow, TheFocusRectanglesLinesLieOutsideTheCaptionAtEveryWidth)
{
    ASSERT_NE(Form1, nullptr);
    UINT savedWidth = 1, savedHeight = 1;
    SystemParametersInfoW(SPI_GETFOCUSBORDERWIDTH, 0, &savedWidth, 0);
    SystemParametersInfoW(SPI_GETFOCUSBORDERHEIGHT, 0, &savedHeight, 0);
    const struct {
        UINT width, height;
    } lines[] = {{1, 1}, {2, 2}, {4, 1}, {1, 2}};  // as far as the button has room around its caption
    for (const auto& line : lines) {
        setFocusLines(line.width, line.height);
        const auto [unfocused, focused] = buttonTakingTheFocus();
        const RECT focus = focusRectangle(unfocused, focused), ink = captionInk(unfocused);
        const auto where = [&] {
            return testing::Message() << "lines " << line.width << " x " << line.height << ": the caption's ink "
                                      << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom
                                      << ", the focus rectangle " << focus.left << "," << focus.top << ","
                                      << focus.right << "," << focus.bottom << " in " << focused.width() << " x " << focused.height();
        };
        const auto width = static_cast<LONG>(line.width), height = static_cast<LONG>(line.height);
        EXPECT_GE(ink.left - focus.left, width) << where();
        EXPECT_GE(focus.right - ink.right, width) << where();
        EXPECT_GE(ink.top - focus.top, height) << where();
        EXPECT_GE(focus.bottom - ink.bottom, height) << where();
    }
    setFocusLines(savedWidth, savedHeight);
}

}  // namespace
