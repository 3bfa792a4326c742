#pragma once

#include <string>
#include <string_view>

namespace gui::rules {

// The application's title, made from the executable's path: the file name without its folder
// (after the last of the given separators) and without everything from its first full stop on,
// every character after the first in lower case by Unicode's simple mapping, the same in every
// locale. "/opt/DEZOVO.bin.exe" gives "Dezovo", "KİLİS" gives "Kilis".
std::string applicationTitle(std::string_view executablePath, std::string_view separators);

}  // namespace gui::rules
