#include "Win32Accessibility.h"

#include "Win32Guard.h"
#include "Win32Window.h"

#include <oleacc.h>

#include <utility>

namespace gui::win32 {
namespace {

// The object that the window's AccessibleSource speaks for: its answers where it gives them, and
// the system's object for the window (its place, parent, state, neighbours) for the rest.
class SourcedAccessible final : public IAccessible {
public:
    SourcedAccessible(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Every other interface that the system's object has (its services, its children to
        // enumerate, its window) is the system's.
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: assistive technology calls the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible: the source's answers, where it gives them.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return textAnswer(
            child, name, &AccessibleSource::accessibleName, [&] { return standard_->get_accName(child, name); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        AccessibleSource* source = this->source();
        if (source == nullptr) return RPC_E_DISCONNECTED;
        if (!isSelf(child)) return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = source->accessibleRole();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return textAnswer(
            child, value, &AccessibleSource::accessibleValue, [&] { return standard_->get_accValue(child, value); });
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        AccessibleSource* source = this->source();
        if (source == nullptr) return RPC_E_DISCONNECTED;
        if (!isSelf(child) || value == nullptr) return E_INVALIDARG;
        // The library's work for a tool in another process: nothing of it may unwind into COM.
        return guarded(E_FAIL, [&] {
            return source->setAccessibleValue(std::wstring(value, SysStringLen(value))) ? S_OK : E_INVALIDARG;
        });
    }
    // The system's word for the action, in the user's language, where it gives one.
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override
    {
        if (source() == nullptr) return RPC_E_DISCONNECTED;
        *text = nullptr;
        const HRESULT standard = standard_->get_accDefaultAction(child, text);
        if (*text != nullptr) return standard;
        return textAnswer(child, text, &AccessibleSource::defaultAction, [standard] { return standard; });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        AccessibleSource* source = this->source();
        if (source == nullptr) return RPC_E_DISCONNECTED;
        return guarded(E_FAIL, [&] {
            if (!isSelf(child) || !source->defaultAction()) return standard_->accDoDefaultAction(child);
            source->doDefaultAction();
            return S_OK;
        });
    }

    // IAccessible: the system's answers.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override
    {
        return standard_->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override
    {
        return standard_->get_accKeyboardShortcut(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~SourcedAccessible() { standard_->Release(); }

    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // A text that the source gives of itself, or else the system's.
    template <class Standard>
    HRESULT textAnswer(const VARIANT& child, BSTR* answer, std::optional<std::wstring> (AccessibleSource::*own)() const,
        Standard standard) const
    {
        const AccessibleSource* source = this->source();
        if (source == nullptr) return RPC_E_DISCONNECTED;
        return guarded(E_FAIL, [&] {
            if (const auto text = isSelf(child) ? (source->*own)() : std::nullopt) return give(*text, answer);
            return standard();
        });
    }
    static HRESULT give(const std::wstring& text, BSTR* answer)
    {
        *answer = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    AccessibleSource* source() const
    {
        if (!IsWindow(window_)) return nullptr;
        return dynamic_cast<AccessibleSource*>(Win32Window::from(window_));
    }

    HWND window_;
    IAccessible* standard_;
    LONG references_ = 1;
};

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
        CoDisconnectObject(own_, 0);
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
            own_ = new SourcedAccessible(window, standard);
    }
    if (own_ == nullptr) return 0;
    return LresultFromObject(__uuidof(IAccessible), wParam, own_);
}

}  // namespace gui::win32
