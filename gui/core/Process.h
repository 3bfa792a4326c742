#pragma once

// What the library does for its process as a whole, before and outside any window.

#include <string>

namespace gui {

// Opens each of the standard descriptors 0 to 2 that is closed on /dev/null, so that no file or
// connection the program opens later takes its number and receives what is meant for it.
void openClosedStandardDescriptors();

// The program's name, with which its messages on stderr begin: on Linux its executable's file
// name, whatever name it was started by, made fit for one line.
std::string programName();

}  // namespace gui
