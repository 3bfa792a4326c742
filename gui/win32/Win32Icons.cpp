#include "Win32Icons.h"

#include "Win32Density.h"

#include <utility>

namespace gui::win32 {

// Not shared (LR_SHARED): the system would hand back the first size it loaded, whatever the size
// asked for.
HICON loadIcon(const std::wstring& name, int widthMetric, int heightMetric, int pixelsPerInch)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON,
                                         density::metricAt(widthMetric, pixelsPerInch),
                                         density::metricAt(heightMetric, pixelsPerInch), LR_DEFAULTCOLOR));
}

WindowIcons::WindowIcons(HWND window, std::wstring resourceName)
    : window_(window), resourceName_(std::move(resourceName))
{
}

// The window lets go of them before they are freed.
WindowIcons::~WindowIcons()
{
    if (big_ != nullptr || small_ != nullptr) give(nullptr, nullptr);
}

void WindowIcons::showAt(int pixelsPerInch)
{
    if (resourceName_.empty()) return;
    give(loadIcon(resourceName_, SM_CXICON, SM_CYICON, pixelsPerInch),
         loadIcon(resourceName_, SM_CXSMICON, SM_CYSMICON, pixelsPerInch));
}

void WindowIcons::give(HICON bigIcon, HICON smallIcon)
{
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    if (big_ != nullptr) DestroyIcon(big_);
    if (small_ != nullptr) DestroyIcon(small_);
    big_ = bigIcon;
    small_ = smallIcon;
}

}  // namespace gui::win32
