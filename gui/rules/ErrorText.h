#pragma once

#include <string>

namespace gui::rules {

// The text of the box that reports an exception escaping an event handler: its message, with a
// full stop added when the message is not empty and its last character has a greater code than
// the full stop ("Brak pliku" gets one; "Gotowe.", "Uwaga!" and "(x)" do not).
std::string errorBoxText(std::string message);

}  // namespace gui::rules
