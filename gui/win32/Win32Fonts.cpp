#include "Win32Fonts.h"

#include "Win32Translate.h"
#include "rules/FontFaces.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace gui::win32 {
namespace {

// The characters that every face must draw, and the face chosen for each face, weight and slant
// asked for, once for the characters so far.
using FontKey = std::tuple<std::wstring, bool, bool>;
struct Faces {
    std::wstring characters;
    std::map<FontKey, std::wstring> chosen;
};
Faces& faces()
{
    static Faces all;
    return all;
}

LOGFONTW logFont(const platform::FontSpec& wanted, std::wstring_view face)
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
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    return font;
}

// Whether the font that Windows gives for this face has a glyph for each of the characters.
bool drawsEveryCharacter(const platform::FontSpec& wanted, std::wstring_view face)
{
    const LOGFONTW attributes = logFont(wanted, face);
    const ScreenFont screen(CreateFontIndirectW(&attributes));
    const std::wstring& all = faces().characters;
    std::vector<WORD> glyphs(all.size());
    const DWORD found = GetGlyphIndicesW(screen.dc(), all.c_str(), static_cast<int>(all.size()), glyphs.data(),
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

std::wstring chooseFace(const platform::FontSpec& wanted)
{
    const std::wstring asked = toWide(wanted.face);
    if (faces().characters.empty()) return asked;
    for (const std::string_view face : rules::facesToTry(wanted.face))
        if (drawsEveryCharacter(wanted, toWide(face))) return toWide(face);
    if (const std::wstring face = messageFace(); !face.empty() && drawsEveryCharacter(wanted, face)) return face;
    return asked;
}

// The face that a font asked for is drawn in.
std::wstring faceFor(const platform::FontSpec& wanted)
{
    const FontKey key{toWide(wanted.face), wanted.bold, wanted.italic};
    auto found = faces().chosen.find(key);
    if (found == faces().chosen.end()) found = faces().chosen.emplace(key, chooseFace(wanted)).first;
    return found->second;
}

}  // namespace

void useCharacters(std::wstring_view text)
{
    std::wstring& all = faces().characters;
    const std::size_t before = all.size();
    for (const wchar_t character : text)
        // Control characters are never drawn; the halves of a pair are no characters of their own.
        if (character >= L' ' && !IS_HIGH_SURROGATE(character) && !IS_LOW_SURROGATE(character) &&
            all.find(character) == std::wstring::npos)
            all += character;
    if (all.size() != before) faces().chosen.clear();
}

HFONT createFont(const platform::FontSpec& wanted)
{
    const LOGFONTW font = logFont(wanted, faceFor(wanted));
    return CreateFontIndirectW(&font);
}

}  // namespace gui::win32
