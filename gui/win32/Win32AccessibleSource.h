#pragma once

// What assistive technology reads of a control whose system class not every accessibility layer
// tells apart from any other window (the up-down control, the push button): the system's own
// object where it knows the control; elsewhere the control answers for itself, with the system's
// object for everything it does not say.

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

namespace gui::win32 {

class SourcedAccessible;

// What a window tells assistive technology; found again from the window on every call, since a
// screen reader may hold on to the answer after the window has gone. Nothing: the system's word.
//
// The system's own object for the window speaks for it wherever it knows what the control is;
// where it knows that but not the control's name, the name is added to it. Only where it does not
// know the control (Wine's, for a button or an up-down: a client area with no name) does an
// object of the window's own answer, the same one for as long as the window lives.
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

    AccessibleSource(const AccessibleSource&) = delete;
    AccessibleSource& operator=(const AccessibleSource&) = delete;

protected:
    AccessibleSource() = default;
    // Whoever still holds the window's own object finds it disconnected.
    ~AccessibleSource();

    // The answer to WM_GETOBJECT; 0 where the system's object answers, or where the window is not
    // asked for its client, so that the window passes the message on.
    LRESULT answerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam);
    // The name that accessibleName() gives has changed: assistive tools are told, and read it anew.
    void nameChanged(HWND window);

private:
    bool decided_ = false;
    SourcedAccessible* own_ = nullptr;       // where the system's object does not know the control
    IAccPropServices* annotating_ = nullptr;  // where it knows the control but not its name
    HWND annotated_ = nullptr;
};

}  // namespace gui::win32
