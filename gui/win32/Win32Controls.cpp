#include "Win32Controls.h"

#include "Win32Accessibility.h"
#include "Win32Density.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>
#include <optional>
#include <utility>

namespace gui::win32 {
namespace {

HWND createChild(const Win32Window& form, const wchar_t* systemClass, DWORD style, DWORD extendedStyle = 0)
{
    return CreateWindowExW(extendedStyle, systemClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form.hwnd(),
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Where a child window lies in its parent's client area.
RECT inParent(HWND child)
{
    RECT bounds;
    GetWindowRect(child, &bounds);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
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
    explicit Win32Label(const Win32Window& form) : NativeWindow(createChild(form, L"STATIC", SS_LEFT | SS_NOPREFIX)) {}
    void setFocusControl(platform::NativeControl* control) override
    {
        if (control != nullptr) dynamic_cast<Win32Window&>(*control).placeAfter(hwnd());
    }
};

// A control that takes the focus: it reports the focus coming, and its keys, and the other events
// of its kind to the library's control, until that control goes.
template <class Base, class Events>
class Win32Focusable : public NativeWindow<Base> {
public:
    Win32Focusable(HWND hwnd, Events& events) : NativeWindow<Base>(hwnd), events_(&events) { this->subclass(); }
    ~Win32Focusable() override { events_ = nullptr; }

protected:
    Events* events() const { return events_; }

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
            if (events_ != nullptr)
                events_->nativeFocusIn(pressing_ ? platform::FocusReason::Mouse : platform::FocusReason::Other);
            return result;
        }
        case WM_KEYDOWN:
            if (const auto key = libraryKey(wParam); key && events_ != nullptr && events_->nativeKey(*key)) return 0;
            break;
        default: break;
        }
        return this->callOriginal(message, wParam, lParam);
    }

private:
    Events* events_;
    bool pressing_ = false;
};

// Where a button's one line of caption, in the font in dc, leaves ink: the line centred in the
// button, and in it each letter's black box, which may reach above the line or below it. Where the
// room left around the line is odd, the button may round its centre either way: the letters may lie
// a pixel further right or lower. A font without outlines (a bitmap face) draws within its line.
RECT captionInk(HDC dc, const RECT& button, const std::wstring& caption)
{
    SIZE line{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &line);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const SIZE room{button.right - button.left - line.cx, button.bottom - button.top - line.cy};
    const POINT origin{button.left + room.cx / 2, button.top + room.cy / 2};
    const RECT wholeLine{origin.x, origin.y, origin.x + line.cx, origin.y + line.cy};
    const LONG baseline = origin.y + metrics.tmAscent;
    constexpr MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    RECT ink{};
    LONG pen = origin.x;
    for (const wchar_t letter : caption) {
        GLYPHMETRICS glyph{};
        if (GetGlyphOutlineW(dc, letter, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) return wholeLine;
        const RECT box{pen + glyph.gmptGlyphOrigin.x, baseline - glyph.gmptGlyphOrigin.y,
                       pen + glyph.gmptGlyphOrigin.x + static_cast<LONG>(glyph.gmBlackBoxX),
                       baseline - glyph.gmptGlyphOrigin.y + static_cast<LONG>(glyph.gmBlackBoxY)};
        if (letter != L' ') UnionRect(&ink, &ink, &box);
        pen += glyph.gmCellIncX;
    }
    RECT shown = IsRectEmpty(&ink) ? wholeLine : ink;  // a caption of spaces, or none
    shown.right += room.cx % 2;
    shown.bottom += room.cy % 2;
    return shown;
}

class Win32Button : public Win32Focusable<platform::NativeControl, platform::ButtonEvents>, public AccessibleSource {
public:
    Win32Button(const Win32Window& form, platform::ButtonEvents& events)
        : Win32Focusable(createChild(form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), events)
    {
    }
    // However it was pressed: the mouse, the space bar, or assistive technology's default action.
    void commanded(WORD code) override
    {
        if (code == BN_CLICKED && events() != nullptr) events()->nativeClick();
    }
    long accessibleRole() const override { return ROLE_SYSTEM_PUSHBUTTON; }
    // Where the system has no word of its own, in the user's language, for a button's press.
    std::optional<std::wstring> defaultAction() const override { return L"Press"; }
    // Carried out once the call has returned, as the press of a key or the mouse would be.
    void doDefaultAction() override { PostMessageW(hwnd(), pressMessage, 0, 0); }

    // The button draws its face and caption; the focus rectangle is ours, around the caption's
    // letters, where the system's, a fixed distance inside the edge, would run through a caption
    // that fills the button (a letter's tail below the line, in a font as tall as the button).
    LRESULT notified(const NMHDR& header) override
    {
        if (header.code != NM_CUSTOMDRAW) return 0;
        const auto& drawing = reinterpret_cast<const NMCUSTOMDRAW&>(header);
        if (drawing.dwDrawStage == CDDS_PREPAINT) return CDRF_SKIPPOSTPAINT | CDRF_NOTIFYPOSTPAINT;
        if (drawing.dwDrawStage == CDDS_POSTPAINT && (drawing.uItemState & CDIS_FOCUS) != 0 &&
            (SendMessageW(hwnd(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0)
            drawFocusAroundCaption(drawing.hdc, drawing.rc);
        return CDRF_DODEFAULT;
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
    // A pixel outside the caption's letters, within the button.
    void drawFocusAroundCaption(HDC dc, const RECT& button) const
    {
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
        RECT around = captionInk(dc, button, windowText(hwnd()));
        SelectObject(dc, previous);
        InflateRect(&around, 1, 1);
        IntersectRect(&around, &around, &button);
        DrawFocusRect(dc, &around);
    }

    // The press that assistive technology asked for.
    static constexpr UINT pressMessage = WM_APP;
};

// A text field; the number field is one with a pair of arrows inside its right edge.
class Win32Edit : public Win32Focusable<platform::NativeEdit, platform::EditEvents> {
public:
    Win32Edit(const Win32Window& form, platform::EditEvents& events)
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
    // However the text changed: typed, pasted, dropped, or set by whichever program.
    void commanded(WORD code) override
    {
        if (code == EN_CHANGE && events() != nullptr) events()->nativeTextChanged();
    }

protected:
    // Every message by which the edit would insert a character brings it to the library first.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (events() == nullptr) return Win32Focusable::handle(message, wParam, lParam);
        switch (message) {
        // An input method's character, in a Unicode window, is a UTF-16 unit as a typed one is.
        case WM_CHAR:
        case WM_IME_CHAR: typeUnit(static_cast<wchar_t>(wParam), lParam); return 0;
        case WM_UNICHAR:
            // A program asks whether the window takes whole characters: it does.
            if (wParam == UNICODE_NOCHAR) return TRUE;
            if (wParam <= 0x10FFFF) type(static_cast<char32_t>(wParam), lParam);
            return FALSE;
        default: return Win32Focusable::handle(message, wParam, lParam);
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
        if (!events()->nativeCharacter(character)) return;
        if (character >= 0x10000) {
            callOriginal(WM_CHAR, 0xD800 + ((character - 0x10000) >> 10), lParam);
            character = 0xDC00 + ((character - 0x10000) & 0x3FF);
        }
        callOriginal(WM_CHAR, character, lParam);
    }

    wchar_t highSurrogate_ = L'\0';
};

// The system's up-down control beside a number field: it gives the arrows their look in the
// current visual style and the user's repeat timing, and reports each step, which the library
// takes instead of the up-down's own position.
class Win32UpDown : public Win32Window, public AccessibleSource {
public:
    Win32UpDown(const Win32Window& form, platform::NumberFieldEvents& events)
        : Win32Window(createChild(form, UPDOWN_CLASSW, UDS_NOTHOUSANDS | UDS_HOTTRACK | UDS_ALIGNRIGHT)),
          events_(&events)
    {
        subclass();
    }
    ~Win32UpDown() override { events_ = nullptr; }
    void nameAfter(HWND label) { label_ = label; }
    // Into the editor's right edge; the up-down sets no text of the editor's (no UDS_SETBUDDYINT).
    void alignTo(HWND editor) { SendMessageW(hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(editor), 0); }

    // Its range, step and position stand for the field's, for whoever reads the up-down.
    void showValue()
    {
        if (events_ == nullptr) return;
        const platform::ValueRange range = events_->nativeRange();
        SendMessageW(hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(range.minimum), static_cast<LPARAM>(range.maximum));
        // One step of the increment each time, however long an arrow is held.
        UDACCEL step{0, static_cast<UINT>(range.increment)};
        SendMessageW(hwnd(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        SendMessageW(hwnd(), UDM_SETPOS32, 0, events_->nativeValue());
    }

    LRESULT notified(const NMHDR& header) override
    {
        if (header.code != UDN_DELTAPOS || events_ == nullptr) return 0;
        const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
        if (change.iDelta != 0) events_->nativeStep(change.iDelta > 0 ? +1 : -1);
        return TRUE;  // the library has set the field; the up-down keeps its position
    }

    // To assistive technology, a spin button named as the field is, whose value is the field's.
    long accessibleRole() const override { return ROLE_SYSTEM_SPINBUTTON; }
    std::optional<std::wstring> accessibleName() const override
    {
        return label_ != nullptr ? windowText(label_) : std::wstring();
    }
    std::optional<std::wstring> accessibleValue() const override
    {
        if (events_ == nullptr) return std::nullopt;
        return std::to_wstring(events_->nativeValue());
    }
    // Any number; the field keeps it within its range.
    bool setAccessibleValue(const std::wstring& value) override
    {
        wchar_t* end = nullptr;
        const double number = std::wcstod(value.c_str(), &end);
        if (events_ == nullptr || end == value.c_str() || *end != L'\0') return false;
        events_->nativeSetValue(number);
        return true;
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETOBJECT)
            if (const LRESULT answer = answerAccessibleObject(hwnd(), wParam, lParam)) return answer;
        return Win32Window::handle(message, wParam, lParam);
    }

private:
    platform::NumberFieldEvents* events_;
    HWND label_ = nullptr;
};

class Win32SpinEdit : public Win32Edit {
public:
    Win32SpinEdit(const Win32Window& form, platform::NumberFieldEvents& events)
        : Win32Edit(form, events), arrows_(form, events)
    {
    }
    // The field's bounds hold the editor and, inside its right edge, the arrows: the up-down, as
    // the editor's buddy, takes its own width from the editor's and moves there.
    void setBounds(const platform::Rect& bounds) override
    {
        const int arrows =
            std::min(density::metricAt(SM_CXVSCROLL, density::ofWindow(GetParent(hwnd()))), bounds.width / 2);
        SetWindowPos(arrows_.hwnd(), nullptr, 0, 0, arrows, bounds.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Win32Edit::setBounds(bounds);
        arrows_.alignTo(hwnd());
        // An up-down may keep a width of its own there (Wine's: 16 pixels at every density): the
        // arrows take the density's, from the same right edge, and the editor gives way.
        const RECT placed = inParent(arrows_.hwnd()), editor = inParent(hwnd());
        const int wider = arrows - (placed.right - placed.left);
        if (wider == 0) return;
        MoveWindow(hwnd(), editor.left, editor.top, editor.right - editor.left - wider, editor.bottom - editor.top, TRUE);
        MoveWindow(arrows_.hwnd(), placed.left - wider, placed.top, arrows, placed.bottom - placed.top, TRUE);
    }
    void commanded(WORD code) override
    {
        Win32Edit::commanded(code);
        if (code == EN_CHANGE) arrows_.showValue();
    }
    // The arrows stay right after the editor, so that nothing comes between the label and either.
    void placeAfter(HWND label) override
    {
        Win32Edit::placeAfter(label);
        arrows_.placeAfter(hwnd());
        arrows_.nameAfter(label);
    }

private:
    Win32UpDown arrows_;
};

}  // namespace

std::unique_ptr<platform::NativeControl> makeLabel(const Win32Window& form)
{
    return std::make_unique<Win32Label>(form);
}

std::unique_ptr<platform::NativeControl> makeButton(const Win32Window& form, platform::ButtonEvents& events)
{
    return std::make_unique<Win32Button>(form, events);
}

std::unique_ptr<platform::NativeEdit> makeEdit(const Win32Window& form, platform::EditEvents& events)
{
    return std::make_unique<Win32Edit>(form, events);
}

std::unique_ptr<platform::NativeEdit> makeNumberField(const Win32Window& form, platform::NumberFieldEvents& events)
{
    return std::make_unique<Win32SpinEdit>(form, events);
}

}  // namespace gui::win32
