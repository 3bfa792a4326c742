#pragma once

// The window systems that a list such as QT_QPA_PLATFORM's names, read as Qt reads it: entries
// separated by ';', each a name with arguments after ':' ("vnc:size=800x600"), the empty ones
// passed over ("nonsense;;xcb" names two, ";" none), nothing trimmed (" xcb" is no window system's
// name), the name in lower case ("XCB" is xcb).

#include <string>
#include <string_view>
#include <vector>

namespace gui::rules {

struct WindowSystemEntry {
    std::string name;   // the window system's name, in lower case
    std::string entry;  // the entry as written, arguments and all, which Qt is given back
    bool operator==(const WindowSystemEntry&) const = default;
};

std::vector<WindowSystemEntry> windowSystemList(std::string_view list);

}  // namespace gui::rules
