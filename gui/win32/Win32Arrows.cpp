/*
 * Draws two stacked arrow halves in a child window and turns presses on them into calls of step_
 * with +1 or -1. Messages reach the object through the pointer kept in the window's user data. A
 * press sets held_, takes the mouse capture and starts a timer that repeats the step; letting go
 * or losing the capture ends in release(), which clears held_ and stops the timer.
 */
#include "Win32Arrows.h"

#include "Win32Guard.h"
#include "Win32Window.h"

#include <algorithm>
#include <utility>

namespace gui::win32 {
namespace {

constexpr const wchar_t* arrowsClassName = L"DezovoArrows";
constexpr UINT_PTR repeatTimer = 1;
// The pause before an arrow held down starts to repeat, and the pace of the repeats.
constexpr UINT firstRepeatDelay = 400;
constexpr UINT repeatInterval = 100;

}  // namespace

void Win32Arrows::registerClass()
{
    static const ATOM atom = registerWindowClass(arrowsClassName, &Win32Arrows::procedure);
    (void)atom;
}

Win32Arrows::Win32Arrows(HWND form, std::function<void(int)> step) : step_(std::move(step))
{
    registerClass();
    hwnd_ = CreateWindowExW(0, arrowsClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, form, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Arrows::~Win32Arrows()
{
    // Cleared first, so that the messages DestroyWindow sends go to DefWindowProcW and not to an
    // object being destroyed.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

int Win32Arrows::widthWithin(int fieldWidth)
{
    return std::min(GetSystemMetrics(SM_CXVSCROLL), fieldWidth / 2);
}

void Win32Arrows::setBounds(const platform::Rect& bounds)
{
    MoveWindow(hwnd_, bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
}

LRESULT CALLBACK Win32Arrows::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return guarded(LRESULT{0}, [&] {
        // Until the window is made, and as it goes, its messages are the system's alone.
        if (auto* arrows = reinterpret_cast<Win32Arrows*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
            return arrows->handle(message, wParam, lParam);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    });
}

int Win32Arrows::directionAt(POINT point) const
{
    RECT client;
    GetClientRect(hwnd_, &client);
    if (!PtInRect(&client, point)) return 0;
    // In a height of 21, rows 0 to 9 step up and rows 10 to 20 step down; paint() splits the
    // window at the same row.
    return point.y < client.bottom / 2 ? +1 : -1;
}

LRESULT Win32Arrows::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        held_ = directionAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        if (held_ == 0) return 0;
        // With the capture, the button's release arrives here even when the pointer has left the
        // window.
        SetCapture(hwnd_);
        InvalidateRect(hwnd_, nullptr, FALSE);
        SetTimer(hwnd_, repeatTimer, firstRepeatDelay, nullptr);
        step_(held_);
        return 0;
    case WM_TIMER: {
        // A held arrow repeats only while the pointer is still on it.
        POINT pointer;
        GetCursorPos(&pointer);
        ScreenToClient(hwnd_, &pointer);
        // Setting the same timer id replaces the first, longer delay: steps come at about 0, 400,
        // 500 and 600 ms. It runs on while the pointer is off the arrow, so repeats resume on its
        // return.
        SetTimer(hwnd_, repeatTimer, repeatInterval, nullptr);
        if (held_ != 0 && directionAt(pointer) == held_) step_(held_);
        return 0;
    }
    case WM_LBUTTONUP:
        // ReleaseCapture sends WM_CAPTURECHANGED, so release() has already run once before the
        // call below.
        if (GetCapture() == hwnd_) ReleaseCapture();
        release();
        return 0;
    case WM_CAPTURECHANGED: release(); return 0;
    case WM_PAINT: paint(); return 0;
    case WM_MOUSEACTIVATE: return MA_ACTIVATE;
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

void Win32Arrows::release()
{
    KillTimer(hwnd_, repeatTimer);
    // Repaints only if an arrow was held, which makes a second call harmless.
    if (std::exchange(held_, 0) != 0) InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32Arrows::paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    RECT client;
    GetClientRect(hwnd_, &client);
    RECT up = client;
    up.bottom = client.bottom / 2;
    RECT down = client;
    down.top = up.bottom;
    DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | (held_ > 0 ? DFCS_PUSHED : 0));
    DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | (held_ < 0 ? DFCS_PUSHED : 0));
    EndPaint(hwnd_, &paint);
}

}  // namespace gui::win32
