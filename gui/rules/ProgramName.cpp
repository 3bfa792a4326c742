#include "ProgramName.h"

#include "ControlCharacters.h"
#include "Utf8.h"

#ifdef __linux__
#include <cerrno>
#include <climits>
#include <unistd.h>
#endif

namespace gui::rules {

#ifdef __linux__
std::string executableFileName()
{
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof target);
    std::string_view path = length > 0 ? std::string_view(target, static_cast<std::size_t>(length))
                                       : std::string_view(program_invocation_name);
    // A file replaced while the program runs, as an upgrade does, is linked to as "NAME (deleted)".
    constexpr std::string_view deleted = " (deleted)";
    if (length > 0 && path.ends_with(deleted)) path.remove_suffix(deleted.size());
    return std::string(path.substr(path.rfind('/') + 1));
}
#endif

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
