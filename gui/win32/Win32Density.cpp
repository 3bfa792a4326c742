#include "Win32Density.h"

namespace gui::win32::density {
namespace {

template <class Function>
Function* lookUp(const char* name)
{
    static_assert(sizeof(Function*) == sizeof(FARPROC));
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    Function* function = nullptr;
    CopyMemory(&function, &found, sizeof function);
    return function;
}

using GetDpiForWindowFunction = UINT WINAPI(HWND);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int WINAPI(int, UINT);

}  // namespace

int ofSystem()
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

int ofWindow(HWND window)
{
    static auto* const getDpiForWindow = lookUp<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr)
        if (const UINT pixelsPerInch = getDpiForWindow(window); pixelsPerInch != 0)
            return static_cast<int>(pixelsPerInch);
    return ofSystem();
}

SIZE frameAt(DWORD style, DWORD extendedStyle, int pixelsPerInch)
{
    static auto* const adjustForDpi = lookUp<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame{};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(pixelsPerInch));
        return {frame.right - frame.left, frame.bottom - frame.top};
    }
    // The system's frame, at its one density, in proportion.
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    const int system = ofSystem();
    return {MulDiv(frame.right - frame.left, pixelsPerInch, system),
        MulDiv(frame.bottom - frame.top, pixelsPerInch, system)};
}

int metricAt(int index, int pixelsPerInch)
{
    static auto* const getForDpi = lookUp<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (getForDpi != nullptr) return getForDpi(index, static_cast<UINT>(pixelsPerInch));
    return MulDiv(GetSystemMetrics(index), pixelsPerInch, ofSystem());
}

}  // namespace gui::win32::density
