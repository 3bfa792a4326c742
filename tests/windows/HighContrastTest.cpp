// The Windows window as high contrast comes and goes, told by the system's messages: the labels'
// green is the program's own, and in high contrast the system's text colour shows instead. Wine
// keeps no high contrast setting, so the window system's answer is the test's; the rest is real.

#include "Unit1.h"

#include "OwnWindow.h"
#include "RelayPlatform.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace win32_window;

class SwitchedContrast : public RelayPlatform {
public:
    using RelayPlatform::RelayPlatform;
    bool highContrast() const override { return on; }
    bool on = false;
};

// The colour that the form gives a label to draw its text in.
COLORREF labelTextColour(HWND label)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
}

TEST(HighContrast, TheLabelsGreenYieldsToTheSystemsTextColourWhileItIsOn)
{
    auto relay = std::make_unique<SwitchedContrast>(gui::platform::createPlatform(gui::Application->Host()));
    SwitchedContrast& platform = *relay;
    gui::Application->UsePlatform(std::move(relay));
    gui::Application->CreateForm(Form1);
    gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
    const HWND label = child(L"Static", L"n");
    ASSERT_NE(label, nullptr);
    const COLORREF green = RGB(0, 128, 0);
    ASSERT_EQ(labelTextColour(label), green);
    // Windows tells of high contrast by both messages, in either order.
    const struct {
        bool on;
        UINT message;
        WPARAM parameter;
    } changes[] = {
        {true, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
        {false, WM_SYSCOLORCHANGE, 0},
        {true, WM_SYSCOLORCHANGE, 0},
        {false, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
    };
    for (const auto& change : changes) {
        platform.on = change.on;
        SendMessageW(ourWindow(), change.message, change.parameter, 0);
        EXPECT_EQ(labelTextColour(label), change.on ? GetSysColor(COLOR_WINDOWTEXT) : green)
            << "high contrast " << change.on << ", told by message " << change.message;
    }
    gui::Application->Shutdown();
}

}  // namespace
