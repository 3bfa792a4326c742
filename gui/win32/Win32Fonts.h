#pragma once

// The program's fonts on Windows. A face asked for that cannot draw every character of the
// program's texts (a code page 1252 bitmap "MS Sans Serif" has no ę) gives way to the system's
// TrueType face of the same design, then to the system's message font.

#include "platform/Platform.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace gui::win32 {

// Characters that every face the program uses must draw.
void useCharacters(std::wstring_view text);

// The face that a font asked for is drawn in.
std::wstring faceFor(const platform::FontSpec& wanted);

// A new font that the caller deletes; its lfHeight is the library's height as it stands (negative:
// the character height, positive: the cell height, as Win32 reads them too).
HFONT createFont(const platform::FontSpec& wanted);

}  // namespace gui::win32
