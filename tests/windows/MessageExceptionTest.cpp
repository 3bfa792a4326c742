// The Windows window, driven by its messages: an exception that escapes the handling of a message,
// in the library or in a handler, is shown in the error box and the message loop goes on; none
// unwinds through the system's code that called the window procedure.

#include "Unit1.h"

#include "OwnWindow.h"
#include "RelayPlatform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <new>
#include <string>
#include <vector>

namespace {

using namespace win32_window;

// The real window system, out of memory where it is asked to beep; error boxes are written down
// instead of shown, so that the loop runs on unattended.
class ExhaustedPlatform : public RelayPlatform {
public:
    using RelayPlatform::RelayPlatform;

    std::vector<std::string> shown;

    void beep() override { throw std::bad_alloc(); }
    void showError(const gui::platform::NativeForm*, std::string_view, std::string_view text) override
    {
        shown.emplace_back(text);
    }
};

class MessageExceptionTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto platform = std::make_unique<ExhaustedPlatform>(gui::platform::createPlatform(gui::Application->Host()));
        platform_ = platform.get();
        gui::Application->UsePlatform(std::move(platform));
        gui::Application->CreateForm(Form1);
        gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
        numberField_ = numberField();
        ASSERT_NE(numberField_, nullptr);
    }
    void TearDown() override { gui::Application->Shutdown(); }

    // Handles what was posted, then ends the loop: the quit message comes after all of it.
    void runThroughPosted()
    {
        platform_->quit();
        platform_->run();
    }

    ExhaustedPlatform* platform_ = nullptr;
    HWND numberField_ = nullptr;
};

TEST_F(MessageExceptionTest, InTheLibrarysHandlingOfATypedCharacter)
{
    // A letter in the number field is refused with a beep, which runs out of memory; the digit
    // after it still goes in.
    SetWindowTextW(numberField_, L"");
    PostMessageW(numberField_, WM_CHAR, 'a', 0);
    PostMessageW(numberField_, WM_CHAR, '7', 0);
    runThroughPosted();
    EXPECT_EQ(platform_->shown, std::vector<std::string>{"std::bad_alloc."});
    EXPECT_EQ(textOf(numberField_), L"7");
}

TEST_F(MessageExceptionTest, InAClickHandler)
{
    Form1->Button1->SetOnClick([](gui::TObject*) { throw std::bad_alloc(); });
    ASSERT_NE(button(), nullptr);
    PostMessageW(button(), BM_CLICK, 0, 0);
    PostMessageW(numberField_, WM_CHAR, '3', 0);
    runThroughPosted();
    EXPECT_EQ(platform_->shown, std::vector<std::string>{"std::bad_alloc."});
    EXPECT_NE(textOf(numberField_).find(L'3'), std::wstring::npos);
}

}  // namespace
