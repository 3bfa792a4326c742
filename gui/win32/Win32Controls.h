#pragma once

// The native controls on the system's STATIC, BUTTON and EDIT. Each reports its events to the
// library's control and otherwise keeps the system control's own behaviour only where it is the
// library's too: EDIT edits text, BUTTON takes the mouse and the space bar.

#include "Win32Form.h"

#include <memory>

namespace gui::win32 {

std::unique_ptr<platform::NativeControl> makeControl(platform::ControlKind kind, Win32Form& form,
                                                     platform::ControlEvents& events);

}  // namespace gui::win32
