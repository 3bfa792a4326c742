// Keyboard cues on Windows, as the dialog manager gives them: the window starts with focus
// rectangles shown or hidden as the user set Windows to show them (always, or after the keyboard),
// and shows them once the keyboard moves the focus. Read at the level of the messages, since Wine
// keeps no such state.

#include "Unit1.h"

#include "OwnWindow.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

namespace {

using namespace win32_window;

// What each WM_CHANGEUISTATE sent to a top-level window of this thread asked for.
std::vector<WPARAM> changesAsked;

// Whether focus rectangles show once the changes asked for are made, from the state given, where
// the last input came by the keyboard or by the mouse: the window procedure's default answer to
// UIS_INITIALIZE shows them after the keyboard and hides them after the mouse.
bool focusShownAfterChanges(bool shownBefore, bool lastInputByKeyboard)
{
    bool shown = shownBefore;
    for (const WPARAM change : changesAsked) {
        if ((HIWORD(change) & UISF_HIDEFOCUS) == 0) continue;
        if (LOWORD(change) == UIS_CLEAR) shown = true;
        if (LOWORD(change) == UIS_SET) shown = false;
        if (LOWORD(change) == UIS_INITIALIZE) shown = lastInputByKeyboard;
    }
    return shown;
}

LRESULT CALLBACK watchSent(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_CHANGEUISTATE && GetParent(sent.hwnd) == nullptr)
        changesAsked.push_back(sent.wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class KeyboardCues : public testing::Test {
protected:
    void SetUp() override
    {
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, &watchSent, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook_, nullptr);
        changesAsked.clear();
    }
    void TearDown() override
    {
        UnhookWindowsHookEx(hook_);
        gui::Application->Shutdown();
    }

    static void open()
    {
        gui::Application->CreateForm(Form1);
        gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
    }
    // Handles what was posted, then ends the loop: the quit message comes after all of it.
    static void runThroughPosted()
    {
        gui::Application->Platform().quit();
        gui::Application->Platform().run();
    }

private:
    HHOOK hook_ = nullptr;
};

TEST_F(KeyboardCues, AtFirstAsWindowsIsSetToShowThem)
{
    BOOL saved = FALSE;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &saved, 0));
    for (const BOOL always : {TRUE, FALSE}) {
        // For this process only: not written to the user's settings.
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(INT_PTR{always}), 0));
        BOOL now = !always;
        SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &now, 0);
        ASSERT_EQ(now, always);
        changesAsked.clear();
        open();
        // Whatever the window's state was before, it is the user's setting now: always shown, or
        // shown as the last input leaves it, so that a program started from the keyboard shows
        // where its focus is.
        for (const bool before : {false, true})
            for (const bool byKeyboard : {false, true})
                EXPECT_EQ(focusShownAfterChanges(before, byKeyboard), always || byKeyboard)
                    << "cues always: " << always << ", the last input by the keyboard: " << byKeyboard;
        gui::Application->Shutdown();
    }
    SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(INT_PTR{saved}), 0);
}

TEST_F(KeyboardCues, TheFocusShowsOnceTheKeyboardMovesIt)
{
    open();
    const HWND numberField = win32_window::numberField(), result = win32_window::resultField();
    const HWND button = win32_window::button();
    ASSERT_TRUE(numberField != nullptr && result != nullptr && button != nullptr);
    const struct {
        bool shift;
        HWND next;  // from the number field
    } cases[] = {{false, button}, {true, result}};
    for (const auto& key : cases) {
        SetFocus(numberField);
        ASSERT_EQ(GetFocus(), numberField);
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = key.shift ? 0x80 : 0;
        SetKeyboardState(keys);
        changesAsked.clear();
        PostMessageW(numberField, WM_KEYDOWN, VK_TAB, 0);
        runThroughPosted();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        EXPECT_EQ(GetFocus(), key.next) << "shift: " << key.shift;
        // Shown by what the Tab asked for, even where the mouse came last before it.
        EXPECT_TRUE(focusShownAfterChanges(false, false)) << "shift: " << key.shift;
    }
}

}  // namespace
