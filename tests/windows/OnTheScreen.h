/*
 * Copies the screen's pixels within a window's rectangle once, in the constructor, and answers
 * colour lookups from that copy, so what is drawn later shows only in a new object.
 */
#pragma once

// A window's area as the screen shows it, for the tests that read what the window draws.

#include <windows.h>

#include <cstdlib>
#include <vector>

class OnTheScreen {
public:
    explicit OnTheScreen(HWND window)
    {
        RECT area;
        GetWindowRect(window, &area);
        width_ = area.right - area.left;
        height_ = area.bottom - area.top;
        // The whole screen's context takes the screen coordinates that GetWindowRect gives;
        // whatever covers the window is copied too.
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width_, height_);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, area.left, area.top, SRCCOPY);
        // GetDIBits requires that the bitmap is not selected into a device context.
        SelectObject(memory, previous);
        BITMAPINFO info{};
        // The negative height puts the top row first, and 32-bit pixels leave no padding between
        // rows, as the index in at() needs.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        GetDIBits(memory, bitmap, 0, static_cast<UINT>(height_), pixels_.data(), &info, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // From the window's top left corner.
    const RGBQUAD& at(int x, int y) const
    {
        // Not range-checked: x must be below width_ and y below height_, neither negative. At a
        // width of 200, (5, 2) is element 405.
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    // Whether a pixel, or one at a point, is of about the colour.
    bool has(COLORREF colour) const
    {
        for (const RGBQUAD& pixel : pixels_)
            if (matches(pixel, colour)) return true;
        return false;
    }
    bool hasAt(int x, int y, COLORREF colour) const { return matches(at(x, y), colour); }

private:
    static bool matches(const RGBQUAD& pixel, COLORREF colour)
    {
        // Each channel may be off by up to 39: a green of 128 matches 89 to 167.
        return std::abs(pixel.rgbRed - GetRValue(colour)) < 40 && std::abs(pixel.rgbGreen - GetGValue(colour)) < 40 &&
               std::abs(pixel.rgbBlue - GetBValue(colour)) < 40;
    }

    int width_ = 0, height_ = 0;
    std::vector<RGBQUAD> pixels_;
};
