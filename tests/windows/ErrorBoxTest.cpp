// The error box on Windows: it belongs to the main window, whichever window is active as it opens.

#include "TheWindow.h"

namespace {

using namespace the_window;

HWND boxOwner = nullptr;

// Runs inside the box's own loop: finds the box among this thread's windows, notes its owner, and
// closes it.
void CALLBACK closeTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            wchar_t windowClass[16] = L"";
            GetClassNameW(window, windowClass, 16);
            if (lstrcmpW(windowClass, L"#32770") != 0) return TRUE;
            boxOwner = GetWindow(window, GW_OWNER);
            PostMessageW(window, WM_COMMAND, IDOK, 0);
            return FALSE;
        },
        0);
    if (boxOwner != nullptr) KillTimer(nullptr, timer);
}

TEST_F(TheWindow, TheErrorBoxBelongsToTheMainWindowWhicheverIsActive)
{
    // Another window of the program's thread, active.
    HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    handleMessagesFor(200);
    ASSERT_EQ(GetActiveWindow(), other);

    SetTimer(nullptr, 0, 100, &closeTheBox);
    gui::Application->ShowException("Something went wrong");
    EXPECT_EQ(boxOwner, form());
    DestroyWindow(other);
}

}  // namespace
