#pragma once

// A text field on the system's EDIT; the number field is one with a pair of arrows beside it.

#include "Win32Focusable.h"
#include "Win32LiveRegion.h"
#include "Win32Translate.h"
#include "rules/TextLength.h"

#include <cwchar>
#include <optional>
#include <string>
#include <utility>

namespace gui::win32 {

// Base is NativeEdit or NativeNumberField; Events the events of its kind.
template <class Base, class Events>
class Win32Edit : public Win32Focusable<Base, Events> {
public:
    Win32Edit(const Win32Window& form, Events& events, const platform::InitialState& state)
        : Win32Focusable<Base, Events>(
              createChild(form, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, state, WS_EX_CLIENTEDGE), state, events)
    {
        maxLength_ = SendMessageW(this->hwnd(), EM_GETLIMITTEXT, 0, 0);
    }
    void selectAll() override { SendMessageW(this->hwnd(), EM_SETSEL, 0, -1); }
    void setReadOnly(bool readOnly) override { SendMessageW(this->hwnd(), EM_SETREADONLY, readOnly, 0); }
    // The edit keeps to its limit in what is typed, pasted or replaced, not in WM_SETTEXT, which
    // handle() cuts.
    void setMaxLength(int units) override
    {
        maxLength_ = units;
        SendMessageW(this->hwnd(), EM_SETLIMITTEXT, units, 0);
    }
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
    // However the text changed: typed, pasted, dropped, or set by whichever program. A character
    // typed into a full edit is refused with EN_MAXTEXT, once for both its halves.
    void commanded(WORD code) override
    {
        if (code == EN_CHANGE && !halfTyped_ && !dropHalfCharacter()) this->events().nativeTextChanged();
        if (code == EN_MAXTEXT && typing_)
            this->events().nativeCharacterRefused(*std::exchange(typing_, std::nullopt));
    }

protected:
    // Every message by which the edit would insert a character brings it to the library first.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        // An input method's character, in a Unicode window, is a UTF-16 unit as a typed one is.
        case WM_CHAR:
        case WM_IME_CHAR: typeUnit(static_cast<wchar_t>(wParam), lParam); return 0;
        case WM_SETTEXT: return setText(reinterpret_cast<const wchar_t*>(lParam), wParam);
        case WM_UNICHAR:
            // A program asks whether the window takes whole characters: it does.
            if (wParam == UNICODE_NOCHAR) return TRUE;
            if (wParam <= 0x10FFFF) type(static_cast<char32_t>(wParam), lParam);
            return FALSE;
        default: return Win32Focusable<Base, Events>::handle(message, wParam, lParam);
        }
    }

private:
    // A longer text, from the library or another program, keeps its beginning, as a paste does.
    LRESULT setText(const wchar_t* text, WPARAM wParam)
    {
        if (text == nullptr || wcsnlen(text, maxLength_ + 1) <= maxLength_)
            return this->callOriginal(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(text));
        const std::string utf8 = toUtf8(std::wstring_view(text, maxLength_ + 1));
        const std::wstring kept = toWide(std::string_view(utf8).substr(0, rules::keptLength(utf8, int(maxLength_))));
        return this->callOriginal(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(kept.c_str()));
    }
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
        typing_ = character;
        if (character >= 0x10000) {
            halfTyped_ = true;
            this->callOriginal(WM_CHAR, 0xD800 + ((character - 0x10000) >> 10), lParam);
            halfTyped_ = false;
            character = 0xDC00 + ((character - 0x10000) & 0x3FF);
        }
        this->callOriginal(WM_CHAR, character, lParam);
        typing_.reset();
        dropHalfCharacter();
    }
    // The edit cuts what it inserts at its limit even between the halves of a character beyond
    // U+FFFF; the first half, left before the caret, goes, and that change is the one told.
    bool dropHalfCharacter() const
    {
        const std::size_t length = GetWindowTextLengthW(this->hwnd());
        if (length < maxLength_) return false;
        std::wstring text(length + 1, L'\0');
        text.resize(GetWindowTextW(this->hwnd(), text.data(), static_cast<int>(text.size())));
        DWORD caret = 0;
        SendMessageW(this->hwnd(), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        if (caret == 0 || caret > text.size() || !IS_HIGH_SURROGATE(text[caret - 1]) ||
            (caret < text.size() && IS_LOW_SURROGATE(text[caret])))
            return false;
        SendMessageW(this->hwnd(), EM_SETSEL, caret - 1, caret);
        SendMessageW(this->hwnd(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
        return true;
    }

    wchar_t highSurrogate_ = L'\0';
    std::size_t maxLength_;
    // The character whose WM_CHAR the edit is handling; whether only its first half went in yet.
    std::optional<char32_t> typing_;
    bool halfTyped_ = false;
    // From the first announcement on: only a field that tells of new texts is a live region.
    std::optional<LiveRegion> liveRegion_;
};

}  // namespace gui::win32
