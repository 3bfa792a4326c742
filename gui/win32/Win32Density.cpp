#include "Win32Density.h"

#include <shellscalingapi.h>

namespace gui::win32::density {
namespace {

template <class Function>
Function* lookUp(HMODULE module, const char* name)
{
    static_assert(sizeof(Function*) == sizeof(FARPROC));
    FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
    Function* function = nullptr;
    CopyMemory(&function, &found, sizeof function);
    return function;
}

template <class Function>
Function* inUser32(const char* name)
{
    return lookUp<Function>(GetModuleHandleW(L"user32.dll"), name);
}

using GetDpiForWindowFunction = UINT WINAPI(HWND);
using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int WINAPI(int, UINT);
using GetWindowDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT WINAPI(HWND);
using GetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT WINAPI();
using AreDpiAwarenessContextsEqualFunction = BOOL WINAPI(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);

// GetDpiForMonitor is shcore.dll's, from Windows 8.1 on; the program is not linked against it, so
// that it starts on Windows 7 and 8, where the library is missing. It stays loaded for the rest of
// the program's run.
int ofMonitor(HMONITOR monitor)
{
    static auto* const getDpiForMonitor = lookUp<GetDpiForMonitorFunction>(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    UINT horizontal = 0, vertical = 0;
    if (getDpiForMonitor != nullptr && monitor != nullptr &&
        SUCCEEDED(getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &horizontal, &vertical)) && vertical != 0)
        return static_cast<int>(vertical);
    return ofSystem();
}

// Whether the system scales the window's frame with its density: only for a window that is aware
// of each monitor's density in the second way, from Windows 10 1703 on ("Per Monitor v2" in
// Microsoft's "High DPI Desktop Application Development on Windows": the first way, from 8.1,
// leaves the non-client area at the system's density). The functions that tell are from 1607.
bool scalesFrameIn(DPI_AWARENESS_CONTEXT awareness)
{
    static auto* const same = inUser32<AreDpiAwarenessContextsEqualFunction>("AreDpiAwarenessContextsEqual");
    return same != nullptr && same(awareness, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

bool scalesFrame(HWND window)
{
    static auto* const awarenessOf = inUser32<GetWindowDpiAwarenessContextFunction>("GetWindowDpiAwarenessContext");
    return awarenessOf != nullptr && scalesFrameIn(awarenessOf(window));
}

// A window takes the awareness of the thread that makes it.
bool scalesNewWindowsFrame()
{
    static auto* const awarenessOf = inUser32<GetThreadDpiAwarenessContextFunction>("GetThreadDpiAwarenessContext");
    return awarenessOf != nullptr && scalesFrameIn(awarenessOf());
}

SIZE sizeOf(const RECT& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

int ofSystem()
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

// GetDpiForWindow is from Windows 10 1607; before it, the window's density is that of its monitor,
// as Windows told it with WM_DPICHANGED.
int ofWindow(HWND window)
{
    static auto* const getDpiForWindow = inUser32<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr)
        if (const UINT pixelsPerInch = getDpiForWindow(window); pixelsPerInch != 0)
            return static_cast<int>(pixelsPerInch);
    return ofMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

int atPoint(POINT point)
{
    return ofMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

SIZE frameAt(DWORD style, DWORD extendedStyle, int pixelsPerInch)
{
    static auto* const adjustForDpi = inUser32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame{};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(pixelsPerInch));
        return sizeOf(frame);
    }
    // The system's frame, at its one density, in proportion.
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    const int system = ofSystem();
    return {MulDiv(frame.right - frame.left, pixelsPerInch, system),
        MulDiv(frame.bottom - frame.top, pixelsPerInch, system)};
}

// A frame that the system does not scale is the same at every density: the window's own, as it
// stands, which no rule here could know for every release and theme. A minimised window's client
// area is empty, so it gives the frame of its style at the system's metrics instead.
SIZE frameOf(HWND window, int pixelsPerInch)
{
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    if (scalesFrame(window)) return frameAt(style, extendedStyle, pixelsPerInch);
    RECT outer{}, client{};
    if (!IsIconic(window) && GetWindowRect(window, &outer) && GetClientRect(window, &client)) {
        const SIZE whole = sizeOf(outer), inside = sizeOf(client);
        return {whole.cx - inside.cx, whole.cy - inside.cy};
    }
    RECT frame{};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    return sizeOf(frame);
}

// A frame that the system does not scale is, in a window just made, its style's at the system's
// metrics; where a theme draws it otherwise, frameOf tells once the window is there.
SIZE newWindowFrame(DWORD style, DWORD extendedStyle, int pixelsPerInch)
{
    if (scalesNewWindowsFrame()) return frameAt(style, extendedStyle, pixelsPerInch);
    RECT frame{};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    return sizeOf(frame);
}

int metricAt(int index, int pixelsPerInch)
{
    static auto* const getForDpi = inUser32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (getForDpi != nullptr) return getForDpi(index, static_cast<UINT>(pixelsPerInch));
    return MulDiv(GetSystemMetrics(index), pixelsPerInch, ofSystem());
}

}  // namespace gui::win32::density
