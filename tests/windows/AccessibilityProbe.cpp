// Reads the Dezovo window as assistive technology does, through the accessibility interface of
// Windows, and acts on it as a screen reader's user does. Run beside the program:
//
//   accessibility_probe read     one line for each control, in z-order: its window class, then the
//                                name, role, value, state and default action that the interface
//                                gives
//   accessibility_probe objects  one line for each control, in z-order: its window class; whether
//                                two requests for its object give the same object; which of the
//                                interfaces beside IAccessible that the system's own object for it
//                                answers the control's object does not; which of those that only
//                                the system's object should answer it answers; and the system's
//                                object's role
//   accessibility_probe press TEXT  puts TEXT into the number field, as a paste would, leaving the
//                                focus there; presses the button "Licz silnię" through its default
//                                action; then prints the number field's text and the result field's
//   accessibility_probe set VALUE   sets the spin button's value through the interface, then prints
//                                the number field's text
//   accessibility_probe layout   the client area's size, and each control that does not lie
//                                wholly inside it
//   accessibility_probe ogonek   whether the last letter of the button's caption, as the screen
//                                shows it, reaches below the line that its first letter stands on:
//                                ę does, with its ogonek; no other letter of "Licz silnię" does, nor
//                                the box of a missing character
//   accessibility_probe close    asks the window to close, as its close button does
//   accessibility_probe foreground  the window class and caption of the window in front, the one
//                                that has the keyboard: any program's, not only Dezovo's
//
// Controls are found by what the interface names them, as a screen reader's user finds them.

#include "OnTheScreen.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& wide)
{
    if (wide.empty()) return {};
    std::string text(static_cast<std::size_t>(WideCharToMultiByte(
                         CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
        static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

std::wstring taken(BSTR text)
{
    if (text == nullptr) return {};
    std::wstring result(text, SysStringLen(text));
    SysFreeString(text);
    return result;
}

VARIANT self()
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

struct Control {
    HWND hwnd;
    std::wstring windowClass;
    IAccessible* accessible;
};

std::wstring nameOf(IAccessible* accessible)
{
    BSTR name = nullptr;
    if (accessible->get_accName(self(), &name) != S_OK) return L"(none)";
    return taken(name);
}

std::string describe(const Control& control)
{
    std::wstring line = control.windowClass + L" | name=" + nameOf(control.accessible);

    VARIANT role{};
    line += L" | role=";
    if (control.accessible->get_accRole(self(), &role) == S_OK && role.vt == VT_I4) {
        wchar_t text[128] = L"";
        GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
        line += text;
    }
    BSTR value = nullptr;
    line += L" | value=";
    line += control.accessible->get_accValue(self(), &value) == S_OK ? taken(value) : L"(none)";

    VARIANT state{};
    line += L" | state=";
    if (control.accessible->get_accState(self(), &state) == S_OK && state.vt == VT_I4) {
        std::wstring states;
        for (DWORD bit = 1; bit != 0; bit <<= 1) {
            if ((static_cast<DWORD>(state.lVal) & bit) == 0) continue;
            wchar_t text[128] = L"";
            GetStateTextW(bit, text, 128);
            states += (states.empty() ? L"" : L",") + std::wstring(text);
        }
        line += states.empty() ? L"normal" : states;
    }
    BSTR action = nullptr;
    line += L" | action=";
    line += control.accessible->get_accDefaultAction(self(), &action) == S_OK ? taken(action) : L"(none)";
    return utf8(line);
}

std::wstring roleText(IAccessible* accessible)
{
    VARIANT role{};
    wchar_t text[128] = L"(none)";
    if (accessible->get_accRole(self(), &role) == S_OK && role.vt == VT_I4)
        GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
    return text;
}

bool answers(IUnknown* object, REFIID iid)
{
    IUnknown* other = nullptr;
    if (FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(&other))) || other == nullptr) return false;
    other->Release();
    return true;
}

IUnknown* identity(IUnknown* object)
{
    IUnknown* unknown = nullptr;
    object->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&unknown));
    if (unknown != nullptr) unknown->Release();  // the object itself still holds it
    return unknown;
}

struct NamedInterface {
    const wchar_t* name;
    IID iid;
};
// What assistive technology may ask of an object beside IAccessible, and a control's own object
// answers itself where the system's object answers it.
const NamedInterface otherInterfaces[] = {
    {L"IEnumVARIANT", __uuidof(IEnumVARIANT)},
    {L"IOleWindow", __uuidof(IOleWindow)},
};
// What only the system's object answers: its services (among them the one by which it tells that
// it is the system's proxy) and the interface of an object free of its thread.
const NamedInterface systemsOwn[] = {
    {L"IServiceProvider", __uuidof(IServiceProvider)},
    {L"IAgileObject", IID_IAgileObject},
};

// Which of the interfaces the object answers, with commas.
std::wstring answered(IUnknown* object, const NamedInterface (&interfaces)[2])
{
    std::wstring names;
    for (const auto& other : interfaces)
        if (answers(object, other.iid)) names += (names.empty() ? L"" : L",") + std::wstring(other.name);
    return names.empty() ? L"none" : names;
}

std::string objectsOf(const Control& control)
{
    std::wstring line = control.windowClass + L" | same object: ";
    IAccessible* again = nullptr;
    const bool same = AccessibleObjectFromWindow(control.hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                          reinterpret_cast<void**>(&again)) == S_OK &&
        identity(again) == identity(control.accessible);
    if (again != nullptr) again->Release();
    line += same ? L"yes" : L"no";
    IAccessible* system = nullptr;
    std::wstring missing;
    std::wstring systemRole = L"(none)";
    if (CreateStdAccessibleObject(control.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
            reinterpret_cast<void**>(&system)) == S_OK) {
        for (const auto& other : otherInterfaces)
            if (answers(system, other.iid) && !answers(control.accessible, other.iid))
                missing += (missing.empty() ? L"" : L",") + std::wstring(other.name);
        systemRole = roleText(system);
        system->Release();
    }
    line += L" | missing: " + (missing.empty() ? std::wstring(L"none") : missing) +
        L" | system's own: " + answered(control.accessible, systemsOwn) + L" | system's role=" + systemRole;
    return utf8(line);
}

std::vector<Control> controls(HWND form)
{
    std::vector<Control> found;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t windowClass[64] = L"";
        GetClassNameW(child, windowClass, 64);
        IAccessible* accessible = nullptr;
        const HRESULT hr = AccessibleObjectFromWindow(
            child, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
        if (hr != S_OK) {
            std::printf(
                "%s | no accessible object: %08lx\n", utf8(windowClass).c_str(), static_cast<unsigned long>(hr));
            continue;
        }
        found.push_back({child, windowClass, accessible});
    }
    return found;
}

const Control* named(const std::vector<Control>& all, const wchar_t* windowClass, const wchar_t* name)
{
    for (const Control& control : all)
        if (_wcsicmp(control.windowClass.c_str(), windowClass) == 0 && nameOf(control.accessible) == name)
            return &control;
    return nullptr;
}

std::string textOf(const Control* control)
{
    if (control == nullptr) return "(no such control)";
    wchar_t text[256] = L"";
    SendMessageW(control->hwnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return utf8(text);
}

std::wstring wide(const std::string& text)
{
    std::wstring result(static_cast<std::size_t>(
                            MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
        L'\0');
    MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), static_cast<int>(result.size()));
    return result;
}

int press(const std::vector<Control>& all, const std::string& text)
{
    const Control* field = named(all, L"Edit", L"n");
    if (field == nullptr) {
        std::puts("no number field named n");
        return 1;
    }
    SendMessageW(field->hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide(text).c_str()));
    const Control* button = named(all, L"Button", L"Licz silni\u0119");
    if (button == nullptr) {
        std::puts("no button named Licz silnię");
        return 1;
    }
    const HRESULT pressed = button->accessible->accDoDefaultAction(self());
    if (FAILED(pressed)) {
        std::printf("the default action failed: %08lx\n", static_cast<unsigned long>(pressed));
        return 1;
    }
    // The action may be carried out after the call returns: wait until the program has taken it.
    const DWORD_PTR until = GetTickCount64() + 5000;
    std::string result;
    while ((result = textOf(named(all, L"Edit", L"n!"))).empty() && GetTickCount64() < until)
        Sleep(50);
    std::printf("field=%s result=%s\n", textOf(field).c_str(), result.c_str());
    return 0;
}

int set(const std::vector<Control>& all, const std::string& value)
{
    for (const Control& control : all) {
        VARIANT role{};
        if (control.accessible->get_accRole(self(), &role) != S_OK || role.vt != VT_I4 ||
            role.lVal != ROLE_SYSTEM_SPINBUTTON)
            continue;
        BSTR text = SysAllocString(wide(value).c_str());
        const HRESULT set = control.accessible->put_accValue(self(), text);
        SysFreeString(text);
        std::printf("%s field=%s\n", SUCCEEDED(set) ? "set" : "refused", textOf(named(all, L"Edit", L"n")).c_str());
        return 0;
    }
    std::puts("no spin button");
    return 1;
}

int layout(HWND form)
{
    RECT client;
    GetClientRect(form, &client);
    std::string outside;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT bounds;
        GetWindowRect(child, &bounds);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&bounds), 2);
        if (bounds.left >= 0 && bounds.top >= 0 && bounds.right <= client.right && bounds.bottom <= client.bottom)
            continue;
        wchar_t windowClass[64] = L"";
        GetClassNameW(child, windowClass, 64);
        outside += (outside.empty() ? "" : ",") + utf8(windowClass) + "(" + std::to_string(bounds.left) + "," +
            std::to_string(bounds.top) + "," + std::to_string(bounds.right) + "," + std::to_string(bounds.bottom) + ")";
    }
    RECT window;
    GetWindowRect(form, &window);
    std::printf("window=%ldx%ld client=%ldx%ld outside=%s\n", window.right - window.left, window.bottom - window.top,
        client.right, client.bottom, outside.empty() ? "none" : outside.c_str());
    return 0;
}

// Whether each pixel of the window's area on the screen is ink: darker than half, as text is on a
// button's face. Rows top down.
std::vector<std::vector<bool>> inkOf(HWND window)
{
    const OnTheScreen shown(window);
    std::vector<std::vector<bool>> ink(
        static_cast<std::size_t>(shown.height()), std::vector<bool>(static_cast<std::size_t>(shown.width())));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const RGBQUAD& p = shown.at(x, y);
            ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                p.rgbRed * 299 + p.rgbGreen * 587 + p.rgbBlue * 114 < 128000;
        }
    return ink;
}

int ogonek(const std::vector<Control>& all)
{
    const Control* button = named(all, L"Button", L"Licz silni\u0119");
    if (button == nullptr) {
        std::puts("no button named Licz silnię");
        return 1;
    }
    std::vector<std::vector<bool>> ink = inkOf(button->hwnd);
    // Inside the button's edges, which are drawn dark too.
    const std::size_t edge = 4;
    if (ink.size() <= 2 * edge || ink[0].size() <= 2 * edge) {
        std::puts("the button is too small to read");
        return 1;
    }
    // The letters as runs of columns with ink, left to right; each the lowest row it reaches.
    struct Letter {
        std::size_t lowest = 0;
    };
    std::vector<Letter> letters;
    bool inLetter = false;
    for (std::size_t x = edge; x + edge < ink[0].size(); ++x) {
        std::size_t lowest = 0;
        bool any = false;
        for (std::size_t y = edge; y + edge < ink.size(); ++y)
            if (ink[y][x]) {
                any = true;
                lowest = y;
            }
        if (any && !inLetter) letters.push_back({});
        if (any) letters.back().lowest = std::max(letters.back().lowest, lowest);
        inLetter = any;
    }
    if (letters.size() < 2) {
        std::printf("%zu letters on the button\n", letters.size());
        return 1;
    }
    std::printf("last letter below the line: %s\n", letters.back().lowest > letters.front().lowest + 1 ? "yes" : "no");
    return 0;
}

}  // namespace

int foreground()
{
    HWND window = GetForegroundWindow();
    wchar_t windowClass[64] = L"", caption[256] = L"";
    GetClassNameW(window, windowClass, 64);
    GetWindowTextW(window, caption, 256);
    std::printf("%s %s\n", utf8(windowClass).c_str(), utf8(caption).c_str());
    return 0;
}

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const bool withArgument = command == "press" || command == "set";
    const bool alone = command == "read" || command == "objects" || command == "layout" || command == "ogonek" ||
        command == "close";
    if (command == "foreground") return foreground();
    if (!(alone || (withArgument && argc > 2))) {
        std::puts(
            "usage: accessibility_probe read | objects | press TEXT | set VALUE | layout | ogonek | close | foreground");
        return 2;
    }
    CoInitialize(nullptr);
    HWND form = FindWindowW(nullptr, L"Dezovo");
    if (form == nullptr) {
        std::puts("no window Dezovo");
        return 1;
    }
    if (command == "close") {
        PostMessageW(form, WM_CLOSE, 0, 0);
        return 0;
    }
    if (command == "layout") return layout(form);
    const std::vector<Control> all = controls(form);
    int status = 0;
    if (command == "read")
        for (const Control& control : all)
            std::puts(describe(control).c_str());
    else if (command == "objects")
        for (const Control& control : all)
            std::puts(objectsOf(control).c_str());
    else if (command == "ogonek")
        status = ogonek(all);
    else if (command == "press")
        status = press(all, argv[2]);
    else
        status = set(all, argv[2]);
    for (const Control& control : all)
        control.accessible->Release();
    CoUninitialize();
    return status;
}
