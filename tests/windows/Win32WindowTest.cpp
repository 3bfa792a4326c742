// The real window on the system's own controls, found as an assistive tool finds them: the number
// field is set and the button pressed through the controls' messages, and what the window then
// shows, and tells assistive tools, is read back from the system.

#include "Factorial.h"
#include "Unit1.h"

#include "OwnWindow.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace win32_window;

// The events of a changed value that the system hands assistive tools, each as the window and
// object it came from.
struct ValueChange {
    HWND hwnd;
    LONG object;
    friend bool operator==(const ValueChange&, const ValueChange&) = default;
};
std::vector<ValueChange> valueChanges;

void CALLBACK heard(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG, DWORD, DWORD)
{
    valueChanges.push_back({hwnd, object});
}

class Win32WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        gui::Application->CreateForm(Form1);
        gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
        takeMessages();
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        takeMessages();
    }

    void press(int n)
    {
        ASSERT_NE(numberField(), nullptr);
        ASSERT_NE(button(), nullptr);
        SetWindowTextW(numberField(), std::to_wstring(n).c_str());
        SendMessageW(button(), BM_CLICK, 0, 0);
        takeMessages();
    }
};

TEST_F(Win32WindowTest, AResultShowsFromItsBeginningWithTheCaretBeforeIt)
{
    // Before: a long text, scrolled to its end where the caret is.
    const std::wstring before = L"abcdefghijklmnopqrstuvwxyz0123456789";
    SetWindowTextW(resultField(), before.c_str());
    SendMessageW(resultField(), EM_SETSEL, before.size(), before.size());
    SendMessageW(resultField(), EM_SCROLLCARET, 0, 0);
    ASSERT_GT(SendMessageW(resultField(), EM_GETFIRSTVISIBLELINE, 0, 0), 0);

    for (int n : {16, 13, 16}) {
        press(n);
        EXPECT_EQ(textOf(resultField()), std::to_wstring(Factorial(n)));
        DWORD start = 1, end = 1;
        SendMessageW(resultField(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << n;
        EXPECT_EQ(end, 0u) << n;
        // A single-line edit answers with its first visible character.
        EXPECT_EQ(SendMessageW(resultField(), EM_GETFIRSTVISIBLELINE, 0, 0), 0) << n;
    }
}

TEST_F(Win32WindowTest, ANewResultIsToldAsAChangedValueOfTheResultField)
{
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, heard,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const auto toldOfTheResult = [] {
        int told = 0;
        for (const ValueChange& change : valueChanges) told += change == ValueChange{resultField(), OBJID_CLIENT};
        return told;
    };
    for (int n : {16, 16, 5}) {
        valueChanges.clear();
        press(n);
        EXPECT_EQ(textOf(resultField()), std::to_wstring(Factorial(n)));
        EXPECT_GE(toldOfTheResult(), 1) << n;
    }
    UnhookWinEvent(hook);
}

// A hook in the program's thread (as input methods and assistive tools install) that puts another
// text into the number field once, right after the field took a text from the library.
HWND fieldToHook = nullptr;

LRESULT CALLBACK putInAnotherText(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_SETTEXT && sent.hwnd == fieldToHook) {
        fieldToHook = nullptr;
        SetWindowTextW(sent.hwnd, L"99");
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The library knows its own text by what it is, not by when it comes: the hook's text, arriving
// while the library is still setting its own, is judged, and the field without the focus holds 16.
TEST_F(Win32WindowTest, TextThatArrivesWhileTheLibrarySetsItsOwnIsJudged)
{
    SetFocus(button());
    takeMessages();
    ASSERT_EQ(Form1->ActiveControl(), Form1->Button1);
    fieldToHook = numberField();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, &putInAnotherText, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    Form1->SpinEdit1->SetValue(7);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(fieldToHook, nullptr) << "the hook did not run";
    EXPECT_EQ(textOf(numberField()), L"16");
    SendMessageW(button(), BM_CLICK, 0, 0);
    takeMessages();
    EXPECT_EQ(textOf(resultField()), std::to_wstring(Factorial(16)));
}

// Ctrl+Backspace comes as the character DEL, which the system's plain edit would put into the text
// as a character of its own: the number field takes none of it.
TEST_F(Win32WindowTest, CtrlBackspacePutsNoCharacterIntoTheNumberField)
{
    SetWindowTextW(numberField(), L"12 34");
    SetFocus(numberField());
    SendMessageW(numberField(), EM_SETSEL, 5, 5);
    SendMessageW(numberField(), WM_CHAR, 0x7F, 1);
    takeMessages();
    const std::wstring text = textOf(numberField());
    EXPECT_EQ(text.find(L'\x7F'), std::wstring::npos) << "the field holds " << testing::PrintToString(text);
}

// Windows keeps a window within the size that it answers to WM_GETMINMAXINFO, by default about
// the screen's: on a screen smaller than the window, the frame would shrink to it.
TEST_F(Win32WindowTest, TheFrameKeepsItsSizeWhereTheScreenIsSmaller)
{
    RECT frame{};
    GetWindowRect(ourWindow(), &frame);
    MINMAXINFO limits{};
    limits.ptMaxTrackSize = {200, 150};  // what a screen of 200 x 150 pixels gives
    SendMessageW(ourWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_GE(limits.ptMaxTrackSize.x, frame.right - frame.left);
    EXPECT_GE(limits.ptMaxTrackSize.y, frame.bottom - frame.top);
    EXPECT_GT(frame.right - frame.left, 200);  // the window is larger than that screen
}

// The menu that a field opens on a right-click, read as it opens: which of the items that act on
// the selection it offers, and whether the field then has one.
struct MenuOffered {
    bool opened = false;
    bool cut = false, copy = false, remove = false;
    bool selection = false;
};
MenuOffered offered;
HWND clickedField = nullptr;

// Runs inside the menu's own loop: reads the open menu and the field, and closes the menu.
void CALLBACK readTheMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND menuWindow = FindWindowW(L"#32768", nullptr);
    if (menuWindow == nullptr) return;
    KillTimer(nullptr, timer);
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    const auto enabled = [menu](UINT item) { return (GetMenuState(menu, item, MF_BYCOMMAND) & MF_GRAYED) == 0; };
    offered = {menu != nullptr, enabled(WM_CUT), enabled(WM_COPY), enabled(WM_CLEAR)};
    DWORD start = 0, end = 0;
    SendMessageW(clickedField, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    offered.selection = start != end;
    EndMenu();
}

// The edit's own menu takes the focus into the field as it opens: that focus came by a press of
// the mouse, as a left click's does, and the menu offers what the field then holds selected.
TEST_F(Win32WindowTest, ARightClickIntoAnotherFieldOpensAMenuOfItsSelection)
{
    SetWindowTextW(resultField(), L"abc");
    SendMessageW(resultField(), EM_SETSEL, 3, 3);
    for (HWND field : {resultField(), numberField()}) {
        SetFocus(button());
        takeMessages();
        clickedField = field;
        offered = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, &readTheMenu);
        RECT client;
        GetClientRect(field, &client);
        const LPARAM inside = MAKELPARAM(client.right / 2, client.bottom / 2);
        SendMessageW(field, WM_RBUTTONDOWN, MK_RBUTTON, inside);
        SendMessageW(field, WM_RBUTTONUP, 0, inside);  // which opens the menu
        takeMessages();
        KillTimer(nullptr, timer);
        ASSERT_TRUE(offered.opened) << textOf(field);
        EXPECT_EQ(GetFocus(), field);
        EXPECT_EQ(offered.cut, offered.selection) << textOf(field);
        EXPECT_EQ(offered.copy, offered.selection) << textOf(field);
        EXPECT_EQ(offered.remove, offered.selection) << textOf(field);
    }
}

// Another program's subclass of a control, made after the library's: the windows whose last
// message it heard, and the procedure it replaced, where it replaced one.
std::vector<HWND> heardGoing;
WNDPROC replaced = nullptr;

LRESULT CALLBACK laterSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NCDESTROY) heardGoing.push_back(hwnd);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK laterReplacement(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) heardGoing.push_back(hwnd);
    return CallWindowProcW(replaced, hwnd, message, wParam, lParam);
}

// Each way by which a button is pressed: the mouse, the space bar, Enter, BM_CLICK, its
// notification to the form, assistive technology's default action (carried out as the library's
// own message, which is also posted as it is).
void pressEveryWay(HWND pressed)
{
    const LPARAM inside = MAKELPARAM(4, 4);
    SendMessageW(pressed, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    SendMessageW(pressed, WM_LBUTTONUP, 0, inside);
    for (const WPARAM key : {VK_SPACE, VK_RETURN}) {
        SendMessageW(pressed, WM_KEYDOWN, key, 0);
        SendMessageW(pressed, WM_KEYUP, key, 0);
    }
    SendMessageW(pressed, BM_CLICK, 0, 0);
    SendMessageW(GetParent(pressed), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(pressed), BN_CLICKED),
                 reinterpret_cast<LPARAM>(pressed));
    IAccessible* accessible = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(pressed, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&accessible)))) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        accessible->accDoDefaultAction(self);
        accessible->Release();
    }
    PostMessageW(pressed, WM_APP, 0, 0);
    takeMessages();
}

// A button that another program disabled, or in a window that a modal box disabled, presses by no
// path; a press on its way as it was disabled included. Enabled again, it presses.
TEST_F(Win32WindowTest, ADisabledButtonPressesByNoPath)
{
    const HWND pressed = button();
    ASSERT_NE(pressed, nullptr);
    SetWindowTextW(numberField(), L"6");
    for (const HWND disabled : {pressed, ourWindow()}) {
        SCOPED_TRACE(disabled == pressed ? "the button disabled" : "its window disabled");
        PostMessageW(pressed, WM_APP, 0, 0);
        EnableWindow(disabled, FALSE);
        pressEveryWay(pressed);
        EXPECT_EQ(textOf(resultField()), L"");
        EnableWindow(disabled, TRUE);
    }
    SendMessageW(pressed, BM_CLICK, 0, 0);
    takeMessages();
    EXPECT_EQ(textOf(resultField()), L"720");
}

// The library leaves its place in a control's chain of subclasses as the control goes, and
// whoever subclassed the control after it, either way, still hears its last message.
TEST_F(Win32WindowTest, ASubclassMadeAfterTheLibrarysStaysAsTheControlGoes)
{
    for (const bool throughTheChain : {true, false}) {
        if (Form1 == nullptr) SetUp();  // the window again, for the second way
        const HWND field = numberField(), pressed = button();
        ASSERT_TRUE(field != nullptr && pressed != nullptr);
        if (throughTheChain) {
            ASSERT_TRUE(SetWindowSubclass(field, &laterSubclass, 1, 0));
            ASSERT_TRUE(SetWindowSubclass(pressed, &laterSubclass, 1, 0));
        } else {
            replaced = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&laterReplacement)));
            ASSERT_NE(replaced, nullptr);
        }
        heardGoing.clear();
        delete Form1;
        Form1 = nullptr;
        takeMessages();
        std::vector<HWND> expected{field};
        if (throughTheChain) expected.push_back(pressed);
        for (HWND window : expected)
            EXPECT_TRUE(std::find(heardGoing.begin(), heardGoing.end(), window) != heardGoing.end())
                << "through the chain: " << throughTheChain << (window == field ? ", the number field" : ", the button");
    }
}

// What the form and its controls are sent as they are made that sets again what a window could be
// made with: a text, icons, a font that redraws, a place, a size or a place in z-order; each as its
// window's class and the message.
std::vector<std::string> setAgain;

LRESULT CALLBACK watchSent(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    char windowClass[64] = {};
    GetClassNameA(sent.hwnd, windowClass, sizeof windowClass);
    const std::string kind = windowClass;
    // The number field's editor and arrows are placed by the system, as the arrows' buddy, and
    // again where its arrows keep a width of their own; the arrows are named after the label.
    const bool numberField = kind == "Edit" || kind == "msctls_updown32";
    switch (sent.message) {
    case WM_SETTEXT:
        if (kind != "msctls_updown32") setAgain.push_back(kind + " WM_SETTEXT");
        break;
    case WM_SETICON: setAgain.push_back(kind + " WM_SETICON"); break;
    case WM_SETFONT:
        if (sent.lParam != 0) setAgain.push_back(kind + " WM_SETFONT, redrawn");
        break;
    case WM_WINDOWPOSCHANGING:
        if (const auto& position = *reinterpret_cast<const WINDOWPOS*>(sent.lParam);
            (position.flags & SWP_NOZORDER) == 0 || (!numberField && (position.flags & (SWP_NOMOVE | SWP_NOSIZE)) !=
                                                                          (SWP_NOMOVE | SWP_NOSIZE)))
            setAgain.push_back(kind + " WM_WINDOWPOSCHANGING");
        break;
    default: break;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each window is made by one CreateWindowEx as it is to show, the form at its frame and each
// control with its text, place and font, in the z-order that names the controls after their
// labels, and the icons are the window class's: nothing of it is set again as the form is built.
TEST(Win32WindowMade, EachWindowIsMadeAsItShowsAndNothingOfItIsSetAgain)
{
    setAgain.clear();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &watchSent, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    gui::Application->CreateForm(Form1);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(setAgain, std::vector<std::string>{});
    // It shows as it was made.
    RECT frame{};
    GetWindowRect(ourWindow(), &frame);
    const gui::platform::Rect placed = Form1->PlacedFrame();
    EXPECT_EQ(frame.left, placed.left);
    EXPECT_EQ(frame.top, placed.top);
    EXPECT_EQ(frame.right - frame.left, placed.width);
    EXPECT_EQ(frame.bottom - frame.top, placed.height);
    EXPECT_EQ(GetWindow(child(L"Static", L"n"), GW_HWNDNEXT), numberField());
    EXPECT_EQ(textOf(button()), L"Licz silnię");
    delete Form1;
    Form1 = nullptr;
    takeMessages();
}

}  // namespace
