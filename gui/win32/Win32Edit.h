#pragma once

// A text field on the system's EDIT; the number field is one with a pair of arrows beside it.

#include "Win32Accessibility.h"
#include "Win32Focusable.h"

#include <optional>

namespace gui::win32 {

// Base is NativeEdit or NativeNumberField; Events the events of its kind.
template <class Base, class Events>
class Win32Edit : public Win32Focusable<Base, Events> {
public:
    Win32Edit(const Win32Window& form, Events& events, const platform::InitialState& state)
        : Win32Focusable<Base, Events>(
              createChild(form, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, state, WS_EX_CLIENTEDGE), state, events)
    {
        // No limit of the edit's own (30,000 characters by default) on what is typed or pasted.
        SendMessageW(this->hwnd(), EM_SETLIMITTEXT, 0, 0);
    }
    void selectAll() override { SendMessageW(this->hwnd(), EM_SETSEL, 0, -1); }
    void setReadOnly(bool readOnly) override { SendMessageW(this->hwnd(), EM_SETREADONLY, readOnly, 0); }
    void moveCaretToStart() override
    {
        SendMessageW(this->hwnd(), EM_SETSEL, 0, 0);
        SendMessageW(this->hwnd(), EM_SCROLLCARET, 0, 0);
    }
    // A screen reader hears a field's new value by the event of a changed value, which it may
    // not read out in a field without the focus; so the field becomes a live region as well.
    void announce(std::string_view utf8) override
    {
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, this->hwnd(), OBJID_CLIENT, CHILDID_SELF);
        if (!liveRegion_) liveRegion_.emplace(this->hwnd());
        liveRegion_->announce(toWide(utf8));
    }
    // The event leaves nothing behind to take back.
    void endAnnouncement() override {}
    // However the text changed: typed, pasted, dropped, or set by whichever program.
    void commanded(WORD code) override
    {
        if (code == EN_CHANGE) this->events().nativeTextChanged();
    }

protected:
    // Every message by which the edit would insert a character brings it to the library first.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        // An input method's character, in a Unicode window, is a UTF-16 unit as a typed one is.
        case WM_CHAR:
        case WM_IME_CHAR: typeUnit(static_cast<wchar_t>(wParam), lParam); return 0;
        case WM_UNICHAR:
            // A program asks whether the window takes whole characters: it does.
            if (wParam == UNICODE_NOCHAR) return TRUE;
            if (wParam <= 0x10FFFF) type(static_cast<char32_t>(wParam), lParam);
            return FALSE;
        default: return Win32Focusable<Base, Events>::handle(message, wParam, lParam);
        }
    }

private:
    // A character beyond the first plane comes in two halves; it is judged whole.
    void typeUnit(wchar_t unit, LPARAM lParam)
    {
        if (IS_HIGH_SURROGATE(unit)) {
            highSurrogate_ = unit;
            return;
        }
        const wchar_t high = std::exchange(highSurrogate_, L'\0');
        if (high != L'\0' && IS_LOW_SURROGATE(unit))
            type(0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(unit) - 0xDC00), lParam);
        else
            type(unit, lParam);
    }
    // A character that the library takes goes to the edit as WM_CHAR, the message that every
    // edit inserts from, in UTF-16.
    void type(char32_t character, LPARAM lParam)
    {
        if (!this->events().nativeCharacter(character)) return;
        if (character >= 0x10000) {
            this->callOriginal(WM_CHAR, 0xD800 + ((character - 0x10000) >> 10), lParam);
            character = 0xDC00 + ((character - 0x10000) & 0x3FF);
        }
        this->callOriginal(WM_CHAR, character, lParam);
    }

    wchar_t highSurrogate_ = L'\0';
    // From the first announcement on: only a field that tells of new texts is a live region.
    std::optional<LiveRegion> liveRegion_;
};

}  // namespace gui::win32
