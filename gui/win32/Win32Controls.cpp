// The label on the system's STATIC and the text field on its EDIT.

#include "Win32Controls.h"

#include "Win32Edit.h"

namespace gui::win32 {
namespace {

class Win32Label : public NativeWindow<platform::NativeLabel> {
public:
    Win32Label(const Win32Window& form, const platform::InitialState& state)
        : NativeWindow(createChild(form, L"STATIC", SS_LEFT | SS_NOPREFIX, state), state)
    {
    }
    void setFocusControl(platform::NativeControl* control) override
    {
        focusControl_ = control != nullptr ? dynamic_cast<Win32Window&>(*control).hwnd() : nullptr;
        placeFocusControl();
    }
    void setText(std::string_view utf8) override
    {
        NativeWindow::setText(utf8);
        placeFocusControl();
    }

private:
    // Found again from its window, which may have gone with its library control.
    void placeFocusControl() const
    {
        if (Win32Window* control = focusControl_ != nullptr ? from(focusControl_) : nullptr)
            control->placeAfter(hwnd());
    }

    HWND focusControl_ = nullptr;
};

}  // namespace

std::unique_ptr<platform::NativeLabel> makeLabel(const Win32Window& form, const platform::InitialState& state)
{
    return std::make_unique<Win32Label>(form, state);
}

std::unique_ptr<platform::NativeEdit> makeEdit(const Win32Window& form, platform::EditEvents& events,
                                               const platform::InitialState& state)
{
    return std::make_unique<Win32Edit<platform::NativeEdit, platform::EditEvents>>(form, events, state);
}

}  // namespace gui::win32
