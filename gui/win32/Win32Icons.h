#pragma once

// A window's icons in the title bar and the taskbar, from the program's icon resource, at the sizes
// that the system wants at the window's density: Windows scales an icon that it is given, blurred,
// where it wants another size.

#include <windows.h>

#include <string>

namespace gui::win32 {

// The icon resource of that name at the size of a pair of GetSystemMetrics' indexes at a density.
HICON loadIcon(const std::wstring& name, int widthMetric, int heightMetric, int pixelsPerInch);

// Until showAt is called, the window shows its class's icons.
class WindowIcons {
public:
    // Of the icon resource of that name; none if the name is empty.
    WindowIcons(HWND window, std::wstring resourceName);
    ~WindowIcons();
    WindowIcons(const WindowIcons&) = delete;
    WindowIcons& operator=(const WindowIcons&) = delete;

    // Loads the icons at this density and gives them to the window, freeing the ones it had.
    void showAt(int pixelsPerInch);

private:
    void give(HICON bigIcon, HICON smallIcon);

    HWND window_;
    std::wstring resourceName_;
    HICON big_ = nullptr;
    HICON small_ = nullptr;
};

}  // namespace gui::win32
