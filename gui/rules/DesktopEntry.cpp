#include "DesktopEntry.h"

namespace gui::rules {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

}  // namespace

std::string desktopEntryId(std::string_view fileName)
{
    constexpr std::string_view ending = ".desktop";
    if (fileName.size() > ending.size() && fileName.ends_with(ending)) fileName.remove_suffix(ending.size());
    return std::string(fileName);
}

std::string desktopEntryValue(std::string_view entry, std::string_view key)
{
    bool inMainGroup = false;
    while (!entry.empty()) {
        const std::size_t end = entry.find('\n');
        const std::string_view line = trimmed(entry.substr(0, end));
        entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
        if (line.starts_with('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inMainGroup || line.starts_with('#') || equals == std::string_view::npos) continue;
        if (trimmed(line.substr(0, equals)) == key) return std::string(trimmed(line.substr(equals + 1)));
    }
    return {};
}

}  // namespace gui::rules
