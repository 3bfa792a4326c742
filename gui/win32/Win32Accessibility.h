#pragma once

// What assistive technology reads of a control whose system class not every accessibility layer
// tells apart from any other window (the up-down control, the push button): the control answers
// for itself, with the system's own object for everything it does not say.

#include <windows.h>

#include <optional>
#include <string>

namespace gui::win32 {

// What a window tells assistive technology; found again from the window on every call, since a
// screen reader may hold on to the answer after the window has gone. Nothing: the system's word.
class AccessibleSource {
public:
    virtual long accessibleRole() const = 0;
    virtual std::optional<std::wstring> accessibleName() const { return std::nullopt; }
    virtual std::optional<std::wstring> accessibleValue() const { return std::nullopt; }
    // A value that assistive technology sets; false where the control takes none, or not this one.
    virtual bool setAccessibleValue(const std::wstring& /*value*/) { return false; }
    // The default action's word where the system gives none; nothing: no action of the control's own.
    virtual std::optional<std::wstring> defaultAction() const { return std::nullopt; }
    // Called inside the accessibility call: whatever it starts must not wait for the caller.
    virtual void doDefaultAction() {}

protected:
    ~AccessibleSource() = default;
};

// The answer to WM_GETOBJECT for a window that is an AccessibleSource; 0 where it is not asked for
// its client, so that the window passes the message on.
LRESULT answerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace gui::win32
