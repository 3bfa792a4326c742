#pragma once

// The real window on Windows, built in the test's own process as the program builds it, and its
// native controls, found by their window class and text as the system shows them (OwnWindow.h).

#include "OwnWindow.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

namespace the_window {

inline HWND form()
{
    return win32_window::ourWindow();
}

using win32_window::button;
using win32_window::numberField;
using win32_window::resultField;

inline HWND firstLabel()
{
    return win32_window::child(L"Static", L"n");
}

// Handles the window's messages for a while, as the program's loop would.
inline void handleMessagesFor(DWORD milliseconds)
{
    const std::uint64_t until = GetTickCount64() + milliseconds;
    while (GetTickCount64() < until) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

// Each test opens the window as the program does, once.
class TheWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        gui::Application->CreateForm(Form1);
        gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
        handleMessagesFor(300);
    }
};

}  // namespace the_window
