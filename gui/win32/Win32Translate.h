#pragma once

// Translations between the class library's terms and Win32's: texts are UTF-8 in the library and
// UTF-16 at the Win32 boundary; the library names the system's colours, Win32 numbers them.

#include "platform/Platform.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace gui::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// Win32's index of a colour that the system keeps; nothing for a colour of the program's own.
std::optional<int> systemColorIndex(platform::Color color);
COLORREF toColorRef(platform::Color color);
platform::Rect toRect(const RECT& rect);

}  // namespace gui::win32
