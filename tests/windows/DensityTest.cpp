// The real window on Windows, told that the screen's density changed, as Windows tells a window
// that was moved to a monitor of another scale: the whole window is laid out again from its
// design, and takes the rectangle that Windows suggests; its icons are loaded again at the sizes
// of the new density.

#include "ButtonOnTheScreen.h"
#include "OnTheScreen.h"
#include "TheWindow.h"
#include "rules/NumberFieldArrows.h"
#include "rules/Scaling.h"

#include <algorithm>

namespace {

using namespace the_window;

// What the native control shows: its place in the form's client area, and its font's height.
struct Shown {
    RECT bounds{};
    LONG fontHeight = 0;
    int lineHeight = 0;  // of a line in that font, measured as the window system measures it
    friend bool operator==(const Shown& a, const Shown& b)
    {
        return EqualRect(&a.bounds, &b.bounds) && a.fontHeight == b.fontHeight && a.lineHeight == b.lineHeight;
    }
};

Shown shown(HWND window)
{
    Shown result;
    GetWindowRect(window, &result.bounds);
    MapWindowPoints(nullptr, form(), reinterpret_cast<POINT*>(&result.bounds), 2);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW attributes{};
    GetObjectW(font, sizeof attributes, &attributes);
    result.fontHeight = attributes.lfHeight;
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    result.lineHeight = metrics.tmHeight;
    return result;
}

RECT frameOf(HWND window)
{
    RECT frame;
    GetWindowRect(window, &frame);
    return frame;
}

void changeDensity(int pixelsPerInch, RECT suggested)
{
    SendMessageW(
        form(), WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch), reinterpret_cast<LPARAM>(&suggested));
}

TEST_F(TheWindow, LaysItselfOutAgainFromItsDesignWhenTheDensityChanges)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    const Shown firstButton = shown(button()), label = shown(firstLabel()), field = shown(numberField());

    // Twice the density, in a rectangle of Windows' choosing elsewhere on the screen.
    const RECT suggested{first.left + 40, first.top + 30, first.left + 40 + 700, first.top + 30 + 520};
    changeDensity(192, suggested);
    EXPECT_EQ(Form1->Font().Height(), -46);
    const Shown bigButton = shown(button());
    EXPECT_EQ(bigButton.fontHeight, -46) << "the button shows the window's font at the new density";
    // The controls are placed as designed, scaled by the new line of text against the designed 29.
    const gui::rules::Ratio scale{bigButton.lineHeight, 29};
    EXPECT_EQ(Form1->ClientScale().numerator * 29, scale.numerator * Form1->ClientScale().denominator);
    EXPECT_EQ(bigButton.bounds.left, scale.apply(88));
    EXPECT_EQ(bigButton.bounds.top, scale.apply(152));
    EXPECT_EQ(bigButton.bounds.right - bigButton.bounds.left, scale.apply(121));
    EXPECT_EQ(bigButton.bounds.bottom - bigButton.bounds.top, scale.apply(33));
    const Shown bigField = shown(numberField());
    EXPECT_EQ(bigField.bounds.left, scale.apply(24));
    EXPECT_EQ(bigField.bounds.top, scale.apply(56));
    // The labels' own font, from its designed height; each label sizes itself to it again.
    const Shown bigLabel = shown(firstLabel());
    EXPECT_EQ(bigLabel.fontHeight, scale.apply(-32));
    EXPECT_EQ(bigLabel.bounds.bottom - bigLabel.bounds.top, bigLabel.lineHeight);
    EXPECT_GT(bigLabel.lineHeight, label.lineHeight);
    // Windows' rectangle, as it suggested it.
    const RECT frame = frameOf(form());
    EXPECT_TRUE(EqualRect(&frame, &suggested))
        << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;

    // By way of another density, back to the first: everything as it was, nothing rounded off.
    changeDensity(144, suggested);
    EXPECT_EQ(Form1->Font().Height(), gui::rules::scaledFontHeight(-23, 144, 96));
    changeDensity(96, first);
    EXPECT_EQ(shown(button()), firstButton);
    EXPECT_EQ(shown(firstLabel()), label);
    EXPECT_EQ(shown(numberField()), field);
    const RECT back = frameOf(form());
    EXPECT_TRUE(EqualRect(&back, &first));
}

RECT inForm(HWND window)
{
    RECT bounds;
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, form(), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

bool inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
        inner.bottom <= outer.bottom;
}

// A spin field as Windows draws one: the arrows are the editor's buddy, inside its right edge, and
// the pair keeps to the number field's bounds, at every density.
TEST_F(TheWindow, TheArrowsLieInsideTheNumberFieldsRightEdgeAtEveryDensity)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    HWND arrows = win32_window::child(UPDOWN_CLASSW);
    for (int pixelsPerInch : {120, 144, 192, 96}) {
        changeDensity(pixelsPerInch, first);
        const gui::TSpinEdit& field = *Form1->SpinEdit1;
        const RECT bounds{field.Left(), field.Top(), field.Left() + field.Width(), field.Top() + field.Height()};
        const RECT editor = inForm(numberField()), buddy = inForm(arrows);
        // At least as wide as a scroll bar's arrows at the density of the screen that the window is
        // on, and as wide as the library makes the arrows of a field of this size.
        const int systemArrows = GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(form()));
        EXPECT_GE(buddy.right - buddy.left, systemArrows) << pixelsPerInch;
        EXPECT_EQ(buddy.right - buddy.left, gui::rules::numberFieldArrowsWidth({field.Width(), field.Height()}, systemArrows))
            << pixelsPerInch;
        EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(arrows, UDM_GETBUDDY, 0, 0)), numberField()) << pixelsPerInch;
        EXPECT_TRUE(inside(editor, bounds)) << pixelsPerInch;
        EXPECT_TRUE(inside(buddy, bounds)) << pixelsPerInch;
        EXPECT_GT(buddy.left, editor.left) << pixelsPerInch;
    }
}

// The focus rectangle, drawn as the button takes the focus, leaves the caption's letters whole, in
// the face that the window chose, at every density: from side to side, and from the top of the "L"
// to the ogonek of the "ę", which hangs below the line.
TEST_F(TheWindow, TheButtonsCaptionLiesInsideItsFocusRectangleAtEveryDensity)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    for (int pixelsPerInch : {96, 120, 144, 192}) {
        const LONG width = first.right - first.left, height = first.bottom - first.top;
        changeDensity(pixelsPerInch, {first.left, first.top, first.left + 2 * width, first.top + 2 * height});
        const auto [unfocused, focused] = buttonTakingTheFocus();
        ASSERT_EQ(focused.width(), unfocused.width());
        const RECT focus = focusRectangle(unfocused, focused), ink = captionInk(unfocused);
        // Strictly inside: the dotted line is the rectangle's outermost pixels.
        const auto where = [&] {
            return testing::Message() << pixelsPerInch << " pixels per inch: the caption's ink " << ink.left << ","
                                      << ink.top << "," << ink.right << "," << ink.bottom << ", the focus rectangle "
                                      << focus.left << "," << focus.top << "," << focus.right << "," << focus.bottom;
        };
        // A focus rectangle at all, inside the outermost line, which the button darkens as it takes
        // the focus (under Wine; the only change there if no rectangle were drawn, or one always).
        EXPECT_TRUE(focus.left > 0 && focus.top > 0 && focus.right < focused.width() &&
                    focus.bottom < focused.height())
            << where();
        EXPECT_GT(ink.left, focus.left) << where();
        EXPECT_LT(ink.right, focus.right) << where();
        EXPECT_GT(ink.top, focus.top) << where();
        EXPECT_LT(ink.bottom, focus.bottom) << where();
    }
    changeDensity(96, first);
}

// The size of the window's icon of that kind (ICON_BIG, ICON_SMALL) as its bitmap has it.
SIZE iconSize(WPARAM kind)
{
    const auto icon = reinterpret_cast<HICON>(SendMessageW(form(), WM_GETICON, kind, 0));
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return {};
    BITMAP bitmap{};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return {bitmap.bmWidth, bitmap.bmHeight};
}

// The size that the system wants for an icon at a density, from a pair of GetSystemMetrics' indexes.
SIZE wantedAt(int widthMetric, int heightMetric, int pixelsPerInch)
{
    const auto dpi = static_cast<UINT>(pixelsPerInch);
    return {GetSystemMetricsForDpi(widthMetric, dpi), GetSystemMetricsForDpi(heightMetric, dpi)};
}

TEST_F(TheWindow, TakesIconsOfTheNewDensityWhenTheDensityChanges)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    // Up, further up and back down to the start, so that each size differs from the one before.
    for (const int pixelsPerInch : {144, 192, 96}) {
        changeDensity(pixelsPerInch, first);
        const SIZE big = iconSize(ICON_BIG), small = iconSize(ICON_SMALL);
        const SIZE wantedBig = wantedAt(SM_CXICON, SM_CYICON, pixelsPerInch);
        const SIZE wantedSmall = wantedAt(SM_CXSMICON, SM_CYSMICON, pixelsPerInch);
        EXPECT_EQ(big.cx, wantedBig.cx) << "the taskbar's icon at " << pixelsPerInch;
        EXPECT_EQ(big.cy, wantedBig.cy) << "the taskbar's icon at " << pixelsPerInch;
        EXPECT_EQ(small.cx, wantedSmall.cx) << "the title bar's icon at " << pixelsPerInch;
        EXPECT_EQ(small.cy, wantedSmall.cy) << "the title bar's icon at " << pixelsPerInch;
    }
}

// Every control of the window lies inside its client area.
void expectEveryControlInside(const RECT& client, const char* when)
{
    for (HWND control : {firstLabel(), numberField(), button(), resultField()})
        EXPECT_TRUE(inside(inForm(control), client)) << when;
}

// Windows' frame at 96 pixels per inch around the window, in which the layout was designed.
SIZE designedFrame()
{
    RECT frame{};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(form(), GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongW(form(), GWL_EXSTYLE)), 96);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The client area that the layout's controls were scaled for: the designed one, scaled as they were.
SIZE laidOutClientArea()
{
    const SIZE frame = designedFrame();
    const gui::rules::Ratio scale = Form1->ClientScale();
    return {scale.apply(Form1->Width() - frame.cx), scale.apply(Form1->Height() - frame.cy)};
}

void restoreFromAfterTwiceTheDensity(int showCommand)
{
    ShowWindow(form(), showCommand);
    handleMessagesFor(300);
    changeDensity(192, frameOf(form()));
    ShowWindow(form(), SW_RESTORE);
    handleMessagesFor(300);
}

// Maximised or minimised as the density doubles, then restored: the window comes back where it was,
// at the size of the new layout, not at the size it had, which would cut off the button and the
// result field.
TEST_F(TheWindow, RestoredAfterADensityChangeWhileMaximisedOrMinimisedItFitsTheNewLayout)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    for (const int showCommand : {SW_MAXIMIZE, SW_MINIMIZE}) {
        SCOPED_TRACE(showCommand == SW_MAXIMIZE ? "maximised" : "minimised");
        restoreFromAfterTwiceTheDensity(showCommand);
        ASSERT_FALSE(IsZoomed(form()) || IsIconic(form()));
        EXPECT_EQ(Form1->Font().Height(), -46);
        const RECT restored = frameOf(form());
        EXPECT_EQ(restored.left, first.left);
        EXPECT_EQ(restored.top, first.top);
        RECT client;
        GetClientRect(form(), &client);
        expectEveryControlInside(client, "restored");
        const SIZE laidOut = laidOutClientArea();
        EXPECT_GE(client.right, laidOut.cx);
        EXPECT_GE(client.bottom, laidOut.cy);
        changeDensity(96, first);
    }
}

// A message that claims a density that no screen has (another program may send any) changes
// nothing: no layout, no frame, no icon is made for it, and the window goes on as it was.
TEST_F(TheWindow, ADensityThatNoScreenHasChangesNothing)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    const Shown firstButton = shown(button());
    const SIZE big = iconSize(ICON_BIG), small = iconSize(ICON_SMALL);
    for (const int pixelsPerInch : {8000, 0, -96}) {
        const auto claimed = static_cast<WORD>(pixelsPerInch);
        RECT suggested{first.left, first.top, first.left + 5000, first.top + 5000};
        SendMessageW(form(), WM_DPICHANGED, MAKEWPARAM(claimed, claimed), reinterpret_cast<LPARAM>(&suggested));
        handleMessagesFor(100);
        EXPECT_EQ(Form1->Font().Height(), -23) << pixelsPerInch;
        EXPECT_EQ(shown(button()), firstButton) << pixelsPerInch;
        const RECT frame = frameOf(form());
        EXPECT_TRUE(EqualRect(&frame, &first)) << pixelsPerInch;
        EXPECT_EQ(iconSize(ICON_BIG).cx, big.cx) << pixelsPerInch;
        EXPECT_EQ(iconSize(ICON_SMALL).cx, small.cx) << pixelsPerInch;
    }
    // The window still answers a density that a screen has.
    changeDensity(144, first);
    EXPECT_EQ(Form1->Font().Height(), gui::rules::scaledFontHeight(-23, 144, 96));
}

// A rectangle that is no screen's suggestion for the new layout (off every screen, huge, tiny,
// empty, inside out, or none) is not taken: the window is laid out for the new density where it
// is, all of it on the screen, every control inside it.
TEST_F(TheWindow, ARectangleThatNoScreenWouldSuggestLeavesTheWindowOnTheScreenAtTheNewLayout)
{
    ASSERT_NE(Form1, nullptr);
    const RECT first = frameOf(form());
    const struct {
        const char* what;
        RECT suggested;
    } cases[] = {
        {"off every screen", {-5000, -5000, -4500, -4600}},
        {"huge", {first.left - 50000, first.top - 50000, first.left + 50000, first.top + 50000}},
        {"the largest", {-32768, -32768, 32767, 32767}},
        {"tiny", {first.left, first.top, first.left + 20, first.top + 10}},
        {"empty", {first.left, first.top, first.left, first.top}},
        {"inside out", {first.right, first.bottom, first.left, first.top}},
    };
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form(), MONITOR_DEFAULTTONEAREST), &monitor);
    const auto expectLaidOutOnTheScreen = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Form1->Font().Height(), gui::rules::scaledFontHeight(-23, 144, 96));
        const RECT frame = frameOf(form());
        EXPECT_TRUE(inside(frame, monitor.rcWork))
            << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
        RECT client;
        GetClientRect(form(), &client);
        expectEveryControlInside(client, what);
        changeDensity(96, first);
    };
    for (const auto& c : cases) {
        changeDensity(144, c.suggested);
        expectLaidOutOnTheScreen(c.what);
    }
    SendMessageW(form(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    expectLaidOutOnTheScreen("none");
}

// The window of a program aware of each monitor's density as Windows 8.1 to 10 1607 had it (the
// first way, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE): Windows tells it of a change of density, but
// draws its frame at the system's density on every monitor.
class TheWindowAwareAsOnWindows81 : public TheWindow {
protected:
    static void SetUpTestSuite()
    {
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
        TheWindow::SetUpTestSuite();
    }
};

SIZE drawnFrame()
{
    RECT outer, client;
    GetWindowRect(form(), &outer);
    GetClientRect(form(), &client);
    return {outer.right - outer.left - client.right, outer.bottom - outer.top - client.bottom};
}

// The frame that the window is placed in is the one drawn, not one scaled with the density, which
// would leave the client area larger than the layout: restored after the density doubled, the
// client area is the laid-out one exactly.
TEST_F(TheWindowAwareAsOnWindows81, ItsFrameIsTheOneDrawnAtEveryDensity)
{
    ASSERT_NE(Form1, nullptr);
    ASSERT_TRUE(
        AreDpiAwarenessContextsEqual(GetWindowDpiAwarenessContext(form()), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE));
    const SIZE drawn = drawnFrame();
    for (const int showCommand : {SW_MAXIMIZE, SW_MINIMIZE}) {
        SCOPED_TRACE(showCommand == SW_MAXIMIZE ? "maximised" : "minimised");
        restoreFromAfterTwiceTheDensity(showCommand);
        const gui::platform::Size frame = Form1->NativeForm().frameSize(192);
        EXPECT_EQ(frame.width, drawn.cx);
        EXPECT_EQ(frame.height, drawn.cy);
        RECT client;
        GetClientRect(form(), &client);
        const SIZE laidOut = laidOutClientArea();
        EXPECT_EQ(client.right, laidOut.cx);
        EXPECT_EQ(client.bottom, laidOut.cy);
        changeDensity(96, frameOf(form()));
    }
}

}  // namespace
