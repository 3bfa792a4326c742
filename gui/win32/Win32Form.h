#pragma once

// A form: a top-level window of our own class. It places its outer frame, keeps the tab chain,
// and knows how the focus reached its controls, which the controls report.

#include "Win32Window.h"
#include "rules/Scaling.h"

#include <utility>
#include <vector>

namespace gui::win32 {

// How a control came to take the focus. Restored is the focus that a form gives back to the
// control that had it, when the form is activated again: that is no entering of the control.
enum class FocusCause { Other, Mouse, Keyboard, Restored };

class Win32Form : public NativeWindow<platform::NativeForm> {
public:
    Win32Form(platform::ControlEvents& events, HICON bigIcon, HICON smallIcon);

    // The form whose window is or holds hwnd; nothing for other windows.
    static Win32Form* containing(HWND hwnd);

    void setBounds(const platform::Rect& bounds) override;
    void setClientScale(int numerator, int denominator, int designPixelsPerInch) override;
    void setTabChain(const std::vector<platform::NativeControl*>& controls) override;
    void show(platform::ShowMode mode) override;

    // Runs action with any focus that it moves counting as cause.
    template <class Action>
    void focusBy(FocusCause cause, Action&& action)
    {
        const FocusCause outer = std::exchange(cause_, cause);
        action();
        cause_ = outer;
    }
    FocusCause focusCause() const { return cause_; }
    void controlFocused(HWND control) { lastFocused_ = control; }
    void forget(HWND control);
    // Tab (+1) and Shift+Tab (-1).
    void moveFocus(int direction);
    bool holds(HWND window) const { return window != nullptr && IsChild(hwnd(), window); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void placeFrame();
    void passFocusOn();

    platform::Rect design_;
    rules::Ratio scale_;
    int designPixelsPerInch_ = USER_DEFAULT_SCREEN_DPI;
    // While Windows has a rectangle for the window at a new density, the window takes that one.
    bool takingSuggestedFrame_ = false;
    std::vector<HWND> chain_;
    HWND lastFocused_ = nullptr;
    bool focusedBefore_ = false;
    FocusCause cause_ = FocusCause::Other;
};

}  // namespace gui::win32
