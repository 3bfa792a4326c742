#pragma once

// A form: a top-level window of our own class, which places its outer frame.

#include "Win32Window.h"
#include "rules/Scaling.h"

namespace gui::win32 {

class Win32Form : public NativeWindow<platform::NativeForm> {
public:
    Win32Form(platform::ControlEvents& events, HICON bigIcon, HICON smallIcon);

    // The form whose window is or holds hwnd; nothing for other windows.
    static Win32Form* containing(HWND hwnd);

    void setBounds(const platform::Rect& bounds) override;
    void setClientScale(int numerator, int denominator, int designPixelsPerInch) override;
    void show(platform::ShowMode mode) override;

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void placeFrame();

    platform::Rect design_;
    rules::Ratio scale_;
    int designPixelsPerInch_ = USER_DEFAULT_SCREEN_DPI;
    // While Windows has a rectangle for the window at a new density, the window takes that one.
    bool takingSuggestedFrame_ = false;
    platform::Size placedSize_;
};

}  // namespace gui::win32
