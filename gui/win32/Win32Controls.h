#pragma once

// The native controls on the system's STATIC, BUTTON and EDIT. Each reports its events to the
// library's control and otherwise keeps the system control's own behaviour only where it is the
// library's too: EDIT edits text, BUTTON takes the mouse and the space bar.

#include "Win32Form.h"

#include <memory>

namespace gui::win32 {

std::unique_ptr<platform::NativeControl> makeLabel(Win32Form& form);
std::unique_ptr<platform::NativeControl> makeButton(Win32Form& form, platform::ControlEvents& events);
std::unique_ptr<platform::NativeEdit> makeEdit(Win32Form& form, platform::ControlEvents& events, bool withArrows);

}  // namespace gui::win32
