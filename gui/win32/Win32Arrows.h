#pragma once

// The number field's pair of arrows, beside its editor on the form: a press on either half steps
// once, then again and again while it is held. (Not inside the editor: the system's EDIT draws
// with its parent's clipping, over any window of its own.)

#include "platform/Platform.h"

#include <windows.h>

#include <functional>

namespace gui::win32 {

class Win32Arrows {
public:
    // step gets +1 for the upper arrow, -1 for the lower one.
    Win32Arrows(HWND form, std::function<void(int)> step);
    ~Win32Arrows();
    Win32Arrows(const Win32Arrows&) = delete;
    Win32Arrows& operator=(const Win32Arrows&) = delete;

    // The width the arrows take at the right of a number field of the given width.
    static int widthWithin(int fieldWidth);
    void setBounds(const platform::Rect& bounds);

private:
    static void registerClass();
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    int directionAt(POINT point) const;
    void release();
    void paint();

    HWND hwnd_;
    std::function<void(int)> step_;
    int held_ = 0;  // the direction of the arrow held down, or 0
};

}  // namespace gui::win32
