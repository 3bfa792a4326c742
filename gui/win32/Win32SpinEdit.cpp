// The number field on the system's EDIT, with the system's up-down control as its arrows.

#include "Win32AccessibleSource.h"
#include "Win32Controls.h"
#include "Win32Edit.h"

#include <commctrl.h>
#include <oleacc.h>

namespace gui::win32 {
namespace {

// Where a child window lies in its parent's client area.
RECT inParent(HWND child)
{
    RECT bounds;
    GetWindowRect(child, &bounds);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// The system's up-down control beside a number field: it gives the arrows their look in the
// current visual style and the user's repeat timing, and reports each step, which the library
// takes instead of the up-down's own position. Its range and position are the library's: another
// program may set them, and the up-down then shows them again as the library last gave them.
class Win32UpDown : public Win32Window, public AccessibleSource {
public:
    // Of the size given, for the editor to move it to.
    Win32UpDown(const Win32Window& form, platform::NumberFieldEvents& events, platform::Size size)
        : Win32Window(createChild(form, UPDOWN_CLASSW, UDS_NOTHOUSANDS | UDS_HOTTRACK | UDS_ALIGNRIGHT,
                                  {{0, 0, size.width, size.height}, {}, {}, {}})),
          events_(events)
    {
        subclass();
    }
    // The system's accessible objects name a control by its window text: the up-down's is its
    // label's, as the number field's name is.
    void nameAfter(HWND label)
    {
        const std::wstring name = windowText(label);
        if (name == windowText(hwnd())) return;
        SetWindowTextW(hwnd(), name.c_str());
        nameChanged(hwnd());
    }
    // Into the editor's right edge; the up-down sets no text of the editor's (no UDS_SETBUDDYINT).
    void alignTo(HWND editor) { SendMessageW(hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(editor), 0); }

    // Its range, step and position stand for the field's, for whoever reads the up-down.
    void showValue(int value, platform::ValueRange range, bool tellAssistiveTools)
    {
        value_ = value;
        range_ = range;
        showAgain();
        if (tellAssistiveTools) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
    }

    // The up-down proposes a step by the sign of its delta, which counts down where its range
    // runs from high to low (another program may have reversed it): the arrow pressed is the
    // sign as it would be in the library's range, which runs up.
    LRESULT notified(const NMHDR& header) override
    {
        if (header.code != UDN_DELTAPOS) return 0;
        const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
        int low = 0, high = 0;
        SendMessageW(hwnd(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        const int arrow = (change.iDelta > 0) == (low <= high) ? +1 : -1;
        if (change.iDelta != 0) events_.nativeStep(arrow);
        return TRUE;  // the library has set the field; the up-down keeps the library's position
    }
    // The up-down tells its parent its position after every step, and the system's UI Automation
    // proxy for an up-down sets a value as UDM_SETPOS32 followed by SB_THUMBPOSITION
    // (https://learn.microsoft.com/windows/win32/controls/udm-setpos32): a position that the
    // library did not set comes from an assistive tool, or another program, and is its value.
    void scrolled(WORD code) override
    {
        if (code != SB_THUMBPOSITION) return;
        const auto position = static_cast<int>(SendMessageW(hwnd(), UDM_GETPOS32, 0, 0));
        if (position != value_) events_.nativeSetValue(std::to_string(position));
        showAgain();
    }

    // To assistive technology, a spin button named as the field is, whose value is the field's.
    long accessibleRole() const override { return ROLE_SYSTEM_SPINBUTTON; }
    std::optional<std::wstring> accessibleName() const override { return windowText(hwnd()); }
    std::optional<std::wstring> accessibleValue() const override { return std::to_wstring(value_); }
    // The library judges the number, and keeps it within the field's range.
    bool setAccessibleValue(const std::wstring& value) override { return events_.nativeSetValue(toUtf8(value)); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETOBJECT)
            if (const LRESULT answer = answerAccessibleObject(hwnd(), wParam, lParam)) return answer;
        // Where the system sends the wheel to the window under the pointer, the arrows turn it
        // too, as the field does, and not by the up-down's own steps.
        if (message == WM_MOUSEWHEEL) {
            events_.nativeWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        }
        return Win32Window::handle(message, wParam, lParam);
    }

private:
    void showAgain()
    {
        SendMessageW(hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(range_.minimum), static_cast<LPARAM>(range_.maximum));
        // One step of the increment each time, however long an arrow is held.
        UDACCEL step{0, static_cast<UINT>(range_.increment)};
        SendMessageW(hwnd(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        SendMessageW(hwnd(), UDM_SETPOS32, 0, value_);
    }

    platform::NumberFieldEvents& events_;
    int value_ = 0;
    platform::ValueRange range_;
};

class Win32SpinEdit : public Win32Edit<platform::NativeNumberField, platform::NumberFieldEvents> {
public:
    Win32SpinEdit(const Win32Window& form, platform::NumberFieldEvents& events, const platform::InitialState& state,
                  int arrowsWidth)
        : Win32Edit(form, events, state), arrows_(form, events, {arrowsWidth, state.bounds.height}),
          arrowsWidth_(arrowsWidth)
    {
        alignArrows();
    }
    void showValue(int value, platform::ValueRange range, bool tellAssistiveTools) override
    {
        arrows_.showValue(value, range, tellAssistiveTools);
    }
    void setArrowsWidth(int width) override { arrowsWidth_ = width; }
    // The field's bounds hold the editor and, inside its right edge, the arrows: the up-down, as
    // the editor's buddy, takes its own width from the editor's and moves there.
    void setBounds(const platform::Rect& bounds) override
    {
        SetWindowPos(arrows_.hwnd(), nullptr, 0, 0, arrowsWidth_, bounds.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Win32Edit::setBounds(bounds);
        alignArrows();
    }
    // The arrows stay right after the editor, so that nothing comes between the label and either.
    void placeAfter(HWND label) override
    {
        Win32Edit::placeAfter(label);
        arrows_.placeAfter(hwnd());
        arrows_.nameAfter(label);
    }

protected:
    // The system sends the wheel to the window with the focus, and to the one under the pointer
    // where the user lets it scroll windows without the focus.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_MOUSEWHEEL) return Win32Edit::handle(message, wParam, lParam);
        events().nativeWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    }

private:
    // The editor at the field's bounds and the arrows at their size, anywhere.
    void alignArrows()
    {
        arrows_.alignTo(hwnd());
        // An up-down may keep a width of its own there (Wine's: 16 pixels at every density): the
        // arrows take the library's, from the same right edge, and the editor gives way.
        const RECT placed = inParent(arrows_.hwnd()), editor = inParent(hwnd());
        const int wider = arrowsWidth_ - (placed.right - placed.left);
        if (wider == 0) return;
        MoveWindow(hwnd(), editor.left, editor.top, editor.right - editor.left - wider, editor.bottom - editor.top, TRUE);
        MoveWindow(arrows_.hwnd(), placed.left - wider, placed.top, arrowsWidth_, placed.bottom - placed.top, TRUE);
    }

    Win32UpDown arrows_;
    int arrowsWidth_ = 0;
};

}  // namespace

std::unique_ptr<platform::NativeNumberField> makeNumberField(const Win32Window& form,
                                                             platform::NumberFieldEvents& events,
                                                             const platform::InitialState& state, int arrowsWidth)
{
    return std::make_unique<Win32SpinEdit>(form, events, state, arrowsWidth);
}

}  // namespace gui::win32
