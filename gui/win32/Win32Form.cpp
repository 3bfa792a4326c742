#include "Win32Form.h"

#include "Win32Density.h"
#include "Win32Icons.h"

#include <algorithm>
#include <optional>
#include <string>

namespace gui::win32 {
namespace {

// The form class of that name, registered with the first form of that class. Its icons are the
// icon resource's at the system's density, where every form of the class shows them until it is
// given icons of its own: the sizes of another density.
const wchar_t* formClass(const std::wstring& name, const std::wstring& iconName)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(program, name.c_str(), &windowClass)) return name.c_str();
    windowClass.lpfnWndProc = &Win32Window::procedure;
    windowClass.hInstance = program;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    if (!iconName.empty()) {
        const int pixelsPerInch = density::ofSystem();
        windowClass.hIcon = loadIcon(iconName, SM_CXICON, SM_CYICON, pixelsPerInch);
        windowClass.hIconSm = loadIcon(iconName, SM_CXSMICON, SM_CYSMICON, pixelsPerInch);
    }
    if (RegisterClassExW(&windowClass) == 0) cannotMakeWindow("the window class");
    return name.c_str();
}

constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

class Win32Form : public NativeWindow<platform::NativeForm> {
public:
    Win32Form(platform::FormEvents& events, const std::wstring& windowClass, const std::wstring& iconName,
              const platform::InitialState& state)
        : NativeWindow(createWindow(formClass(windowClass, iconName), formStyle, 0, state, nullptr, "the window"),
                       state),
          events_(events), icons_(hwnd(), iconName), placed_(state.bounds)
    {
        if (const int pixelsPerInch = density::ofWindow(hwnd()); pixelsPerInch != density::ofSystem())
            icons_.showAt(pixelsPerInch);
    }

    bool takeKey(platform::Key key) { return events_.nativeKey(key); }

    void setBounds(const platform::Rect& bounds) override
    {
        placed_ = bounds;
        if (IsZoomed(hwnd()) || IsIconic(hwnd())) return restoreTo(bounds);
        SetWindowPos(hwnd(), nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    platform::Size frameSize(int pixelsPerInch) const override
    {
        const SIZE frame = density::frameOf(hwnd(), pixelsPerInch);
        return {frame.cx, frame.cy};
    }
    platform::Size designedFrameSize(int pixelsPerInch) const override
    {
        const SIZE frame = density::frameAt(static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_STYLE)),
                                            static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_EXSTYLE)), pixelsPerInch);
        return {frame.cx, frame.cy};
    }
    platform::Rect frame() const override
    {
        RECT frame{};
        GetWindowRect(hwnd(), &frame);
        return toRect(frame);
    }
    platform::WindowState state() const override
    {
        if (IsIconic(hwnd())) return platform::WindowState::Minimized;
        return IsZoomed(hwnd()) ? platform::WindowState::Maximized : platform::WindowState::Normal;
    }
    void show(platform::WindowState state) override
    {
        int command = SW_SHOWNORMAL;
        if (state == platform::WindowState::Maximized) command = SW_SHOWMAXIMIZED;
        if (state == platform::WindowState::Minimized) command = SW_SHOWMINNOACTIVE;
        // Focus rectangles and underlined access keys at first as the user set Windows to show
        // them: always; or else as the last input leaves them, as the dialog manager starts a
        // dialog: shown where the program was started from the keyboard, hidden where by the mouse
        // (UIS_INITIALIZE; https://learn.microsoft.com/windows/win32/menurc/wm-changeuistate).
        BOOL cuesAlways = FALSE;
        SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cuesAlways, 0);
        SendMessageW(hwnd(), WM_CHANGEUISTATE,
                     MAKEWPARAM(cuesAlways ? UIS_CLEAR : UIS_INITIALIZE, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
        ShowWindow(hwnd(), command);
        UpdateWindow(hwnd());
    }
    // The icons are the sizes of the new density's title bar.
    void showAtDensity(int pixelsPerInch) override { icons_.showAt(pixelsPerInch); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_CLOSE: return closeAsked();
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION: return sessionEnded(wParam != FALSE);
        case WM_COMMAND: return passCommand(wParam, lParam);
        case WM_NOTIFY: return passNotification(message, wParam, lParam);
        case WM_VSCROLL:
        case WM_HSCROLL: return passScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: return colorControl(message, wParam, lParam);
        // What shows around a button's rounded face is the form.
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(backgroundBrush());
        case WM_ERASEBKGND: return eraseBackground(reinterpret_cast<HDC>(wParam));
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
        case WM_THEMECHANGED: systemChanged(message, wParam, lParam); break;
        case WM_DPICHANGED: return densityChanged(wParam, lParam);
        case WM_SETFOCUS: return focusTaken(reinterpret_cast<HWND>(wParam));
        case WM_GETMINMAXINFO: return limitTracking(*reinterpret_cast<MINMAXINFO*>(lParam));
        case WM_SIZE: sizeChanged(wParam); break;
        default: break;
        }
        return NativeWindow::handle(message, wParam, lParam);
    }

private:
    // The library decides whether the window closes; it ends the program if it is the main one.
    LRESULT closeAsked()
    {
        events_.nativeClose();
        return 0;
    }
    // The session ends, or the Restart Manager closes the program to update the files it runs from
    // (ENDSESSION_CLOSEAPP in lParam). Nothing of the program's is left unsaved, so it agrees to
    // WM_QUERYENDSESSION; once WM_ENDSESSION says the end is sure, it closes as its user closes it.
    // Windows may end the process as soon as WM_ENDSESSION returns, so the close is made in it: see
    // "WM_ENDSESSION" and the Restart Manager's "Guidelines for Applications", which ask a program
    // to exit on ENDSESSION_CLOSEAPP rather than wait to be terminated.
    LRESULT sessionEnded(bool ends)
    {
        if (ends) closeAsked();
        return 0;
    }
    // A message that names a control is the library's only where the control is one that the
    // library made on this form: any program may send the form a message naming a window of its
    // own, or one that it made a child of the form.
    Win32Window* ownControl(HWND window) const
    {
        return window != nullptr && GetAncestor(window, GA_PARENT) == hwnd() ? from(window) : nullptr;
    }
    LRESULT passCommand(WPARAM wParam, LPARAM lParam)
    {
        if (Win32Window* control = ownControl(reinterpret_cast<HWND>(lParam))) control->commanded(HIWORD(wParam));
        return 0;
    }
    // The form's controls notify it from its own thread. A message sent from another thread, of
    // another program most likely, carries an address that Windows has not copied into this
    // program: it is not read.
    LRESULT passNotification(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (InSendMessage() || lParam == 0) return NativeWindow::handle(message, wParam, lParam);
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (Win32Window* control = ownControl(header.hwndFrom)) return control->notified(header);
        return NativeWindow::handle(message, wParam, lParam);
    }
    LRESULT passScroll(WORD code, HWND control)
    {
        if (Win32Window* window = ownControl(control)) window->scrolled(code);
        return 0;
    }
    LRESULT colorControl(UINT message, WPARAM wParam, LPARAM lParam)
    {
        const Win32Window* control = ownControl(reinterpret_cast<HWND>(lParam));
        if (control == nullptr) return NativeWindow::handle(message, wParam, lParam);
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, control->textColor());
        SetBkColor(dc, control->backgroundColor());
        return reinterpret_cast<LRESULT>(control->backgroundBrush());
    }
    LRESULT eraseBackground(HDC dc)
    {
        RECT client;
        GetClientRect(hwnd(), &client);
        FillRect(dc, &client, backgroundBrush());
        return 1;
    }
    // The system's colours (high contrast among them), its metrics or its visual style changed:
    // the common controls are told, as they must be, and everything is drawn again in the new
    // ones. New metrics or a new style may give the frame another size.
    void systemChanged(UINT message, WPARAM wParam, LPARAM lParam)
    {
        for (HWND child = GetWindow(hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageW(child, message, wParam, lParam);
        // High contrast, as it comes or goes, is told by both messages: the library's colours
        // follow it.
        if (message != WM_THEMECHANGED) events_.nativeSystemColorsChanged();
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        if (message != WM_SYSCOLORCHANGE) events_.nativeFrameChanged();
    }
    // The library judges the density and Windows' rectangle for it, which keeps the window where
    // the user moved it. Windows passes the rectangle's address within the program; another
    // program's message carries an address of its own, which is not read. A maximised or
    // minimised window is laid out for the frame that it is restored to, as Windows keeps it.
    LRESULT densityChanged(WPARAM wParam, LPARAM lParam)
    {
        std::optional<platform::Rect> suggested;
        if (lParam != 0 && !InSendMessage()) suggested = toRect(*reinterpret_cast<const RECT*>(lParam));
        RECT frame{};
        if (IsZoomed(hwnd()) || IsIconic(hwnd())) frame = placement().rcNormalPosition;
        else GetWindowRect(hwnd(), &frame);
        events_.nativeDensityChanged(HIWORD(wParam), toRect(frame), suggested);
        return 0;
    }
    WINDOWPLACEMENT placement() const
    {
        WINDOWPLACEMENT current{};
        current.length = sizeof current;
        GetWindowPlacement(hwnd(), &current);
        return current;
    }
    // The window stays as it shows, and is restored to the frame given, in workspace coordinates.
    // SetWindowPlacement shows the window with the command that it is given: these two leave a
    // maximised or a minimised window as it is, and do not activate it.
    void restoreTo(const platform::Rect& bounds)
    {
        WINDOWPLACEMENT restored = placement();
        restored.rcNormalPosition = {bounds.left, bounds.top, bounds.left + bounds.width, bounds.top + bounds.height};
        restored.showCmd = IsIconic(hwnd()) ? SW_SHOWMINNOACTIVE : SW_SHOWNA;
        SetWindowPlacement(hwnd(), &restored);
    }
    // The form itself took the focus: it was activated, restored (the system focuses a window
    // restored from minimised itself, after its activation gave the focus to its control), or
    // focused otherwise; the library gives it on to a control. A control whose library control is
    // going gives the focus up to its form as it is destroyed: that is no focus for the form.
    LRESULT focusTaken(HWND previous)
    {
        const bool controlGoing = IsChild(hwnd(), previous) && from(previous) == nullptr;
        if (!controlGoing) events_.nativeFocusIn(platform::FocusReason::Restored);
        return 0;
    }
    // Windows limits a window's size to about the screen's; on a screen smaller than the window,
    // that would shrink the frame that the library placed at its own size.
    LRESULT limitTracking(MINMAXINFO& limits) const
    {
        limits.ptMaxTrackSize.x = std::max<LONG>(limits.ptMaxTrackSize.x, placed_.width);
        limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, placed_.height);
        return 0;
    }
    // A form restored while active has no focus yet: Windows gave none to its minimised window.
    void sizeChanged(WPARAM kind)
    {
        if (kind != SIZE_MINIMIZED && GetActiveWindow() == hwnd() && (GetFocus() == nullptr || GetFocus() == hwnd()))
            events_.nativeFocusIn(platform::FocusReason::Restored);
    }

    platform::FormEvents& events_;
    WindowIcons icons_;
    // The outer frame that the library last gave the form.
    platform::Rect placed_;
};

}  // namespace

std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events, const std::wstring& windowClass,
                                               const std::wstring& iconName, const platform::InitialState& state)
{
    return std::make_unique<Win32Form>(events, windowClass, iconName, state);
}

platform::Size newFormFrameSize(int pixelsPerInch)
{
    const SIZE frame = density::newWindowFrame(formStyle, 0, pixelsPerInch);
    return {frame.cx, frame.cy};
}

platform::Size newFormDesignedFrameSize(int pixelsPerInch)
{
    const SIZE frame = density::frameAt(formStyle, 0, pixelsPerInch);
    return {frame.cx, frame.cy};
}

bool formTakesTab(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    // A form's class, whatever its name, has the library's procedure; system controls are subclassed.
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (root == nullptr || GetClassLongPtrW(root, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&Win32Window::procedure))
        return false;
    auto* form = static_cast<Win32Form*>(Win32Window::from(root));
    return form != nullptr && form->takeKey(GetKeyState(VK_SHIFT) < 0 ? platform::Key::BackTab : platform::Key::Tab);
}

}  // namespace gui::win32
