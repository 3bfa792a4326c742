// The real window on Windows while the system's colours change, as they do when the user picks
// another colour or a high contrast theme: the window shows the new colours at once.

#include "TheWindow.h"

#include <cstdlib>

namespace {

using namespace the_window;

// Whether the window, as the screen shows it, has a pixel of the colour at all, or at a point of
// its own (from its top left corner).
class OnTheScreen {
public:
    explicit OnTheScreen(HWND window)
    {
        GetWindowRect(window, &area_);
        width_ = area_.right - area_.left;
        height_ = area_.bottom - area_.top;
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width_, height_);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, area_.left, area_.top, SRCCOPY);
        SelectObject(memory, previous);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        GetDIBits(memory, bitmap, 0, static_cast<UINT>(height_), pixels_.data(), &info, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }

    bool has(COLORREF colour) const
    {
        for (const RGBQUAD& pixel : pixels_)
            if (matches(pixel, colour)) return true;
        return false;
    }
    bool hasAt(int x, int y, COLORREF colour) const
    {
        return matches(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)],
            colour);
    }

private:
    static bool matches(const RGBQUAD& pixel, COLORREF colour)
    {
        return std::abs(pixel.rgbRed - GetRValue(colour)) < 40 && std::abs(pixel.rgbGreen - GetGValue(colour)) < 40 &&
               std::abs(pixel.rgbBlue - GetBValue(colour)) < 40;
    }

    RECT area_{};
    int width_ = 0, height_ = 0;
    std::vector<RGBQUAD> pixels_;
};

// The system's colours changed for the test, and put back after it.
class ChangedColours {
public:
    ChangedColours(int textElement, COLORREF text, int faceElement, COLORREF face)
        : elements_{textElement, faceElement}, before_{GetSysColor(textElement), GetSysColor(faceElement)}
    {
        const COLORREF changed[] = {text, face};
        SetSysColors(2, elements_, changed);
    }
    ~ChangedColours() { SetSysColors(2, elements_, before_); }
    ChangedColours(const ChangedColours&) = delete;
    ChangedColours& operator=(const ChangedColours&) = delete;

private:
    int elements_[2];
    COLORREF before_[2];
};

TEST_F(TheWindow, ShowsAChangeOfTheSystemsColoursAtOnce)
{
    // A result, in the window's text colour: not selected, as the focus is in the number field.
    Form1->Edit1->SetText("120");
    handleMessagesFor(200);
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    ASSERT_FALSE(OnTheScreen(resultField()).has(red));

    const ChangedColours changed(COLOR_WINDOWTEXT, red, COLOR_BTNFACE, blue);
    handleMessagesFor(500);
    EXPECT_TRUE(OnTheScreen(resultField()).has(red)) << "the result's text in the new window text colour";
    // The form's face, just inside its client area.
    POINT corner{2, 2};
    ClientToScreen(form(), &corner);
    RECT frame;
    GetWindowRect(form(), &frame);
    EXPECT_TRUE(OnTheScreen(form()).hasAt(corner.x - frame.left, corner.y - frame.top, blue))
        << "the form's face in the new button face colour";
}

}  // namespace
