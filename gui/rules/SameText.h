#pragma once

#include <string>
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

// The key under which an index finds a name as sameText compares it: its ASCII letters lowered.
inline std::string sameTextKey(std::string_view name)
{
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return key;
}

}  // namespace gui::rules
