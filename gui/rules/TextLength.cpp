#include "TextLength.h"

namespace gui::rules {

std::size_t keptLength(std::string_view utf8, int maxLength)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if ((byte & 0xC0) == 0x80) continue;  // the rest of a character already counted
        units += byte >= 0xF0 ? 2 : 1;  // four bytes: beyond U+FFFF, a pair of surrogates
        if (units > static_cast<std::size_t>(maxLength)) return at;
    }
    return utf8.size();
}

}  // namespace gui::rules
