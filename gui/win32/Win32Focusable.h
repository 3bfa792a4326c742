#pragma once

// What the native controls that take the focus share: a child window of a system class on the
// form, which reports the focus coming, and its keys, to the library's control, and the other
// events of its kind through the events it was made with.

#include "Win32Window.h"

#include <windowsx.h>

#include <optional>
#include <utility>

namespace gui::win32 {

inline HWND createChild(const Win32Window& form, const wchar_t* systemClass, DWORD style,
                        const platform::InitialState& state, DWORD extendedStyle = 0)
{
    return createWindow(systemClass, WS_CHILD | WS_VISIBLE | style, extendedStyle, state, form.hwnd(), "a control");
}

inline std::optional<platform::Key> libraryKey(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_UP: return platform::Key::Up;
    case VK_DOWN: return platform::Key::Down;
    case VK_RETURN: return platform::Key::Enter;
    default: return std::nullopt;
    }
}

// Base is the native control's interface, Events the events of its kind.
template <class Base, class Events>
class Win32Focusable : public NativeWindow<Base> {
public:
    Win32Focusable(HWND hwnd, const platform::InitialState& state, Events& events)
        : NativeWindow<Base>(hwnd, state), events_(events)
    {
        this->subclass();
    }

protected:
    Events& events() const { return events_; }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_CONTEXTMENU:
            // An edit takes the focus as it opens its menu, after the right button's release: that
            // focus still came by the mouse, unless the menu was asked for by a key (no position).
            if (GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1) break;
            [[fallthrough]];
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
            events_.nativeFocusIn(pressing_ ? platform::FocusReason::Mouse : platform::FocusReason::Other);
            return result;
        }
        case WM_KEYDOWN:
            if (const auto key = libraryKey(wParam); key && events_.nativeKey(*key)) return 0;
            break;
        default: break;
        }
        return this->callOriginal(message, wParam, lParam);
    }

private:
    Events& events_;
    bool pressing_ = false;
};

}  // namespace gui::win32
