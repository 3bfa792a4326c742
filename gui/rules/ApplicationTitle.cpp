#include "ApplicationTitle.h"

#include "LowerCase.h"
#include "Utf8.h"

namespace gui::rules {

std::string applicationTitle(std::string_view executablePath, std::string_view separators)
{
    std::string_view name = executablePath;
    if (const auto slash = name.find_last_of(separators); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    name = name.substr(0, name.find('.'));

    std::u32string characters = decodeUtf8(name);
    for (std::size_t i = 1; i < characters.size(); ++i) characters[i] = simpleLowerCase(characters[i]);
    return encodeUtf8(characters);
}

}  // namespace gui::rules
