#include "Win32AccessibleSource.h"

#include "Win32Com.h"
#include "Win32SourcedAccessible.h"

#include <oleacc.h>

#include <utility>

namespace gui::win32 {

namespace {

VARIANT self()
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

std::wstring nameIn(IAccessible& object)
{
    BSTR name = nullptr;
    if (object.get_accName(self(), &name) != S_OK || name == nullptr) return {};
    std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

}  // namespace

AccessibleSource::~AccessibleSource()
{
    if (own_ != nullptr) {
        own_->sourceGone();
        CoDisconnectObject(static_cast<IAccessible*>(own_), 0);
        own_->Release();
    }
    if (annotating_ != nullptr) {
        const MSAAPROPID name = PROPID_ACC_NAME;
        annotating_->ClearHwndProps(annotated_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
        annotating_->Release();
    }
}

LRESULT AccessibleSource::answerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
    startCom();
    // Asked once: what the system's object knows of the window does not change.
    if (!std::exchange(decided_, true)) {
        IAccessible* standard = nullptr;
        if (FAILED(CreateStdAccessibleObject(
                window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
            return 0;
        VARIANT role{};
        const bool knowsTheControl =
            standard->get_accRole(self(), &role) == S_OK && role.vt == VT_I4 && role.lVal == accessibleRole();
        const std::optional<std::wstring> name = accessibleName();
        const bool knowsTheName = !name || nameIn(*standard) == *name;
        if (knowsTheControl && !knowsTheName &&
            SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, reinterpret_cast<void**>(&annotating_)))) {
            annotated_ = window;
            if (FAILED(annotating_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                   PROPID_ACC_NAME, name->c_str())))
                std::exchange(annotating_, nullptr)->Release();
        }
        if (knowsTheControl && (knowsTheName || annotating_ != nullptr))
            standard->Release();
        else
            own_ = new SourcedAccessible(window, standard, *this);
    }
    if (own_ == nullptr) return 0;
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(own_));
}

void AccessibleSource::nameChanged(HWND window)
{
    const std::optional<std::wstring> name = accessibleName();
    if (annotating_ != nullptr && name)
        annotating_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                    name->c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace gui::win32
