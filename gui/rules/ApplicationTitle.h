#pragma once

#include <string>
#include <string_view>

namespace gui::rules {

// The application's title, made from the executable's file name, any bytes: the name without
// everything from its first full stop on, and its first character that has a case or is not
// looked through by casing (a letter, a digit) kept as it is, every one after it in lower case by
// Unicode's simple mapping and its final sigma rule, the same in every locale. "CALC.bin.exe" gives
// "Calc", "KİLİS" gives "Kilis", "ΟΔΟΣ" gives "Οδος". Characters before that first one (a
// right-to-left mark) stay as they are, and bytes that are not UTF-8 show as U+FFFD. A name with
// nothing before its first full stop (".exe") is its own title, as the title must name the program
// in an error box's caption, and the file name is how the user knows it.
std::string applicationTitle(std::string_view executableFileName);

}  // namespace gui::rules
