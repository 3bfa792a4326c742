#pragma once

// The program's own window on the system's controls, found as an assistive tool finds it.

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace win32_window {

// The window "Dezovo" of this thread (the tests run in several processes at once).
inline HWND ourWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            wchar_t title[16] = {};
            GetWindowTextW(window, title, 16);
            if (lstrcmpW(title, L"Dezovo") != 0) return TRUE;
            *reinterpret_cast<HWND*>(context) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// A control of the window, by its system class and, where given, the text it shows.
inline HWND child(const wchar_t* windowClass, const wchar_t* text = nullptr)
{
    return FindWindowExW(ourWindow(), nullptr, windowClass, text);
}

inline HWND button()
{
    return child(L"Button", L"Licz silnię");
}

// The editor that the arrows stand beside.
inline HWND numberField()
{
    return GetWindow(child(UPDOWN_CLASSW), GW_HWNDPREV);
}

// The field that its label "n!" names: the next window after it.
inline HWND resultField()
{
    return GetWindow(child(L"Static", L"n!"), GW_HWNDNEXT);
}

// Handles what the window was sent and posted, as the program's loop would.
inline void takeMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

inline std::wstring textOf(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace win32_window
