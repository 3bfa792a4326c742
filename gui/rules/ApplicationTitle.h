#pragma once

#include <string>
#include <string_view>

namespace gui::rules {

// The application's title, made from the executable's file name: the name without everything
// from its first full stop on, every character after the first in lower case by Unicode's simple
// mapping and its final sigma rule, the same in every locale. "CALC.bin.exe" gives "Calc",
// "KİLİS" gives "Kilis", "ΟΔΟΣ" gives "Οδος".
std::string applicationTitle(std::string_view executableFileName);

}  // namespace gui::rules
