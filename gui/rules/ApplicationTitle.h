#pragma once

#include <string>
#include <string_view>

namespace gui::rules {

// The application's title, made from the executable's file name: the name without everything
// from its first full stop on, every character after the first in lower case. "DEZOVO.bin.exe"
// gives "Dezovo".
std::string applicationTitle(std::string_view executableFileName);

}  // namespace gui::rules
