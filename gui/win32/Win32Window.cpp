#include "Win32Window.h"

#include "Win32Guard.h"

namespace gui::win32 {

ATOM registerWindowClass(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

Win32Window::Win32Window(HWND hwnd, platform::ControlEvents* events) : hwnd_(hwnd), events_(events)
{
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    showBackground(background_);
}

Win32Window::~Win32Window()
{
    // The messages of its destruction go to the system alone: the library's control is going.
    events_ = nullptr;
    if (original_ != nullptr) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    if (font_ != nullptr) DeleteObject(font_);
    if (brush_ != nullptr) DeleteObject(brush_);
}

Win32Window* Win32Window::from(HWND hwnd)
{
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK Win32Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guarded(LRESULT{0}, [&] {
        if (Win32Window* window = from(hwnd)) return window->handle(message, wParam, lParam);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    });
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return callOriginal(message, wParam, lParam);
}

void Win32Window::placeAfter(HWND label)
{
    SetWindowPos(hwnd_, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::subclass()
{
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Window::procedure)));
}

LRESULT Win32Window::callOriginal(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (original_ != nullptr) return CallWindowProcW(original_, hwnd_, message, wParam, lParam);
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Win32Window::showFont(const platform::FontSpec& wanted)
{
    HFONT font = createFont(wanted);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_ != nullptr) DeleteObject(font_);
    font_ = font;
    textColor_ = wanted.color;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HBRUSH Win32Window::backgroundBrush() const
{
    // Asked for each time: the system may make its brush of a colour anew when the colour changes.
    if ((background_ & platform::SystemColor::flag) != 0)
        return GetSysColorBrush(static_cast<int>(background_ & ~platform::SystemColor::flag));
    return brush_;
}

void Win32Window::showBackground(platform::Color color)
{
    if (brush_ != nullptr) DeleteObject(brush_);
    brush_ = (color & platform::SystemColor::flag) != 0 ? nullptr : CreateSolidBrush(toColorRef(color));
    background_ = color;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace gui::win32
