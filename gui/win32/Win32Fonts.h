#pragma once

// The program's fonts on Windows, in the faces that the library chose: a face that cannot draw
// every character of the program's texts (a bitmap face of one code page lacks the letters of
// others) is one that the library does not choose.

#include "platform/Platform.h"

#include <windows.h>

#include <string_view>

namespace gui::win32 {

// A new font that the caller deletes.
HFONT createFont(const platform::FontSpec& wanted);
bool drawsEveryCharacter(const platform::FontSpec& wanted, std::wstring_view text);
// The face of the system's messages; empty where the system gives none.
std::wstring messageFace();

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
