#include "Win32Controls.h"

#include "Win32Accessibility.h"
#include "Win32Density.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cwchar>
#include <functional>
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
    void setFocusControl(platform::NativeControl* control) override
    {
        if (control != nullptr) dynamic_cast<Win32Window&>(*control).placeAfter(hwnd());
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

class Win32Button : public Win32Focusable, public AccessibleSource {
public:
    Win32Button(Win32Form& form, platform::ControlEvents& events)
        : Win32Focusable(form, createChild(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), events)
    {
    }
    long accessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
    std::optional<std::wstring> defaultAction() const override { return L"Naci\u015bnij"; }
    // Carried out once the call has returned, as the press of a key or the mouse would be.
    void doDefaultAction() override { PostMessageW(hwnd(), pressMessage, 0, 0); }
    // A button keeps the system's face whatever the colour asked for.
    void setColor(platform::Color) override {}
    // However it was pressed: the mouse, the space bar, or assistive technology's default action.
    void commanded(WORD code) override
    {
        if (code == BN_CLICKED) events()->nativeClick();
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == pressMessage) {
            if (events() != nullptr) events()->nativeClick();
            return 0;
        }
        if (message == WM_GETOBJECT)
            if (const LRESULT answer = answerAccessibleObject(hwnd(), wParam, lParam)) return answer;
        return Win32Focusable::handle(message, wParam, lParam);
    }

private:
    // The press that assistive technology asked for.
    static constexpr UINT pressMessage = WM_APP;
};

// A text field; the number field is one with a pair of arrows inside its right edge.
class Win32Edit : public Win32Focusable {
public:
    Win32Edit(Win32Form& form, platform::ControlEvents& events)
        : Win32Focusable(form, createChild(form, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), events)
    {
    }
    void selectAll() override { SendMessageW(hwnd(), EM_SETSEL, 0, -1); }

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

// The system's up-down control beside a number field: it gives the arrows their look in the
// current visual style and the user's repeat timing, and reports each step, which the library
// takes instead of the up-down's own position.
class Win32UpDown : public Win32Window, public AccessibleSource {
public:
    struct Field {
        std::function<void(int)> step;
        std::function<std::wstring()> name;
        std::function<void()> takeFocus;
    };

    Win32UpDown(Win32Form& form, platform::ControlEvents& events, Field field)
        : Win32Window(createChild(form, UPDOWN_CLASSW, UDS_NOTHOUSANDS | UDS_HOTTRACK), events),
          field_(std::move(field))
    {
        subclass();
    }

    void setRange(int min, int max, int increment)
    {
        SendMessageW(hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
        // One step of the increment each time, however long an arrow is held.
        UDACCEL step{0, static_cast<UINT>(increment)};
        SendMessageW(hwnd(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    // The position stands for the field's value, for whoever reads the up-down.
    void showValue(int value) { SendMessageW(hwnd(), UDM_SETPOS32, 0, value); }

    LRESULT notified(const NMHDR& header) override
    {
        if (header.code != UDN_DELTAPOS) return 0;
        const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
        if (change.iDelta != 0) field_.step(change.iDelta > 0 ? +1 : -1);
        return TRUE;  // the library has set the field; the up-down keeps its position
    }

    // To assistive technology, a spin button named as the field is, whose value is the field's.
    long accessibleRole() const override { return ROLE_SYSTEM_SPINBUTTON; }
    std::optional<std::wstring> accessibleName() const override { return field_.name(); }
    std::optional<std::wstring> accessibleValue() const override
    {
        if (events() == nullptr) return std::nullopt;
        return std::to_wstring(events()->nativeValue());
    }
    // Any number; the field keeps it within its range.
    bool setAccessibleValue(const std::wstring& value) override
    {
        wchar_t* end = nullptr;
        const double number = std::wcstod(value.c_str(), &end);
        if (events() == nullptr || end == value.c_str() || *end != L'\0') return false;
        events()->nativeSetValue(number);
        return true;
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETOBJECT:
            if (const LRESULT answer = answerAccessibleObject(hwnd(), wParam, lParam)) return answer;
            break;
        case WM_LBUTTONDOWN:
            // Pressing an arrow brings the focus to the field, as a press on its text does.
            field_.takeFocus();
            break;
        default: break;
        }
        return Win32Window::handle(message, wParam, lParam);
    }

private:
    Field field_;
};

class Win32SpinEdit : public Win32Edit {
public:
    Win32SpinEdit(Win32Form& form, platform::ControlEvents& events)
        : Win32Edit(form, events),
          arrows_(form, events,
                  {.step = [this](int direction) { step(direction); },
                   .name = [this] { return labelText(); },
                   .takeFocus = [this] { takeFocusByMouse(); }})
    {
    }
    // The field's bounds hold the editor and, at their right, the arrows.
    void setBounds(const platform::Rect& bounds) override
    {
        const int arrows =
            std::min(density::metricAt(SM_CXVSCROLL, density::ofWindow(form().hwnd())), bounds.width / 2);
        Win32Edit::setBounds({bounds.left, bounds.top, bounds.width - arrows, bounds.height});
        MoveWindow(arrows_.hwnd(), bounds.left + bounds.width - arrows, bounds.top, arrows, bounds.height, TRUE);
    }
    void setRange(int min, int max, int increment) override
    {
        arrows_.setRange(min, max, increment);
        showValue();
    }
    void commanded(WORD code) override
    {
        if (code == EN_CHANGE) showValue();
    }
    // The arrows stay right after the editor, so that nothing comes between the label and either.
    void placeAfter(HWND label) override
    {
        label_ = label;
        Win32Edit::placeAfter(label);
        SetWindowPos(arrows_.hwnd(), hwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

private:
    void step(int direction)
    {
        takeFocusByMouse();
        if (events() != nullptr) events()->nativeStep(direction);
    }
    void takeFocusByMouse()
    {
        if (GetFocus() != hwnd()) form().focusBy(FocusCause::Mouse, [this] { SetFocus(hwnd()); });
    }
    void showValue()
    {
        if (events() != nullptr) arrows_.showValue(events()->nativeValue());
    }
    std::wstring labelText() const
    {
        if (label_ == nullptr) return {};
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(label_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(label_, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    Win32UpDown arrows_;
    HWND label_ = nullptr;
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
