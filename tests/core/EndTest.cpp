// Where the library ends the process itself, it ends with the status it was ending with, even where
// the window system never returns from its teardown (as Qt's Wayland client may not).

#include "FakePlatform.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace {

class PlatformThatNeverEnds : public fake::FakePlatform {
public:
    PlatformThatNeverEnds(bool makesWindows, bool screensGo) : makesWindows_(makesWindows), screensGo_(screensGo) {}
    ~PlatformThatNeverEnds() override
    {
        std::mutex mutex;
        std::condition_variable never;
        std::unique_lock lock(mutex);
        never.wait(lock, [] { return false; });
    }

    std::unique_ptr<gui::platform::NativeForm> createForm(gui::platform::FormEvents& events, std::string_view windowClass,
                                                          const gui::platform::InitialState& state) override
    {
        if (!makesWindows_) throw std::runtime_error("Brak okna");
        return FakePlatform::createForm(events, windowClass, state);
    }

    // Its loop, where every screen that can draw the window goes while it shows, ends.
    void run() override
    {
        if (screensGo_) gui::Application->Host().cannotGoOn("no screen can draw the window");
    }

private:
    bool makesWindows_;
    bool screensGo_;
};

TEST(End, TheProcessEndsWithItsStatusWhereTheWindowSystemsTeardownNeverReturns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* how;
        bool makesWindows;
        bool screensGo;
        int status;
        const char* stderrLine;
    } cases[] = {
        // The main form closed, and the loop with it: the program's work is done.
        {"the loop ends", true, false, EXIT_SUCCESS, ""},
        {"the main form cannot be built", false, false, EXIT_FAILURE, "Brak okna"},
        {"no screen can draw the window any more", true, true, EXIT_FAILURE, ": no screen can draw the window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EXIT(
            {
                gui::Application->UsePlatform(std::make_unique<PlatformThatNeverEnds>(c.makesWindows, c.screensGo));
                gui::Application->CreateForm(Form1);
                gui::Application->Run();
                std::_Exit(2);
            },
            testing::ExitedWithCode(c.status), c.stderrLine);
    }
}

}  // namespace
