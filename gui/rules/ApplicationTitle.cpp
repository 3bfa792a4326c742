#include "ApplicationTitle.h"

#include "Utf8.h"

namespace gui::rules {
namespace {

// Lower case for the scripts a file name here is likely to hold: ASCII, Latin-1 and the
// Latin Extended-A letters of Polish and its neighbours. Other characters stay as they are.
char32_t toLower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
    if (c == 0x178) return 0xFF;
    return c;
}

}  // namespace

std::string applicationTitle(std::string_view executableFileName)
{
    const std::string_view name = executableFileName.substr(0, executableFileName.find('.'));

    std::u32string characters = decodeUtf8(name);
    for (std::size_t i = 1; i < characters.size(); ++i) characters[i] = toLower(characters[i]);
    return encodeUtf8(characters);
}

}  // namespace gui::rules
