#pragma once

// The native controls on the system's STATIC, BUTTON and EDIT, and the up-down control. Each
// reports its events to the library's control and otherwise keeps the system control's own
// behaviour only where it is the library's too: EDIT edits text, BUTTON takes the mouse and the
// space bar.

#include "Win32Window.h"

#include <memory>

namespace gui::win32 {

// Each made with the state given, the number field's arrows at the width given.
std::unique_ptr<platform::NativeLabel> makeLabel(const Win32Window& form, const platform::InitialState& state);
std::unique_ptr<platform::NativeControl> makeButton(const Win32Window& form, platform::ButtonEvents& events,
                                                    const platform::InitialState& state);
std::unique_ptr<platform::NativeEdit> makeEdit(const Win32Window& form, platform::EditEvents& events,
                                               const platform::InitialState& state);
std::unique_ptr<platform::NativeNumberField> makeNumberField(const Win32Window& form,
                                                             platform::NumberFieldEvents& events,
                                                             const platform::InitialState& state, int arrowsWidth);

}  // namespace gui::win32
