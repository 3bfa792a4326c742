#pragma once

// The program's own name, as its messages begin with it and as the window system is told it.

#include <string>
#include <string_view>

namespace gui::rules {

// The file name that the link to the running executable names: its last component, without the
// mark of a file deleted or replaced while the program runs.
std::string fileNameOfExecutableLink(std::string_view target);

// A text as it may stand in a line on stderr, the program's file name or a name that the user
// gave: UTF-8, with each of its invalid bytes' sequences and each control character (a line feed,
// an escape) shown as U+FFFD, so that the line stays one line and no terminal takes a command
// from it.
std::string textForOneLine(std::string_view text);

}  // namespace gui::rules
