#pragma once

// Which of the window systems that QT_QPA_PLATFORM lists the program starts on. Qt goes on to the
// next of the list only where a window system's plugin is missing or fails to load: one that
// starts and cannot show the window here (linuxfb without a frame buffer, vnc, vkkhrdisplay) ends
// the list, and one that fails in a fatal error (eglfs without a device) ends the process. So an
// entry whose name shows no window here (rules::showsNoWindowHere) is passed over unloaded, and
// each other entry but the last is tried first in a child process, which starts Qt on it alone and
// makes the checks that the program makes before showing its window (StartupChecks.h); the first
// that passes them, or else the last, is the one that Qt is given, unless its name is refused.

#include <optional>
#include <string>

namespace gui::qt {

// Done before Qt starts. Sets QT_QPA_PLATFORM to the one entry chosen; gives the reason not to
// start where the variable is set to a list that names no window system (";"), or where the entry
// chosen is one whose name shows no window here.
std::optional<std::string> chooseWindowSystem();

// Where the program cannot start on the entry chosen, what the line that says so adds: the
// entries tried before it, which could not show the window either. Empty where none were.
std::string windowSystemsPassedOver();

}  // namespace gui::qt
