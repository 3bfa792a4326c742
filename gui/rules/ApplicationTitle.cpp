#include "ApplicationTitle.h"

#include "LowerCase.h"
#include "Utf8.h"

namespace gui::rules {

std::string applicationTitle(std::string_view executableFileName)
{
    const std::string_view name = executableFileName.substr(0, executableFileName.find('.'));

    std::u32string characters = decodeUtf8(name);
    for (std::size_t i = 1; i < characters.size(); ++i) characters[i] = simpleLowerCase(characters[i]);
    return encodeUtf8(characters);
}

}  // namespace gui::rules
