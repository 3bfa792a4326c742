#include "Win32LiveRegion.h"

#include "Win32Com.h"

#include <utility>

namespace gui::win32 {

namespace {

// UI Automation's LiveSetting property, which the SDK's UIAutomationCoreApi.h defines and MinGW's
// headers lack; its value Polite, of the LiveSetting enumeration
// (https://learn.microsoft.com/windows/win32/winauto/uiauto-automation-element-propids).
constexpr GUID liveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long politeLiveSetting = 1;

// UI Automation's notification event, from Windows 10 1709 on, found where the system has it: a
// screen reader reads its text out whichever control has the focus
// (https://learn.microsoft.com/windows/win32/api/uiautomationcoreapi/nf-uiautomationcoreapi-uiaraisenotificationevent).
// The provider is the system's for the window (UiaHostProviderFromHwnd), an IRawElementProviderSimple.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
constexpr int actionCompleted = 2;  // NotificationKind_ActionCompleted
constexpr int mostRecent = 3;       // NotificationProcessing_MostRecent

struct Notifications {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

// Looked for once; the library stays loaded for the program's life.
const Notifications& notifications()
{
    static const Notifications found = [] {
        Notifications functions;
        HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
        if (automation == nullptr) return functions;
        // Through void (*)(), the function type that converts to any other.
        const auto found = [automation](const char* name) {
            return reinterpret_cast<void (*)()>(GetProcAddress(automation, name));
        };
        functions.hostProvider = reinterpret_cast<HostProviderFromHwnd>(found("UiaHostProviderFromHwnd"));
        functions.raise = reinterpret_cast<RaiseNotificationEvent>(found("UiaRaiseNotificationEvent"));
        return functions;
    }();
    return found;
}

}  // namespace

// Annotated through Dynamic Annotation, as a window of a system class is
// (https://learn.microsoft.com/windows/win32/winauto/use-dynamic-annotation).
LiveRegion::LiveRegion(HWND window) : window_(window)
{
    startCom();
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&annotating_))))
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = politeLiveSetting;
    if (FAILED(annotating_->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, liveSettingProperty,
                                        polite)))
        std::exchange(annotating_, nullptr)->Release();
}

LiveRegion::~LiveRegion()
{
    if (annotating_ == nullptr) return;
    annotating_->ClearHwndProps(window_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &liveSettingProperty, 1);
    annotating_->Release();
}

// The event of a changed live region, which screen readers of Microsoft Active Accessibility and
// of UI Automation both hear; and where the system has it, UI Automation's notification with the
// text itself, for those that read that.
void LiveRegion::announce(const std::wstring& text) const
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window_, OBJID_CLIENT, CHILDID_SELF);
    const Notifications& functions = notifications();
    IUnknown* provider = nullptr;
    if (functions.raise == nullptr || functions.hostProvider == nullptr ||
        FAILED(functions.hostProvider(window_, &provider)) || provider == nullptr)
        return;
    BSTR shown = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(L"NewText");
    functions.raise(provider, actionCompleted, mostRecent, shown, activity);
    SysFreeString(activity);
    SysFreeString(shown);
    provider->Release();
}

}  // namespace gui::win32
