#pragma once

// The program's own window on the system's controls, found as an assistive tool finds it.

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The window's controls of a system class, from left to right.
inline std::vector<HWND> controlsOfClass(const wchar_t* className)
{
    struct Search {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumChildWindows(
        ourWindow(),
        [](HWND child, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            if (lstrcmpiW(name, search.className) == 0) search.found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    const auto left = [](HWND hwnd) {
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        return rect.left;
    };
    std::sort(search.found.begin(), search.found.end(), [&](HWND a, HWND b) { return left(a) < left(b); });
    return search.found;
}

inline std::wstring textOf(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace win32_window
