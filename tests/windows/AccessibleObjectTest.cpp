// The accessible objects of the button and the arrows, where the controls answer with objects of
// their own (Wine's objects for them know neither): each is one COM object by COM's rules of
// identity, answers no interface that is not its own, and once its window is gone tells whoever
// still holds it that it is disconnected. And the result field, as a live region, tells of a new
// result by the event of a changed live region.

#include "Unit1.h"

#include "OwnWindow.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

using namespace win32_window;

IAccessible* objectOf(HWND window)
{
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
}

// The interface, or none; the caller releases it.
IUnknown* asked(IUnknown* object, REFIID iid)
{
    IUnknown* answer = nullptr;
    if (object->QueryInterface(iid, reinterpret_cast<void**>(&answer)) != S_OK) return nullptr;
    return answer;
}

template <class Interface>
Interface* askedFor(IUnknown* object)
{
    return static_cast<Interface*>(static_cast<void*>(asked(object, __uuidof(Interface))));
}

// Its identity, as COM compares objects: the pointer that it answers for IUnknown.
IUnknown* identity(IUnknown* object)
{
    IUnknown* unknown = asked(object, __uuidof(IUnknown));
    if (unknown != nullptr) unknown->Release();
    return unknown;
}

const struct {
    const char* name;
    IID iid;
} ownInterfaces[] = {
    {"IUnknown", __uuidof(IUnknown)},
    {"IDispatch", __uuidof(IDispatch)},
    {"IAccessible", __uuidof(IAccessible)},
    {"IEnumVARIANT", __uuidof(IEnumVARIANT)},
    {"IOleWindow", __uuidof(IOleWindow)},
};

VARIANT self()
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

bool disconnected(HRESULT answer)
{
    return answer == RPC_E_DISCONNECTED || answer == CO_E_OBJNOTCONNECTED;
}

// The events of a changed live region, each as the window and object it came from.
std::vector<std::pair<HWND, LONG>> liveRegionsChanged;

void CALLBACK heardLiveRegion(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG, DWORD, DWORD)
{
    liveRegionsChanged.emplace_back(hwnd, object);
}

class AccessibleObjects : public testing::Test {
protected:
    void SetUp() override
    {
        gui::Application->CreateForm(Form1);
        gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
        takeMessages();
        controls_ = {button(), child(UPDOWN_CLASSW)};
        for (HWND control : controls_) ASSERT_NE(control, nullptr);
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        takeMessages();
    }

    std::vector<HWND> controls_;
};

// From each interface that the object answers, every other that it answers is reached, and
// IUnknown gives the same pointer: identity, symmetry and transitivity. Interfaces of the system's
// object, or its proxy's, are not the object's.
TEST_F(AccessibleObjects, EachIsOneComObjectAnsweringOnlyItsOwnInterfaces)
{
    for (HWND control : controls_) {
        const std::wstring name = textOf(control);
        IAccessible* object = objectOf(control);
        ASSERT_NE(object, nullptr);
        IUnknown* const self = identity(object);
        ASSERT_NE(self, nullptr);
        std::vector<const char*> answered;
        for (const auto& from : ownInterfaces) {
            IUnknown* start = asked(object, from.iid);
            if (start == nullptr) continue;
            answered.push_back(from.name);
            EXPECT_EQ(identity(start), self) << from.name;
            for (const auto& to : ownInterfaces) {
                IUnknown* reached = asked(start, to.iid);
                IUnknown* direct = asked(object, to.iid);
                EXPECT_EQ(reached != nullptr, direct != nullptr) << from.name << " to " << to.name;
                if (reached != nullptr) {
                    EXPECT_EQ(identity(reached), self) << from.name << " to " << to.name;
                }
                for (IUnknown* answer : {reached, direct})
                    if (answer != nullptr) answer->Release();
            }
            start->Release();
        }
        EXPECT_GE(answered.size(), 3u) << "IUnknown, IDispatch and IAccessible at least";
        for (const IID& foreign : {IID_IMarshal, IID_IAgileObject, __uuidof(IServiceProvider)}) {
            void* answer = &answer;
            EXPECT_EQ(object->QueryInterface(foreign, &answer), E_NOINTERFACE);
            EXPECT_EQ(answer, nullptr);
        }
        object->Release();
    }
}

// A screen reader may hold an object after its window has gone: every method then says so.
TEST_F(AccessibleObjects, EveryMethodAnswersDisconnectedOnceTheWindowIsGone)
{
    std::vector<IAccessible*> held;
    for (HWND control : controls_) {
        held.push_back(objectOf(control));
        ASSERT_NE(held.back(), nullptr);
    }
    delete Form1;
    Form1 = nullptr;
    takeMessages();
    for (IAccessible* object : held) {
        BSTR text = nullptr;
        VARIANT answer{};
        long left = 0, top = 0, width = 0, height = 0, count = 0;
        IDispatch* other = nullptr;
        UINT typeInfos = 0;
        EXPECT_TRUE(disconnected(object->get_accName(self(), &text)));
        EXPECT_TRUE(disconnected(object->get_accValue(self(), &text)));
        EXPECT_TRUE(disconnected(object->get_accDescription(self(), &text)));
        EXPECT_TRUE(disconnected(object->get_accDefaultAction(self(), &text)));
        EXPECT_TRUE(disconnected(object->get_accRole(self(), &answer)));
        EXPECT_TRUE(disconnected(object->get_accState(self(), &answer)));
        EXPECT_TRUE(disconnected(object->get_accFocus(&answer)));
        EXPECT_TRUE(disconnected(object->accLocation(&left, &top, &width, &height, self())));
        EXPECT_TRUE(disconnected(object->accNavigate(NAVDIR_NEXT, self(), &answer)));
        EXPECT_TRUE(disconnected(object->accHitTest(0, 0, &answer)));
        EXPECT_TRUE(disconnected(object->get_accChildCount(&count)));
        EXPECT_TRUE(disconnected(object->get_accParent(&other)));
        EXPECT_TRUE(disconnected(object->accDoDefaultAction(self())));
        EXPECT_TRUE(disconnected(object->put_accValue(self(), nullptr)));
        EXPECT_TRUE(disconnected(object->GetTypeInfoCount(&typeInfos)));
        if (IOleWindow* window = askedFor<IOleWindow>(object)) {
            HWND found = nullptr;
            EXPECT_TRUE(disconnected(window->GetWindow(&found)));
            window->Release();
        }
        if (IEnumVARIANT* children = askedFor<IEnumVARIANT>(object)) {
            EXPECT_TRUE(disconnected(children->Reset()));
            children->Release();
        }
        object->Release();
    }
}

// A result, told while the focus is elsewhere, is a change of the result field's live region.
TEST_F(AccessibleObjects, ANewResultIsToldAsAChangeOfTheResultFieldsLiveRegion)
{
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                               heardLiveRegion, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    for (int n : {5, 5, 7}) {
        liveRegionsChanged.clear();
        SetWindowTextW(numberField(), std::to_wstring(n).c_str());
        SendMessageW(button(), BM_CLICK, 0, 0);
        takeMessages();
        int told = 0;
        for (const auto& change : liveRegionsChanged)
            told += change == std::pair<HWND, LONG>{resultField(), OBJID_CLIENT};
        EXPECT_GE(told, 1) << n;
        for (const auto& change : liveRegionsChanged) EXPECT_EQ(change.first, resultField()) << n;
    }
    UnhookWinEvent(hook);
}

}  // namespace
