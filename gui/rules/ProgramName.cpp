#include "ProgramName.h"

#include "ControlCharacters.h"
#include "Utf8.h"

namespace gui::rules {

std::string fileNameOfExecutableLink(std::string_view target)
{
    // A file replaced while the program runs, as an upgrade does, is linked to as "NAME (deleted)".
    constexpr std::string_view deleted = " (deleted)";
    if (target.ends_with(deleted)) target.remove_suffix(deleted.size());
    return std::string(target.substr(target.rfind('/') + 1));
}

std::string textForOneLine(std::string_view text)
{
    std::u32string characters = decodeUtf8(text);
    for (char32_t& c : characters) {
        const bool endsALine = c == U'\u2028' || c == U'\u2029';
        if (isControlCharacter(c) || endsALine) c = U'\uFFFD';
    }
    return encodeUtf8(characters);
}

}  // namespace gui::rules
