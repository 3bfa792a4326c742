#pragma once

// Forms: top-level windows of a class of the library's own, named as the library asks, which take
// the outer frame that the library places.

#include "Win32Window.h"

#include <memory>
#include <string>

namespace gui::win32 {

// Its icons are the icon resource of that name (none if it is empty), at the window's density.
std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events, const std::wstring& windowClass,
                                               const std::wstring& iconName, const platform::InitialState& state);
// A form's frame before it is made, as its frameSize and designedFrameSize will give it.
platform::Size newFormFrameSize(int pixelsPerInch);
platform::Size newFormDesignedFrameSize(int pixelsPerInch);

// Tab and Shift+Tab in a form go to the form, and no further: whether the message was one a form took.
bool formTakesTab(const MSG& message);

}  // namespace gui::win32
