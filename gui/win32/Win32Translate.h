#pragma once

// Translations between the class library's terms and Win32's: texts are UTF-8 in the library and
// UTF-16 at the Win32 boundary.

#include "platform/Platform.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace gui::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

COLORREF toColorRef(platform::Color color);

}  // namespace gui::win32
