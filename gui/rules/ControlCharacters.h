#pragma once

// The characters that command rather than draw: the one definition that the library's fields,
// filters and messages use.

namespace gui::rules {

// Unicode's control characters: C0 (below U+0020), DEL (U+007F) and C1 (U+0080 to U+009F).
bool isControlCharacter(char32_t character);

// Whether a typed character is a command that a system's own edit carries out: a C0 control
// (Backspace, Tab, Ctrl with a letter: the clipboard's and undo's keys). DEL, which Ctrl+Backspace
// types where the window system sends it as a character (Windows), is none: the system's plain edit
// would put it into the text as a character of its own, so a field that filters what is typed
// refuses it as it refuses any other character. Where Ctrl+Backspace is a key of its own (Qt), the
// edit deletes the word before the caret and types nothing. A C1 control is no key's command.
bool isEditCommand(char32_t character);

}  // namespace gui::rules
