#pragma once

// Colours and fonts as the controls hold them, and as they are shown by the window system.

#include "Classes.h"
#include "platform/Platform.h"
#include "rules/FontFaces.h"
#include "rules/ShownColor.h"

#include <functional>
#include <string>

namespace gui {

// A colour as 0x00BBGGRR, or one of the system's: clSystemColor plus the system colour's index.
using TColor = unsigned;
inline constexpr TColor clSystemColor = rules::systemColorFlag;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clGreen = 0x008000;

// The colour as the window system shows it; a system colour that the library does not know is
// the form's face.
platform::Color toNativeColor(TColor color);

inline constexpr unsigned fsBold = 1;
inline constexpr unsigned fsItalic = 2;
inline constexpr unsigned fsUnderline = 4;
inline constexpr unsigned fsStrikeOut = 8;

class TFont : public TPersistent {
public:
    static const ClassInfo& StaticClass();

    // The font as the window system draws it.
    platform::FontSpec Attributes() const;

    const std::string& Name() const { return name_; }
    // Negative: the height of the characters in pixels; positive: of a whole line of text.
    int Height() const { return height_; }
    TColor Color() const { return color_; }
    unsigned Style() const { return style_; }

    void SetName(std::string name);
    void SetHeight(int height);
    void SetColor(TColor color);
    void SetStyle(unsigned style);

    // Called after every change, so that the control holding the font can show it.
    std::function<void()> OnChange;

private:
    void changed();

    std::string name_{rules::defaultFontFace};
    int height_ = -11;
    TColor color_ = clWindowText;
    unsigned style_ = 0;
};

}  // namespace gui
