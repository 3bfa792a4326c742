// The label on the system's STATIC and the text field on its EDIT.

#include "Win32Controls.h"

#include "Win32Edit.h"

namespace gui::win32 {
namespace {

class Win32Label : public NativeWindow<platform::NativeLabel> {
public:
    explicit Win32Label(const Win32Window& form) : NativeWindow(createChild(form, L"STATIC", SS_LEFT | SS_NOPREFIX)) {}
    void setFocusControl(platform::NativeControl* control) override
    {
        if (control != nullptr) dynamic_cast<Win32Window&>(*control).placeAfter(hwnd());
    }
};

}  // namespace

std::unique_ptr<platform::NativeLabel> makeLabel(const Win32Window& form)
{
    return std::make_unique<Win32Label>(form);
}

std::unique_ptr<platform::NativeEdit> makeEdit(const Win32Window& form, platform::EditEvents& events)
{
    return std::make_unique<Win32Edit<platform::NativeEdit, platform::EditEvents>>(form, events);
}

}  // namespace gui::win32
