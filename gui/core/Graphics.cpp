#include "Graphics.h"

#include "Published.h"

#include <cstdlib>
#include <limits>

namespace gui {

platform::Color toNativeColor(TColor color)
{
    switch (color) {
    case clBtnFace: return {.system = platform::SystemColor::ButtonFace};
    case clWindowText: return {.system = platform::SystemColor::WindowText};
    case clWindow: return {.system = platform::SystemColor::Window};
    default: break;
    }
    if ((color & clSystemColor) != 0) return {.system = platform::SystemColor::ButtonFace};
    return {.red = static_cast<std::uint8_t>(color & 0xFF),
            .green = static_cast<std::uint8_t>((color >> 8) & 0xFF),
            .blue = static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

GUI_PUBLISHED_CLASS(TFont, TPersistent,
    .properties = {
        published::string("Name", &TFont::SetName),
        published::integer("Height", &TFont::SetHeight),
        published::color("Color", &TFont::SetColor),
        // The texts are Unicode, which every font is asked for whatever character set it names.
        published::accepted("Charset", &published::toCharset),
        published::valueProperty("Style", &TFont::SetStyle, &published::toFontStyle)
    })

platform::FontSpec TFont::Attributes() const
{
    // The most negative height has no positive counterpart; it gives the largest one.
    const int pixels = height_ == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(height_);
    return {.face = name_,
            .pixelHeight = pixels,
            .wholeLine = height_ > 0,
            .color = toNativeColor(color_),
            .bold = (style_ & fsBold) != 0,
            .italic = (style_ & fsItalic) != 0,
            .underline = (style_ & fsUnderline) != 0,
            .strikeOut = (style_ & fsStrikeOut) != 0};
}

void TFont::SetName(std::string name)
{
    name_ = std::move(name);
    changed();
}

void TFont::SetHeight(int height)
{
    height_ = height;
    changed();
}

void TFont::SetColor(TColor color)
{
    color_ = color;
    changed();
}

void TFont::SetStyle(unsigned style)
{
    style_ = style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
    changed();
}

void TFont::changed()
{
    if (OnChange) OnChange();
}

}  // namespace gui
