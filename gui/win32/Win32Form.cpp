#include "Win32Form.h"

#include "Win32Density.h"

#include <algorithm>

namespace gui::win32 {
namespace {

constexpr const wchar_t* formClassName = L"DezovoForm";

// Registered once, with the first form.
ATOM formClass()
{
    static const ATOM atom = registerWindowClass(formClassName, &Win32Window::procedure);
    return atom;
}

}  // namespace

Win32Form::Win32Form(platform::ControlEvents& events, HICON bigIcon, HICON smallIcon)
    : NativeWindow(CreateWindowExW(0, MAKEINTATOM(formClass()), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr),
                   &events)
{
    if (bigIcon != nullptr) SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    if (smallIcon != nullptr) SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
}

Win32Form* Win32Form::containing(HWND hwnd)
{
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (root == nullptr || GetClassLongPtrW(root, GCW_ATOM) != formClass()) return nullptr;
    return static_cast<Win32Form*>(from(root));
}

void Win32Form::setBounds(const platform::Rect& bounds)
{
    design_ = bounds;
    placeFrame();
}

void Win32Form::setClientScale(int numerator, int denominator, int designPixelsPerInch)
{
    scale_ = {numerator, denominator};
    designPixelsPerInch_ = designPixelsPerInch;
    placeFrame();
}

// Left, Top, Width and Height are the outer frame's at the layout's density; the client area that
// they leave inside the frame of that density is scaled with the controls, and today's frame, at
// today's density, goes around it.
void Win32Form::placeFrame()
{
    if (takingSuggestedFrame_ || IsIconic(hwnd()) || IsZoomed(hwnd())) return;
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_EXSTYLE));
    const SIZE designed = density::frameAt(style, extendedStyle, designPixelsPerInch_);
    const SIZE today = density::frameAt(style, extendedStyle, density::ofWindow(hwnd()));
    const rules::Size outer = rules::scaledOuterSize({design_.width, design_.height}, {designed.cx, designed.cy},
                                                     {today.cx, today.cy}, scale_);
    platform::Rect placed{design_.left, design_.top, outer.width, outer.height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (events() != nullptr &&
        GetMonitorInfoW(MonitorFromPoint({design_.left, design_.top}, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        placed = events()->nativePlaceFrame(placed, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    placedSize_ = {placed.width, placed.height};
    SetWindowPos(hwnd(), nullptr, placed.left, placed.top, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::show(platform::ShowMode mode)
{
    int command = SW_SHOWNORMAL;
    if (mode == platform::ShowMode::Maximized) command = SW_SHOWMAXIMIZED;
    if (mode == platform::ShowMode::Minimized) command = SW_SHOWMINNOACTIVE;
    ShowWindow(hwnd(), command);
    UpdateWindow(hwnd());
}

LRESULT Win32Form::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The library decides whether the window closes; it ends the program if it is the main one.
        if (events() != nullptr) events()->nativeClose();
        return 0;
    case WM_COMMAND:
        if (lParam != 0)
            if (Win32Window* control = from(reinterpret_cast<HWND>(lParam)); control && control->events())
                control->commanded(HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (Win32Window* control = from(header.hwndFrom); control && control->events()) return control->notified(header);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (Win32Window* control = from(reinterpret_cast<HWND>(lParam))) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, control->textColor());
            SetBkColor(dc, control->backgroundColor());
            return reinterpret_cast<LRESULT>(control->backgroundBrush());
        }
        break;
    case WM_CTLCOLORBTN:
        // What shows around a button's rounded face is the form.
        return reinterpret_cast<LRESULT>(backgroundBrush());
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush());
        return 1;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // The system's colours (high contrast among them), or its visual style, changed: the
        // common controls are told, as they must be, and everything is drawn again in the new ones.
        for (HWND child = GetWindow(hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageW(child, message, wParam, lParam);
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        break;
    case WM_DPICHANGED: {
        // The library lays the window out again for the new density; Windows' rectangle for it
        // keeps it where the user moved it.
        const RECT suggested = *reinterpret_cast<const RECT*>(lParam);
        takingSuggestedFrame_ = true;
        if (events() != nullptr) events()->nativeDensityChanged(HIWORD(wParam));
        takingSuggestedFrame_ = false;
        placedSize_ = {suggested.right - suggested.left, suggested.bottom - suggested.top};
        SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, placedSize_.width, placedSize_.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETFOCUS:
        // The form itself took the focus, as it was activated; the library gives it on to a control.
        // A control giving up the focus to its form, as it goes, is no activation.
        if (events() != nullptr && !IsChild(hwnd(), reinterpret_cast<HWND>(wParam)))
            events()->nativeFocusIn(platform::FocusReason::Restored);
        return 0;
    case WM_GETMINMAXINFO: {
        // Windows limits a window's size to about the screen's; on a screen smaller than the
        // window, that would shrink the frame that the library placed at its own size.
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        limits.ptMaxTrackSize.x = std::max<LONG>(limits.ptMaxTrackSize.x, placedSize_.width);
        limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, placedSize_.height);
        return 0;
    }
    case WM_SIZE:
        // A form restored while active has no focus yet: Windows gave none to its minimised window.
        if (wParam != SIZE_MINIMIZED && GetActiveWindow() == hwnd() && (GetFocus() == nullptr || GetFocus() == hwnd()) &&
            events() != nullptr)
            events()->nativeFocusIn(platform::FocusReason::Restored);
        break;
    default: break;
    }
    return NativeWindow::handle(message, wParam, lParam);
}

}  // namespace gui::win32
