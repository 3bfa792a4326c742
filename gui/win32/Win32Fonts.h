#pragma once

// The program's fonts on Windows. A face asked for that cannot draw every character of the
// program's texts (a bitmap face of one code page lacks the letters of others) gives way to the
// faces that stand in for it, then to the system's message font.

#include "platform/Platform.h"

#include <windows.h>

#include <string_view>

namespace gui::win32 {

// Characters that every face the program uses must draw.
void useCharacters(std::wstring_view text);

// A new font that the caller deletes, in the face that draws the font asked for.
HFONT createFont(const platform::FontSpec& wanted);

// The screen's device context with a font in it, for measuring text; the font goes with it.
class ScreenFont {
public:
    explicit ScreenFont(HFONT font) : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, font)) {}
    ~ScreenFont()
    {
        DeleteObject(SelectObject(dc_, previous_));  // the font, once out of the context
        ReleaseDC(nullptr, dc_);
    }
    ScreenFont(const ScreenFont&) = delete;
    ScreenFont& operator=(const ScreenFont&) = delete;

    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace gui::win32
