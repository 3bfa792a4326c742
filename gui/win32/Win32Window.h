#pragma once

// What every native window of the library does the same way: it owns its HWND, its font and its
// background brush, finds its way back from the HWND, and takes the messages of that HWND.

#include "Win32Fonts.h"
#include "Win32Translate.h"
#include "platform/Platform.h"

#include <windows.h>

namespace gui::win32 {

class Win32Window {
public:
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Resolved as the window is drawn, so that a change of the system's colours shows at once.
    COLORREF textColor() const { return toColorRef(textColor_); }
    COLORREF backgroundColor() const { return toColorRef(background_); }
    HBRUSH backgroundBrush() const;

    // The library's window of that handle; none for any other window, another program's included.
    static Win32Window* from(HWND hwnd);

    // A notification that the window sent its parent form, WM_COMMAND's code or WM_NOTIFY's header;
    // a window whose library control is going reports none of them.
    virtual void commanded(WORD /*code*/) {}
    virtual LRESULT notified(const NMHDR& /*header*/) { return 0; }
    // A scroll bar's or an up-down's WM_VSCROLL or WM_HSCROLL to its parent form, by its code.
    virtual void scrolled(WORD /*code*/) {}
    // Puts the window, and any window that it keeps beside it, right after label in z-order: the
    // system names a control after the label before it. Called again as the label's text changes,
    // for a window beside it that the system names by its own text.
    virtual void placeAfter(HWND label);
    // The window procedure of the form classes and of every subclassed system control.
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Of a window made hidden, or in a hidden form, with its text and place: it takes its font and
    // colour without being drawn, as it will be drawn as it shows.
    Win32Window(HWND hwnd, const platform::InitialState& state);
    // Of a window in the system's font and colours.
    explicit Win32Window(HWND hwnd);
    virtual ~Win32Window();

    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Takes a system control's messages through handle(); those it passes on go to callOriginal,
    // the control's own procedure. Whoever subclasses the control after the library keeps its place.
    void subclass();
    LRESULT callOriginal(UINT message, WPARAM wParam, LPARAM lParam);

    void showFont(const platform::FontSpec& wanted);
    void showBackground(platform::Color color);

private:
    void useFont(const platform::FontSpec& wanted, BOOL redraw);
    void useBackground(platform::Color color);

    HWND hwnd_;
    HFONT font_ = nullptr;
    platform::Color textColor_{platform::SystemColor::WindowText};
    platform::Color background_{platform::SystemColor::Window};
    HBRUSH brush_ = nullptr;  // of a colour of the program's own; the system's are the system's
};

std::wstring windowText(HWND window);

// A window of a class, with its text and its bounds (in its parent's client area, or on the
// screen), made at once as it is to be; a window that the system would not make ends the program.
HWND createWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, const platform::InitialState& state,
                  HWND parent, const char* what);

// A window that the system would not make ends the program, saying why.
void cannotMakeWindow(const char* what);

// The requests that forms and controls carry out alike; Base is NativeControl or NativeForm.
template <class Base>
class NativeWindow : public Base, public Win32Window {
public:
    void setBounds(const platform::Rect& bounds) override
    {
        MoveWindow(hwnd(), bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
    }
    void setText(std::string_view utf8) override { SetWindowTextW(hwnd(), toWide(utf8).c_str()); }
    std::string text() const override { return toUtf8(windowText(hwnd())); }
    void setFont(const platform::FontSpec& wanted) override { showFont(wanted); }
    void setColor(platform::Color color) override { showBackground(color); }
    // In a window that is not active, SetFocus would activate it; its form asks the library for
    // the control to focus as it is activated instead. Once the keyboard moves the focus, the
    // focus shows where it is, as the dialog manager shows it.
    void setFocus(platform::FocusReason reason) override
    {
        HWND root = GetAncestor(hwnd(), GA_ROOT);
        if (reason == platform::FocusReason::Keyboard)
            SendMessageW(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        if (GetActiveWindow() == root) SetFocus(hwnd());
    }
    // A window that is not active has no focus of its own in Win32: the library's memory of it
    // is all there is, and nothing contradicts it.
    bool holdsFocus() const override
    {
        return GetActiveWindow() != GetAncestor(hwnd(), GA_ROOT) || GetFocus() == hwnd();
    }
    // A window in a disabled window takes no input either (a modal box disables its owner).
    bool takesInput() const override
    {
        return IsWindowEnabled(hwnd()) && IsWindowEnabled(GetAncestor(hwnd(), GA_ROOT));
    }

protected:
    using Win32Window::Win32Window;
};

}  // namespace gui::win32
