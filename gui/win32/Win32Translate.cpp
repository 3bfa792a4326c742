#include "Win32Translate.h"

#include <algorithm>
#include <climits>

namespace gui::win32 {

std::wstring toWide(std::string_view utf8)
{
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string toUtf8(std::wstring_view wide)
{
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::string utf8(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

std::optional<int> systemColorIndex(platform::Color color)
{
    switch (color.system) {
    case platform::SystemColor::ButtonFace: return COLOR_BTNFACE;
    case platform::SystemColor::WindowText: return COLOR_WINDOWTEXT;
    case platform::SystemColor::Window: return COLOR_WINDOW;
    case platform::SystemColor::None: break;
    }
    return std::nullopt;
}

COLORREF toColorRef(platform::Color color)
{
    if (const auto index = systemColorIndex(color)) return GetSysColor(*index);
    return RGB(color.red, color.green, color.blue);
}

// A rectangle that another program gave may be as wide as no int holds: it is as wide as one can.
platform::Rect toRect(const RECT& rect)
{
    const auto length = [](LONG from, LONG to) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(to) - from, INT_MIN, INT_MAX));
    };
    return {rect.left, rect.top, length(rect.left, rect.right), length(rect.top, rect.bottom)};
}

}  // namespace gui::win32
