#include "Graphics.h"

#include "Published.h"

namespace gui {

GUI_PUBLISHED_CLASS(TFont, TPersistent,
    .properties = {
        published::string("Name", &TFont::SetName),
        published::integer("Height", &TFont::SetHeight),
        published::color("Color", &TFont::SetColor),
        published::valueProperty("Charset", &TFont::SetCharset, &published::toCharset),
        published::valueProperty("Style", &TFont::SetStyle, &published::toFontStyle)
    })

void TFont::Assign(const TFont& other)
{
    spec_ = other.spec_;
    changed();
}

unsigned TFont::Style() const
{
    return (spec_.bold ? fsBold : 0) | (spec_.italic ? fsItalic : 0) | (spec_.underline ? fsUnderline : 0) |
           (spec_.strikeOut ? fsStrikeOut : 0);
}

void TFont::SetName(std::string name)
{
    spec_.name = std::move(name);
    changed();
}

void TFont::SetHeight(int height)
{
    spec_.height = height;
    changed();
}

void TFont::SetColor(TColor color)
{
    spec_.color = color;
    changed();
}

void TFont::SetCharset(int charset)
{
    spec_.charset = charset;
    changed();
}

void TFont::SetStyle(unsigned style)
{
    spec_.bold = (style & fsBold) != 0;
    spec_.italic = (style & fsItalic) != 0;
    spec_.underline = (style & fsUnderline) != 0;
    spec_.strikeOut = (style & fsStrikeOut) != 0;
    changed();
}

void TFont::changed()
{
    if (OnChange) OnChange();
}

}  // namespace gui
