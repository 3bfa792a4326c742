#include "Win32Fonts.h"

#include "Win32Translate.h"

#include <algorithm>
#include <vector>

namespace gui::win32 {
namespace {

LOGFONTW logFont(const platform::FontSpec& wanted)
{
    LOGFONTW font{};
    // Win32 reads a negative height as the characters' and a positive one as the line's.
    font.lfHeight = wanted.wholeLine ? wanted.pixelHeight : -wanted.pixelHeight;
    font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = wanted.italic;
    font.lfUnderline = wanted.underline;
    font.lfStrikeOut = wanted.strikeOut;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = toWide(wanted.face);
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    return font;
}

}  // namespace

// Windows gives some font for any face: the one it gives must have a glyph for each character.
bool drawsEveryCharacter(const platform::FontSpec& wanted, std::wstring_view text)
{
    std::wstring drawn;
    for (const wchar_t character : text)
        // Control characters are never drawn; the halves of a pair are no characters of their own.
        if (character >= L' ' && !IS_HIGH_SURROGATE(character) && !IS_LOW_SURROGATE(character)) drawn += character;
    const ScreenFont screen(createFont(wanted));
    std::vector<WORD> glyphs(drawn.size());
    const DWORD found = GetGlyphIndicesW(screen.dc(), drawn.c_str(), static_cast<int>(drawn.size()), glyphs.data(),
                                         GGI_MARK_NONEXISTING_GLYPHS);
    return found != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

std::wstring messageFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
    return metrics.lfMessageFont.lfFaceName;
}

HFONT createFont(const platform::FontSpec& wanted)
{
    const LOGFONTW font = logFont(wanted);
    return CreateFontIndirectW(&font);
}

}  // namespace gui::win32
