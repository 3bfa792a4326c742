#include "WindowSystemList.h"

#include <algorithm>
#include <array>

namespace gui::rules {
namespace {

// The parts of text between separators, the empty ones left out.
std::vector<std::string_view> nonEmptyParts(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty()) parts.push_back(part);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parts;
}

constexpr std::array<std::string_view, 2> showingNoWindowHere = {"vkkhrdisplay", "vnc"};

}  // namespace

std::vector<WindowSystemEntry> windowSystemList(std::string_view list)
{
    std::vector<WindowSystemEntry> entries;
    for (const std::string_view entry : nonEmptyParts(list, ';')) {
        // The name is the first part that the entry's colons leave ("::xcb" names xcb); an entry
        // of colons alone names none. Qt's window systems have ASCII names, so only ASCII is lowered.
        const std::vector<std::string_view> parts = nonEmptyParts(entry, ':');
        if (parts.empty()) continue;
        std::string name(parts.front());
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        entries.push_back({name, std::string(entry)});
    }
    return entries;
}

bool showsNoWindowHere(std::string_view name)
{
    return std::ranges::find(showingNoWindowHere, name) != showingNoWindowHere.end();
}

}  // namespace gui::rules
