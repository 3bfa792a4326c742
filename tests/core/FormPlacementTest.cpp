// Where the class library puts the window and how large it makes it: the outer frame of the
// layout, its client area scaled with the controls inside the window system's frame of today's
// density, kept within the work area; and what it does as the frame, the state or the density
// changes.

#include "MainWindow.h"

#include "../support/PrintGeometry.h"

#include <optional>

namespace {

using gui::platform::Rect;
using gui::platform::Size;
using gui::platform::WindowState;

class FormPlacement : public MainWindowTest {
protected:
    long placements() const
    {
        long placed = 0;
        for (const std::string& entry : logSinceBuilt()) placed += entry.starts_with("Form1 setBounds");
        return placed;
    }
};

// The layout's outer frame is 322 x 252 at 192, 81 around a frame of 10 x 30 at 96 pixels per
// inch (the fake's): a client area of 312 x 222, scaled, inside today's frame. It is laid out at
// the density of the screen at 192, 81, whatever the density of the others.
TEST_F(FormPlacement, TheFrameGoesWhereItWasLaidOutAroundTheScaledClientArea)
{
    const Rect aroundTheCorner{0, 0, 1000, 800}, elsewhere{1920, 0, 1000, 800};
    const struct {
        const char* what;
        int pixelsPerInch;
        int lineGap;
        Rect otherScreen;
        std::optional<Size> fixedFrame;
        Rect frame;
    } cases[] = {
        {"as laid out", 96, 6, {}, {}, {192, 81, 322, 252}},
        // Lines of 26 instead of 29: 312 * 26/29 = 279.7 and 222 * 26/29 = 199.0.
        {"a shorter line", 96, 3, {}, {}, {192, 81, 280 + 10, 199 + 30}},
        // At 144: a line of 35 + 6, scale 41/29, and a frame of 15 x 45.
        {"a denser screen", 144, 6, {}, {}, {192, 81, 441 + 15, 314 + 45}},
        {"a denser screen where it opens", 96, 6, aroundTheCorner, {}, {192, 81, 441 + 15, 314 + 45}},
        {"a denser screen elsewhere", 96, 6, elsewhere, {}, {192, 81, 322, 252}},
        // A frame drawn as at 120 on every screen: the client area as designed inside the frame
        // at 96, scaled, inside the frame as it is drawn.
        {"a frame of one size at every density", 144, 6, {}, Size{12, 36}, {192, 81, 441 + 12, 314 + 36}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open([&c](fake::FakePlatform& platform) {
            platform.pixelsPerInch = c.pixelsPerInch;
            platform.lineGap = c.lineGap;
            platform.otherScreen = c.otherScreen;
            platform.otherScreenPixelsPerInch = 144;
            platform.fixedFrame = c.fixedFrame;
        });
        EXPECT_EQ(form().bounds, c.frame);
        TearDown();
    }
}

// A window that is maximised or minimised as the density changes is given the frame it is restored
// to: where the window system restores it, at the size of the new layout, kept within the work
// area. The window system keeps that frame in coordinates that leave out the panels at the screen's
// left and top edges: read, the panels are added; given back, taken off. One in its normal state
// takes the window system's suggestion.
TEST_F(FormPlacement, AChangeOfDensityWhileMaximisedOrMinimisedRestoresTheWindowAtTheNewLayoutsSize)
{
    const Rect screen{0, 0, 1920, 1040}, topPanel{0, 40, 1920, 1000}, leftPanel{100, 0, 1820, 1040};
    const struct {
        WindowState state;
        Rect workArea;
        Rect restored;  // as the window system keeps it
        Rect frame;     // on the screen
        Rect given;     // as the window system keeps it
    } cases[] = {
        // At 144: 441 + 15 by 314 + 45, as the layout opens at that density.
        {WindowState::Maximized, screen, {300, 200, 322, 252}, {300, 200, 456, 359}, {300, 200, 456, 359}},
        {WindowState::Minimized, screen, {300, 200, 322, 252}, {300, 200, 456, 359}, {300, 200, 456, 359}},
        {WindowState::Maximized, screen, {1700, 900, 322, 252}, {1464, 681, 456, 359}, {1464, 681, 456, 359}},
        {WindowState::Maximized, topPanel, {300, 160, 322, 252}, {300, 200, 456, 359}, {300, 160, 456, 359}},
        {WindowState::Minimized, leftPanel, {200, 200, 322, 252}, {300, 200, 456, 359}, {200, 200, 456, 359}},
        // Past the work area's bottom once the panel is added: kept within it, then given back.
        {WindowState::Maximized, topPanel, {300, 700, 322, 252}, {300, 681, 456, 359}, {300, 641, 456, 359}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " " << c.restored);
        fake::FakePlatform& platform = open([&c](fake::FakePlatform& platform) { platform.workArea = c.workArea; });
        platform.workspaceOffset = {c.workArea.left, c.workArea.top};
        platform.formState = c.state;
        form().events->nativeDensityChanged(144, c.restored, Rect{-32768, -32768, 32767, 27});
        EXPECT_EQ(Form1->PlacedFrame(), c.frame);
        EXPECT_EQ(form().bounds, c.given);
        TearDown();
    }
}

// In its normal state the window takes the frame that the window system suggests for the new
// density where it is a screen's suggestion for the new layout: on a screen, about the layout's
// size. Any program may send the message with a rectangle of its own, or one that the window
// system could not carry across: the window then stays where it is at the new layout's size,
// within the work area.
TEST_F(FormPlacement, AChangeOfDensityTakesOnlyASuggestionOnAScreenAboutTheNewLayoutsSize)
{
    const Rect here{192, 81, 322, 252}, nearTheCorner{1700, 900, 322, 252};
    const struct {
        const char* what;
        Rect frame;
        std::optional<Rect> suggested;
        Rect placed;
    } cases[] = {
        // At 144 the layout is 456 x 359.
        {"a screen's suggestion", here, Rect{300, 200, 480, 370}, {300, 200, 480, 370}},
        {"a quarter smaller", here, Rect{300, 200, 342, 270}, {300, 200, 342, 270}},
        {"partly off the screen", here, Rect{1600, 200, 480, 370}, {1600, 200, 480, 370}},
        {"none", here, std::nullopt, {192, 81, 456, 359}},
        {"off every screen", here, Rect{-5000, -5000, 456, 359}, {192, 81, 456, 359}},
        {"its middle off the screen", here, Rect{1700, 200, 480, 370}, {192, 81, 456, 359}},
        {"huge", here, Rect{-1996, -2252, 100000, 100000}, {192, 81, 456, 359}},
        {"the largest", here, Rect{-32768, -32768, 2147483647, 2147483647}, {192, 81, 456, 359}},
        {"too wide", here, Rect{300, 200, 600, 370}, {192, 81, 456, 359}},
        {"too low", here, Rect{300, 200, 480, 260}, {192, 81, 456, 359}},
        {"tiny", here, Rect{300, 200, 20, 10}, {192, 81, 456, 359}},
        {"empty", here, Rect{300, 200, 0, 0}, {192, 81, 456, 359}},
        {"negative", here, Rect{300, 200, -480, -370}, {192, 81, 456, 359}},
        {"huge, the window near the corner", nearTheCorner, Rect{-1996, -2252, 100000, 100000},
         {1920 - 456, 1040 - 359, 456, 359}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        form().events->nativeDensityChanged(144, c.frame, c.suggested);
        EXPECT_EQ(form().bounds, c.placed);
        EXPECT_EQ(form().shownAtDensity, 144);
        TearDown();
    }
}

// Any program may claim a density that no screen has: the library lays nothing out for it, and
// the window system is asked for nothing.
TEST_F(FormPlacement, ADensityThatNoScreenHasChangesNothing)
{
    open();
    const int fontHeight = form().font->pixelHeight;
    for (const int pixelsPerInch : {8000, 65440, 0, 47, 961}) {
        SCOPED_TRACE(pixelsPerInch);
        form().events->nativeDensityChanged(pixelsPerInch, form().bounds, Rect{192, 81, 322, 252});
        EXPECT_EQ(form().font->pixelHeight, fontHeight);
        EXPECT_EQ(form().shownAtDensity, std::nullopt);
        EXPECT_EQ(placements(), 0);
    }
    form().events->nativeDensityChanged(960, form().bounds, std::nullopt);
    EXPECT_EQ(form().shownAtDensity, 960);
}

// The window system tells a window placed on a monitor of another density of its new density, as
// the window is first placed there; laid out for that monitor already, it keeps its frame.
TEST_F(FormPlacement, AChangeToTheDensityThatTheLayoutHasKeepsTheFrame)
{
    open([](fake::FakePlatform& platform) { platform.pixelsPerInch = 144; });
    form().events->nativeDensityChanged(144, form().bounds, Rect{384, 162, 912, 718});
    EXPECT_EQ(form().bounds, (Rect{192, 81, 441 + 15, 314 + 45}));
    EXPECT_EQ(placements(), 0);
}

// Moved as little as it takes for all of it to lie within the work area; to its top left corner
// where the work area is smaller than the window.
TEST_F(FormPlacement, TheFrameIsKeptWithinTheWorkArea)
{
    const struct {
        Rect workArea;
        Rect frame;
    } cases[] = {
        {{0, 0, 1920, 1040}, {192, 81, 322, 252}},
        {{0, 0, 400, 300}, {78, 48, 322, 252}},
        {{0, 0, 500, 400}, {178, 81, 322, 252}},
        {{250, 100, 800, 600}, {250, 100, 322, 252}},  // a panel at the left and at the top
        {{0, 0, 300, 200}, {0, 0, 322, 252}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workArea.width);
        open([&c](fake::FakePlatform& platform) { platform.workArea = c.workArea; });
        EXPECT_EQ(form().bounds, c.frame);
        TearDown();
    }
}

// A window manager's frame becomes known as the window shows: the window is placed again from
// the layout, its client area the layout's outer size less that frame, scaled. The same frame
// reported again, or a window that is not in its normal state, is not placed again.
TEST_F(FormPlacement, TheFrameIsPlacedAgainWhenTheWindowSystemsFrameChanges)
{
    fake::FakePlatform& platform = open([](fake::FakePlatform& platform) { platform.lineGap = 3; });
    EXPECT_EQ(form().bounds, (Rect{192, 81, 280 + 10, 199 + 30}));
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 0);

    platform.frameAt96 = {40, 60};
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 1);
    // 282 * 26/29 = 252.8, 192 * 26/29 = 172.1
    EXPECT_EQ(form().bounds, (Rect{192, 81, 253 + 40, 172 + 60}));

    platform.formState = WindowState::Maximized;
    platform.frameAt96 = {0, 0};
    form().events->nativeFrameChanged();
    platform.formState = WindowState::Minimized;
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 1);

    platform.formState = WindowState::Normal;
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 2);
    EXPECT_EQ(form().bounds, (Rect{192, 81, 289, 226}));  // 322 * 26/29 = 288.7, 252 * 26/29 = 225.9
}

// The frame may change again once it is known (a window manager draws other decorations, or none;
// the system's metrics change), by when the user may have moved the window: it stays where the
// window system has it now, kept within the work area, its client area inside the new frame. That
// is so whether the window system told the frame as the window was made or only once it showed.
// The first frame that it tells after the window shows places the window where it was laid out
// to open, wherever the window system put it.
TEST_F(FormPlacement, ALaterChangeOfTheFrameKeepsTheWindowWhereTheWindowSystemHasIt)
{
    const struct {
        const char* what;
        Rect movedTo;  // where the window system has the frame as it changes
        Rect placed;
    } cases[] = {
        // Frames of 40 x 60 at design and now: 282 * 26/29 = 252.8, 192 * 26/29 = 172.1.
        {"moved", {600, 400, 290, 229}, {600, 400, 253 + 40, 172 + 60}},
        {"not moved", {192, 81, 290, 229}, {192, 81, 253 + 40, 172 + 60}},
        {"past the work area's bottom right", {1800, 900, 290, 229}, {1920 - 293, 1040 - 232, 293, 232}},
        {"partly above and left of it", {-100, -20, 290, 229}, {0, 0, 293, 232}},
    };
    for (const bool toldAsMade : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (toldAsMade ? ", told as made" : ", told once shown"));
            fake::FakePlatform& platform = open([toldAsMade](fake::FakePlatform& platform) {
                platform.lineGap = 3;
                platform.frameKnownBeforeShowing = toldAsMade;
                platform.frameAt96 = toldAsMade ? Size{10, 30} : Size{};
            });
            if (!toldAsMade) {
                form().bounds = {300, 200, 322, 252};  // where a window manager put it, framed
                platform.frameAt96 = {10, 30};
                form().events->nativeFrameChanged();
                EXPECT_EQ(form().bounds, (Rect{192, 81, 280 + 10, 199 + 30}));
            }
            form().bounds = c.movedTo;
            platform.frameAt96 = {40, 60};
            form().events->nativeFrameChanged();
            EXPECT_EQ(form().bounds, c.placed);
            TearDown();
        }
    }
}

// On a denser screen the window system's frame is larger than at the layout's density. The frame
// reported again is the same frame, at today's density; after a move to another density the
// window keeps the frame that the window system suggested, and the frame of the new density is
// the one it was placed with.
TEST_F(FormPlacement, TheFrameIsComparedAtTodaysDensityBeforeAndAfterTheDensityChanges)
{
    open([](fake::FakePlatform& platform) { platform.pixelsPerInch = 192; });
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 0);

    const Rect suggested{300, 200, 480, 390};
    form().events->nativeDensityChanged(144, form().bounds, suggested);
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 1);
    EXPECT_EQ(form().bounds, suggested);
    EXPECT_EQ(Form1->PlacedFrame(), suggested);
}

// A window that opens maximised or minimised is made at its laid-out frame, the one it is restored
// to, and is not placed again while it is not in its normal state.
TEST_F(FormPlacement, AWindowThatIsNotInItsNormalStateIsNotPlacedAgain)
{
    open([](fake::FakePlatform& platform) {
        platform.formState = WindowState::Maximized;
        platform.fixedFrame = Size{12, 36};
    });
    EXPECT_EQ(form().bounds, (Rect{192, 81, 312 + 12, 222 + 36}));
    form().events->nativeFrameChanged();
    EXPECT_EQ(placements(), 0);
}

}  // namespace
