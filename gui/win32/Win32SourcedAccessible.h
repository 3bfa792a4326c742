#pragma once

// The COM object that speaks for a window whose system class the system's accessibility object does
// not know (AccessibleSource).

#include "Win32AccessibleSource.h"
#include "Win32Guard.h"

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

namespace gui::win32 {

// The object that the window's AccessibleSource speaks for: its answers where it gives them, and
// the system's object for the window (its place, parent, state, neighbours) for the rest. It is one
// COM object of its own, with its own identity: it answers only the interfaces that it implements
// (https://learn.microsoft.com/windows/win32/com/rules-for-implementing-queryinterface), so no
// interface of the system's object, whose QueryInterface leads back to that object, and none that
// would make it pass for the system's proxy (IServiceProvider's IIS_IsOleaccProxy) or for an
// object free of its thread (IMarshal, IAgileObject): COM marshals it to other processes.
class SourcedAccessible final : public IAccessible, public IEnumVARIANT, public IOleWindow {
public:
    SourcedAccessible(HWND window, IAccessible* standard, AccessibleSource& source)
        : window_(window), standard_(standard), source_(&source)
    {
        // Its children to enumerate where the system's object has them.
        standard_->QueryInterface(__uuidof(IEnumVARIANT), reinterpret_cast<void**>(&children_));
    }
    // Whoever still holds the object finds it disconnected.
    void sourceGone() { source_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else if (iid == __uuidof(IEnumVARIANT) && children_ != nullptr)
            *object = static_cast<IEnumVARIANT*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: assistive technology calls IAccessible directly, and the object has no type
    // information to dispatch by.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        return whileConnected([&](AccessibleSource&) {
            *count = 0;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return notImplemented(); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return notImplemented();
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return notImplemented();
    }

    // IAccessible: the source's answers, where it gives them.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return textAnswer(
            child, name, &AccessibleSource::accessibleName, [&] { return standard_->get_accName(child, name); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return whileConnected([&](AccessibleSource& source) {
            if (!isSelf(child)) return standard_->get_accRole(child, role);
            role->vt = VT_I4;
            role->lVal = source.accessibleRole();
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return textAnswer(
            child, value, &AccessibleSource::accessibleValue, [&] { return standard_->get_accValue(child, value); });
    }
    // The library's work for a tool in another process.
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return whileConnected([&](AccessibleSource& source) {
            if (!isSelf(child) || value == nullptr) return E_INVALIDARG;
            return source.setAccessibleValue(std::wstring(value, SysStringLen(value))) ? S_OK : E_INVALIDARG;
        });
    }
    // The system's word for the action, in the user's language, where it gives one.
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override
    {
        return whileConnected([&](AccessibleSource&) {
            *text = nullptr;
            const HRESULT standard = standard_->get_accDefaultAction(child, text);
            if (*text != nullptr) return standard;
            return textAnswer(child, text, &AccessibleSource::defaultAction, [standard] { return standard; });
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return whileConnected([&](AccessibleSource& source) {
            if (!isSelf(child) || !source.defaultAction()) return standard_->accDoDefaultAction(child);
            source.doDefaultAction();
            return S_OK;
        });
    }

    // IAccessible: the system's answers.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        return standard([&] { return standard_->get_accChildCount(count); });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard([&] { return standard_->get_accChild(child, object); });
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return standard([&] { return standard_->get_accParent(parent); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return standard([&] { return standard_->get_accDescription(child, text); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return standard([&] { return standard_->get_accState(child, state); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override
    {
        return standard([&] { return standard_->get_accHelp(child, text); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard([&] { return standard_->get_accHelpTopic(file, child, topic); });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override
    {
        return standard([&] { return standard_->get_accKeyboardShortcut(child, text); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        return standard([&] { return standard_->get_accFocus(child); });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard([&] { return standard_->get_accSelection(children); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard([&] { return standard_->accSelect(flags, child); });
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return standard([&] { return standard_->accLocation(left, top, width, height, child); });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard([&] { return standard_->accNavigate(direction, start, end); });
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return standard([&] { return standard_->accHitTest(x, y, child); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return notImplemented(); }

    // IEnumVARIANT: the system's enumeration of the children.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override
    {
        return standard([&] { return children_->Next(count, children, fetched); });
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return standard([&] { return children_->Skip(count); }); }
    HRESULT STDMETHODCALLTYPE Reset() override { return standard([&] { return children_->Reset(); }); }
    // A copy of the enumeration, as the system makes it: an enumerator, not this object again.
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override
    {
        return standard([&] { return children_->Clone(copy); });
    }

    // IOleWindow: the window that the object stands for; it has no help mode of its own.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        return whileConnected([&](AccessibleSource&) {
            *window = window_;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return notImplemented(); }

private:
    ~SourcedAccessible()
    {
        if (children_ != nullptr) children_->Release();
        standard_->Release();
    }

    // What work answers while the window and its library control are there; once they are gone,
    // the error by which COM tells of an object that has lost its server. Nothing of the library's
    // work for a tool in another process may unwind into COM.
    template <class Work>
    HRESULT whileConnected(Work work) const
    {
        AccessibleSource* source = source_ != nullptr && IsWindow(window_) ? source_ : nullptr;
        if (source == nullptr) return RPC_E_DISCONNECTED;
        return guarded(E_FAIL, [&] { return work(*source); });
    }
    template <class Work>
    HRESULT standard(Work work) const
    {
        return whileConnected([&](AccessibleSource&) { return work(); });
    }
    HRESULT notImplemented() const
    {
        return whileConnected([](AccessibleSource&) { return E_NOTIMPL; });
    }

    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // A text that the source gives of itself, or else the system's.
    template <class Standard>
    HRESULT textAnswer(const VARIANT& child, BSTR* answer, std::optional<std::wstring> (AccessibleSource::*own)() const,
        Standard standard) const
    {
        return whileConnected([&](AccessibleSource& source) {
            if (const auto text = isSelf(child) ? (source.*own)() : std::nullopt) return give(*text, answer);
            return standard();
        });
    }
    static HRESULT give(const std::wstring& text, BSTR* answer)
    {
        *answer = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HWND window_;
    IAccessible* standard_;
    IEnumVARIANT* children_ = nullptr;
    AccessibleSource* source_;
    LONG references_ = 1;
};

}  // namespace gui::win32
