#pragma once

// Which colour a part of a control shows: the program's own, or in high contrast the system's.

namespace gui::rules {

// A colour is 0x00BBGGRR, or one of the system's: this flag plus the system colour's index.
inline constexpr unsigned systemColorFlag = 0x80000000u;

// The colour shown for a part whose colour is color, and which the system colours with
// systemColor: in high contrast, the system's colours, the user's choice, replace the program's
// own; a system colour stays, as the system shows it in high contrast's colours itself.
unsigned shownColor(unsigned color, unsigned systemColor, bool highContrast);

}  // namespace gui::rules
