#include "Win32Controls.h"

#include "Win32Arrows.h"

#include <optional>
#include <utility>

namespace gui::win32 {
namespace {

HWND createChild(const Win32Form& form, const wchar_t* systemClass, DWORD style, DWORD extendedStyle = 0)
{
    return CreateWindowExW(extendedStyle, systemClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form.hwnd(),
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::optional<platform::Key> libraryKey(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_UP: return platform::Key::Up;
    case VK_DOWN: return platform::Key::Down;
    case VK_RETURN: return platform::Key::Enter;
    default: return std::nullopt;
    }
}

platform::FocusReason toFocusReason(FocusCause cause)
{
    switch (cause) {
    case FocusCause::Mouse: return platform::FocusReason::Mouse;
    case FocusCause::Keyboard: return platform::FocusReason::Keyboard;
    default: return platform::FocusReason::Other;
    }
}

// A control on a form.
class Win32Control : public NativeWindow<platform::NativeControl> {
public:
    Win32Control(Win32Form& form, HWND hwnd, platform::ControlEvents& events) : NativeWindow(hwnd, events), form_(form)
    {
    }
    ~Win32Control() override { form_.forget(hwnd()); }

protected:
    Win32Form& form() const { return form_; }

private:
    Win32Form& form_;
};

class Win32Label : public Win32Control {
public:
    Win32Label(Win32Form& form, platform::ControlEvents& events)
        : Win32Control(form, createChild(form, L"STATIC", SS_LEFT | SS_NOPREFIX), events)
    {
    }
};

// A control that takes the focus: it reports how the focus came and went, and its keys.
class Win32Focusable : public Win32Control {
public:
    Win32Focusable(Win32Form& form, HWND hwnd, platform::ControlEvents& events) : Win32Control(form, hwnd, events)
    {
        subclass();
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            // The focus that a press brings comes by the mouse.
            LRESULT result = 0;
            form().focusBy(FocusCause::Mouse, [&] { result = callOriginal(message, wParam, lParam); });
            return result;
        }
        case WM_SETFOCUS: {
            const LRESULT result = callOriginal(message, wParam, lParam);
            form().controlFocused(hwnd());
            if (events() != nullptr && form().focusCause() != FocusCause::Restored)
                events()->nativeFocusIn(toFocusReason(form().focusCause()));
            return result;
        }
        case WM_KILLFOCUS: {
            const LRESULT result = callOriginal(message, wParam, lParam);
            // Only the focus going to another control of the form leaves this one; going to another
            // window, or to none, does not.
            if (events() != nullptr && form().holds(reinterpret_cast<HWND>(wParam))) events()->nativeFocusOut();
            return result;
        }
        case WM_KEYDOWN:
            if (const auto key = libraryKey(wParam); key && events() != nullptr && events()->nativeKey(*key)) return 0;
            break;
        default: break;
        }
        return callOriginal(message, wParam, lParam);
    }
};

class Win32Button : public Win32Focusable {
public:
    Win32Button(Win32Form& form, platform::ControlEvents& events)
        : Win32Focusable(form, createChild(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), events)
    {
    }
    // A button keeps the system's face whatever the colour asked for.
    void setColor(platform::Color) override {}
};

// A text field; the number field is one with a pair of arrows inside its right edge.
class Win32Edit : public Win32Focusable {
public:
    Win32Edit(Win32Form& form, platform::ControlEvents& events)
        : Win32Focusable(form, createChild(form, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), events)
    {
    }
    void selectAll() override { SendMessageW(hwnd(), EM_SETSEL, 0, -1); }
    void moveCaretToStart() override
    {
        SendMessageW(hwnd(), EM_SETSEL, 0, 0);
        SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
    }
    // A screen reader hears a field's new value by the event of a changed value.
    void announce(std::string_view) override
    {
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHAR && events() != nullptr) {
            // A character beyond the first plane comes in two halves; it is judged whole.
            const auto unit = static_cast<wchar_t>(wParam);
            if (IS_HIGH_SURROGATE(unit)) {
                highSurrogate_ = unit;
                return 0;
            }
            const wchar_t high = std::exchange(highSurrogate_, L'\0');
            const bool pair = high != L'\0' && IS_LOW_SURROGATE(unit);
            const char32_t character = pair ? 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(unit) - 0xDC00)
                                            : char32_t(unit);
            if (!events()->nativeCharacter(character)) return 0;
            if (pair) callOriginal(WM_CHAR, high, lParam);
        }
        return Win32Focusable::handle(message, wParam, lParam);
    }

private:
    wchar_t highSurrogate_ = L'\0';
};

class Win32SpinEdit : public Win32Edit {
public:
    Win32SpinEdit(Win32Form& form, platform::ControlEvents& events)
        : Win32Edit(form, events), arrows_(form.hwnd(), [this](int direction) { step(direction); })
    {
    }
    // The field's bounds hold the editor and, at their right, the arrows.
    void setBounds(const platform::Rect& bounds) override
    {
        const int arrows = Win32Arrows::widthWithin(bounds.width);
        Win32Edit::setBounds({bounds.left, bounds.top, bounds.width - arrows, bounds.height});
        arrows_.setBounds({bounds.left + bounds.width - arrows, bounds.top, arrows, bounds.height});
    }

private:
    void step(int direction)
    {
        // Pressing an arrow brings the focus to the field, as a press on its text does.
        if (GetFocus() != hwnd()) form().focusBy(FocusCause::Mouse, [this] { SetFocus(hwnd()); });
        if (events() != nullptr) events()->nativeStep(direction);
    }

    Win32Arrows arrows_;
};

}  // namespace

std::unique_ptr<platform::NativeControl> makeControl(platform::ControlKind kind, Win32Form& form,
                                                     platform::ControlEvents& events)
{
    switch (kind) {
    case platform::ControlKind::Label: return std::make_unique<Win32Label>(form, events);
    case platform::ControlKind::Button: return std::make_unique<Win32Button>(form, events);
    case platform::ControlKind::Edit: return std::make_unique<Win32Edit>(form, events);
    case platform::ControlKind::SpinEdit: return std::make_unique<Win32SpinEdit>(form, events);
    }
    return nullptr;
}

}  // namespace gui::win32
