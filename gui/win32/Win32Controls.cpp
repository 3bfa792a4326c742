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

class Win32Label : public NativeWindow<platform::NativeControl> {
public:
    explicit Win32Label(Win32Form& form) : NativeWindow(createChild(form, L"STATIC", SS_LEFT | SS_NOPREFIX), nullptr) {}
};

// A control that takes the focus: it reports the focus coming, and its keys.
template <class Base>
class Win32Focusable : public NativeWindow<Base> {
public:
    Win32Focusable(HWND hwnd, platform::ControlEvents& events) : NativeWindow<Base>(hwnd, &events)
    {
        this->subclass();
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        platform::ControlEvents* events = this->events();
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            // The focus that a press brings comes by the mouse.
            const bool outer = std::exchange(pressing_, true);
            const LRESULT result = this->callOriginal(message, wParam, lParam);
            pressing_ = outer;
            return result;
        }
        case WM_SETFOCUS: {
            const LRESULT result = this->callOriginal(message, wParam, lParam);
            if (events != nullptr)
                events->nativeFocusIn(pressing_ ? platform::FocusReason::Mouse : platform::FocusReason::Other);
            return result;
        }
        case WM_KEYDOWN:
            if (const auto key = libraryKey(wParam); key && events != nullptr && events->nativeKey(*key)) return 0;
            break;
        default: break;
        }
        return this->callOriginal(message, wParam, lParam);
    }

private:
    bool pressing_ = false;
};

class Win32Button : public Win32Focusable<platform::NativeControl> {
public:
    Win32Button(Win32Form& form, platform::ControlEvents& events)
        : Win32Focusable(createChild(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), events)
    {
    }
};

// A text field; the number field is one with a pair of arrows inside its right edge.
class Win32Edit : public Win32Focusable<platform::NativeEdit> {
public:
    Win32Edit(Win32Form& form, platform::ControlEvents& events)
        : Win32Focusable(createChild(form, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), events)
    {
        // No limit of the edit's own (30,000 characters by default) on what is typed or pasted.
        SendMessageW(hwnd(), EM_SETLIMITTEXT, 0, 0);
    }
    void selectAll() override { SendMessageW(hwnd(), EM_SETSEL, 0, -1); }
    void setReadOnly(bool readOnly) override { SendMessageW(hwnd(), EM_SETREADONLY, readOnly, 0); }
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
        : Win32Edit(form, events), arrows_(form.hwnd(), [this](int direction) {
            if (this->events() != nullptr) this->events()->nativeStep(direction);
        })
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
    Win32Arrows arrows_;
};

}  // namespace

std::unique_ptr<platform::NativeControl> makeLabel(Win32Form& form)
{
    return std::make_unique<Win32Label>(form);
}

std::unique_ptr<platform::NativeControl> makeButton(Win32Form& form, platform::ControlEvents& events)
{
    return std::make_unique<Win32Button>(form, events);
}

std::unique_ptr<platform::NativeEdit> makeEdit(Win32Form& form, platform::ControlEvents& events, bool withArrows)
{
    if (withArrows) return std::make_unique<Win32SpinEdit>(form, events);
    return std::make_unique<Win32Edit>(form, events);
}

}  // namespace gui::win32
