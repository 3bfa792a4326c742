#pragma once

#include <string_view>

namespace gui::rules {

// Names (of classes, properties and identifiers in form descriptions, of font faces) compare
// without regard to case in the ASCII letters.
inline bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace gui::rules
