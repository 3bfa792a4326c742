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

// Whether the window system of a name as the list gives it shows no window on a screen of this
// computer's whatever the machine: one of those that Qt ships shows Vulkan surfaces only
// (vkkhrdisplay), one serves a VNC viewer elsewhere, listening on a network port as it starts.
// Known by the name alone, they are passed over before Qt loads them. Those that draw into memory
// (offscreen, minimal) are asked for on purpose, by tests, and show the window there.
bool showsNoWindowHere(std::string_view name);

}  // namespace gui::rules
