#pragma once

// Colours and fonts as the controls hold them.

#include "Classes.h"
#include "platform/Platform.h"

#include <functional>
#include <string>

namespace gui {

using TColor = platform::Color;
inline constexpr TColor clBtnFace = platform::SystemColor::buttonFace;
inline constexpr TColor clWindowText = platform::SystemColor::windowText;
inline constexpr TColor clWindow = platform::SystemColor::window;
inline constexpr TColor clGreen = 0x008000;

inline constexpr unsigned fsBold = 1;
inline constexpr unsigned fsItalic = 2;
inline constexpr unsigned fsUnderline = 4;
inline constexpr unsigned fsStrikeOut = 8;

class TFont : public TPersistent {
public:
    static const ClassInfo& StaticClass();

    const platform::FontSpec& Attributes() const { return spec_; }
    void Assign(const TFont& other);

    const std::string& Name() const { return spec_.name; }
    int Height() const { return spec_.height; }
    TColor Color() const { return spec_.color; }
    int Charset() const { return spec_.charset; }
    unsigned Style() const;

    void SetName(std::string name);
    void SetHeight(int height);
    void SetColor(TColor color);
    void SetCharset(int charset);
    void SetStyle(unsigned style);

    // Called after every change, so that the control holding the font can show it.
    std::function<void()> OnChange;

private:
    void changed();
    platform::FontSpec spec_{.name = "MS Sans Serif", .height = -11};
};

}  // namespace gui
