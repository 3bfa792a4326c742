#pragma once

// The program's resources, linked in from its build: the description of each form class, named
// after the class in capitals (TFORM1), the icon MAINICON, and DESKTOPENTRY, the desktop entry
// it is installed with, in a file named after the program's id.

#include <string_view>

namespace gui::resources {

struct Resource {
    std::string_view name;
    std::string_view fileName;  // the file it was made from, for messages
    std::string_view data;
};

// Nothing (an empty name) where the program has no such resource.
Resource find(std::string_view name);

}  // namespace gui::resources
