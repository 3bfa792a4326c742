// The window system on Win32.

#include "Win32Com.h"
#include "Win32Controls.h"
#include "Win32Density.h"
#include "Win32Form.h"
#include "Win32Guard.h"
#include "Win32Translate.h"
#include "system/Process.h"

#include <windows.h>

#include <commctrl.h>

namespace gui::win32 {
namespace {

// The monitor at a point, or the nearest one.
MONITORINFO monitorAt(int left, int top)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint({left, top}, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

class Win32Platform : public platform::Platform {
public:
    Win32Platform()
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        // An installer that updates the program's files has the Restart Manager close it (the form
        // answers WM_ENDSESSION) and start it again afterwards, as it was registered here: with no
        // arguments, which the program takes none of. Only after an update, and after a restart of
        // the system for one: not after a crash or a hang (RESTART_NO_CRASH, RESTART_NO_HANG), since
        // the program keeps nothing to recover and a fault that recurs at start would loop. Whether
        // it registered changes nothing else, so a failure is not an error. Kernel32 has had it since
        // Windows Vista. See "RegisterApplicationRestart" in the system's documentation.
        RegisterApplicationRestart(L"", RESTART_NO_CRASH | RESTART_NO_HANG);
    }
    ~Win32Platform() override { endCom(); }
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    std::unique_ptr<platform::NativeForm> createForm(platform::FormEvents& events, std::string_view windowClass,
                                                     const platform::InitialState& state) override
    {
        return makeForm(events, toWide(windowClass), iconName_, state);
    }
    std::optional<platform::Size> newFormFrameSize(int pixelsPerInch) const override
    {
        return win32::newFormFrameSize(pixelsPerInch);
    }
    platform::Size newFormDesignedFrameSize(int pixelsPerInch) const override
    {
        return win32::newFormDesignedFrameSize(pixelsPerInch);
    }
    std::unique_ptr<platform::NativeLabel> createLabel(platform::NativeForm& parent,
                                                       const platform::InitialState& state) override
    {
        return makeLabel(dynamic_cast<const Win32Window&>(parent), state);
    }
    std::unique_ptr<platform::NativeControl> createButton(platform::NativeForm& parent, platform::ButtonEvents& events,
                                                          const platform::InitialState& state) override
    {
        return makeButton(dynamic_cast<const Win32Window&>(parent), events, state);
    }
    std::unique_ptr<platform::NativeEdit> createEdit(platform::NativeForm& parent, platform::EditEvents& events,
                                                     const platform::InitialState& state) override
    {
        return makeEdit(dynamic_cast<const Win32Window&>(parent), events, state);
    }
    std::unique_ptr<platform::NativeNumberField> createNumberField(platform::NativeForm& parent,
                                                                   platform::NumberFieldEvents& events,
                                                                   const platform::InitialState& state,
                                                                   int arrowsWidth) override
    {
        return makeNumberField(dynamic_cast<const Win32Window&>(parent), events, state, arrowsWidth);
    }
    // The real density: the manifest declares the program aware of it, so Windows does not stretch.
    int pixelsPerInchAt(int left, int top) const override { return density::atPoint({left, top}); }
    platform::Rect workAreaAt(int left, int top) const override { return toRect(monitorAt(left, top).rcWork); }
    // Windows keeps a restored frame in workspace coordinates, a monitor's screen coordinates less
    // the panels at its left and top edges (Microsoft's documentation of WINDOWPLACEMENT).
    platform::Point workspaceOffsetAt(int left, int top) const override
    {
        const MONITORINFO monitor = monitorAt(left, top);
        return {monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
    }
    // Windows draws a face it lacks in another without telling which: only the glyphs of what it
    // draws tell.
    bool installedUnderItsName(std::string_view) const override { return true; }
    bool drawsEveryCharacter(const platform::FontSpec& font, std::string_view utf8) const override
    {
        return win32::drawsEveryCharacter(font, toWide(utf8));
    }
    std::string messageFace() const override { return toUtf8(win32::messageFace()); }
    bool highContrast() const override
    {
        HIGHCONTRASTW setting{};
        setting.cbSize = sizeof setting;
        return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
               (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
    }
    int systemArrowWidth(const platform::NativeForm& form) const override
    {
        return density::metricAt(SM_CXVSCROLL, density::ofWindow(dynamic_cast<const Win32Window&>(form).hwnd()));
    }
    int lineHeight(const platform::FontSpec& font) const override
    {
        const ScreenFont screen(createFont(font));
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen.dc(), &metrics);
        return metrics.tmHeight;
    }
    platform::Size textExtent(const platform::FontSpec& font, std::string_view utf8) const override
    {
        const ScreenFont screen(createFont(font));
        const std::wstring text = toWide(utf8);
        SIZE extent{};
        GetTextExtentPoint32W(screen.dc(), text.c_str(), static_cast<int>(text.size()), &extent);
        if (text.empty()) extent.cy = lineHeight(font);
        return {extent.cx, extent.cy};
    }
    char32_t decimalSeparator() const override
    {
        wchar_t separator[4] = {};
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) == 0) return U'.';
        return separator[0];
    }
    std::string executableFileName() const override { return system::executableFileName(); }
    platform::WindowState startupState() const override
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) return platform::WindowState::Normal;
        switch (startup.wShowWindow) {
        case SW_SHOWMAXIMIZED: return platform::WindowState::Maximized;
        // Windows shows a program's first window with the start-up command it was given, whatever the
        // program asks; so one started minimised and activated (as Wine's "start /min" does) opens
        // minimised too.
        case SW_SHOWMINNOACTIVE:
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE: return platform::WindowState::Minimized;
        default: return platform::WindowState::Normal;
        }
    }
    // The icon resource, made from the program's picture when it is built (Explorer shows it from
    // there too); each form loads it at the sizes that its title bar and the taskbar want.
    void setIcon(std::string_view resourceName) override { iconName_ = toWide(resourceName); }
    // Windows finds a program by its executable and its shortcuts; it has no desktop entries.
    void setDesktopEntry(std::string_view, std::string_view) override {}
    void beep() override { MessageBeep(MB_OK); }
    void releaseMouseCapture() override { ReleaseCapture(); }
    void showError(const platform::NativeForm* owner, std::string_view title, std::string_view text) override
    {
        HWND ownerWindow = owner != nullptr ? dynamic_cast<const Win32Window&>(*owner).hwnd() : nullptr;
        // In front and active, also at start-up, where no window of the program is there to own it
        // and the box would otherwise open behind whatever had the focus.
        MessageBoxW(ownerWindow, toWide(text).c_str(), toWide(title).c_str(),
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
    void run() override
    {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (guarded(true, [&] { return formTakesTab(message); })) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    void quit() override { PostQuitMessage(0); }

private:
    std::wstring iconName_;
};

}  // namespace
}  // namespace gui::win32

namespace gui::platform {

std::unique_ptr<Platform> createPlatform(Host& host)
{
    win32::host = &host;
    return std::make_unique<win32::Win32Platform>();
}

}  // namespace gui::platform
