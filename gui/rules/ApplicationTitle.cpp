#include "ApplicationTitle.h"

#include "LowerCase.h"
#include "Utf8.h"

namespace gui::rules {

std::string applicationTitle(std::string_view executableFileName)
{
    std::string_view name = executableFileName.substr(0, executableFileName.find('.'));
    if (name.empty()) name = executableFileName;

    const std::u32string characters = decodeUtf8(name);
    std::size_t first = 0;
    while (first < characters.size() && isCaseIgnorable(characters[first]) && !isCased(characters[first])) ++first;
    std::u32string title = characters;
    for (std::size_t i = first + 1; i < title.size(); ++i) title[i] = lowerCaseWithin(characters, i);
    return encodeUtf8(title);
}

}  // namespace gui::rules
