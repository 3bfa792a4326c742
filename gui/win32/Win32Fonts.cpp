#include "Win32Fonts.h"

#include "Win32Translate.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace gui::win32 {
namespace {

std::wstring& characters()
{
    static std::wstring all;
    return all;
}

// The choice for each face, weight, slant and character set, made once for the characters so far.
using FontKey = std::tuple<std::wstring, bool, bool, int>;
std::map<FontKey, std::wstring>& choices()
{
    static std::map<FontKey, std::wstring> chosen;
    return chosen;
}

LOGFONTW logFont(const platform::FontSpec& wanted, std::wstring_view face)
{
    LOGFONTW font{};
    font.lfHeight = wanted.height;
    font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = wanted.italic;
    font.lfUnderline = wanted.underline;
    font.lfStrikeOut = wanted.strikeOut;
    font.lfCharSet = static_cast<BYTE>(wanted.charset);
    font.lfQuality = DEFAULT_QUALITY;
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    return font;
}

// Whether the font that Windows gives for this face has a glyph for each of the characters.
bool drawsEveryCharacter(const platform::FontSpec& wanted, std::wstring_view face)
{
    const LOGFONTW attributes = logFont(wanted, face);
    HFONT font = CreateFontIndirectW(&attributes);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    const std::wstring& all = characters();
    std::vector<WORD> glyphs(all.size());
    const DWORD found = GetGlyphIndicesW(screen, all.c_str(), static_cast<int>(all.size()), glyphs.data(),
        GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return found != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

// The TrueType faces that Windows ships in place of its bitmap faces, with the same design.
std::wstring trueTypeOf(std::wstring_view face)
{
    static const std::pair<std::wstring_view, std::wstring_view> faces[] = {
        {L"MS Sans Serif", L"Microsoft Sans Serif"},
        {L"Courier", L"Courier New"},
    };
    for (const auto& [bitmap, trueType] : faces)
        if (CompareStringOrdinal(bitmap.data(), static_cast<int>(bitmap.size()), face.data(),
                static_cast<int>(face.size()), TRUE)
            == CSTR_EQUAL)
            return std::wstring(trueType);
    return {};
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
    const std::wstring asked = toWide(wanted.name);
    if (characters().empty()) return asked;
    for (const std::wstring& face : {asked, trueTypeOf(asked), messageFace()})
        if (!face.empty() && drawsEveryCharacter(wanted, face)) return face;
    return asked;
}

}  // namespace

void useCharacters(std::wstring_view text)
{
    std::wstring& all = characters();
    const std::size_t before = all.size();
    for (const wchar_t character : text)
        // Control characters are never drawn; the halves of a pair are no characters of their own.
        if (character >= L' ' && !IS_HIGH_SURROGATE(character) && !IS_LOW_SURROGATE(character) &&
            all.find(character) == std::wstring::npos)
            all += character;
    if (all.size() != before) choices().clear();
}

std::wstring faceFor(const platform::FontSpec& wanted)
{
    const FontKey key{toWide(wanted.name), wanted.bold, wanted.italic, wanted.charset};
    auto found = choices().find(key);
    if (found == choices().end()) found = choices().emplace(key, chooseFace(wanted)).first;
    return found->second;
}

HFONT createFont(const platform::FontSpec& wanted)
{
    const LOGFONTW font = logFont(wanted, faceFor(wanted));
    return CreateFontIndirectW(&font);
}

}  // namespace gui::win32
