#pragma once

// What assistive tools are told when a field's text has settled on a new value. A screen reader
// reads a spin button's value whether or not it has the focus, so the number field tells each new
// value; it reads a focused text field's typing itself, and a user's own edit is no news to the
// user, so a plain text field announces only a text that the program put there while the focus
// was elsewhere.

namespace gui::rules {

// What a field tells assistive tools after its text settled on a new value.
enum class Telling { Nothing, NewText, NewValue };

Telling tellingOfChange(bool numberField, bool fieldHasFocus, bool changedByTheLibrary);

}  // namespace gui::rules
