// The real window on the system's own controls, found as an assistive tool finds them: the number
// field is set and the button pressed through the controls' messages, and what the window then
// shows, and tells assistive tools, is read back from the system.

#include "Factorial.h"
#include "Unit1.h"

#include "OwnWindow.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace win32_window;

void takeMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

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

}  // namespace
