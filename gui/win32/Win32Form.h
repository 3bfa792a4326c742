#pragma once

// Forms: top-level windows of a class of the library's own, named as the library asks, which take
// the outer frame that the library places.

#include "Win32Window.h"

#include <memory>
#include <string>

namespace gui::win32 {

std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events, const std::wstring& windowClass,
                                               HICON bigIcon, HICON smallIcon);

// Tab and Shift+Tab in a form go to the form, and no further: whether the message was one a form took.
bool formTakesTab(const MSG& message);

}  // namespace gui::win32
