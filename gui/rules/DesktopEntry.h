#pragma once

// What the class library reads of the desktop entry a program links in: the entry's id, which
// names the program to the desktop, and the window class that the entry expects its windows to
// have (StartupWMClass).

#include <string>
#include <string_view>

namespace gui::rules {

// The id of a desktop entry from its file name: "io.github.dezovo.dezovo.desktop" gives
// "io.github.dezovo.dezovo". A name without the ".desktop" ending is the id as it stands.
std::string desktopEntryId(std::string_view fileName);

// The value of a key in the entry's "Desktop Entry" group, without the blanks around '='; empty
// where the group has no such key. Localised keys (Name[pl]) are keys of their own.
std::string desktopEntryValue(std::string_view entry, std::string_view key);

}  // namespace gui::rules
