#pragma once

// The native controls on the system's STATIC, BUTTON and EDIT, and the up-down control. Each
// reports its events to the library's control and otherwise keeps the system control's own
// behaviour only where it is the library's too: EDIT edits text, BUTTON takes the mouse and the
// space bar.

#include "Win32Window.h"

#include <memory>

namespace gui::win32 {

std::unique_ptr<platform::NativeLabel> makeLabel(const Win32Window& form);
std::unique_ptr<platform::NativeControl> makeButton(const Win32Window& form, platform::ButtonEvents& events);
std::unique_ptr<platform::NativeEdit> makeEdit(const Win32Window& form, platform::EditEvents& events);
std::unique_ptr<platform::NativeNumberField> makeNumberField(const Win32Window& form,
                                                             platform::NumberFieldEvents& events);

}  // namespace gui::win32
