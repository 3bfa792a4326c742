// The process ends, with the status it was ending with, even where the window system never returns
// from its teardown (as Qt's Wayland client may not).

#include "FakePlatform.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>

namespace {

class PlatformThatNeverEnds : public fake::FakePlatform {
public:
    ~PlatformThatNeverEnds() override
    {
        std::mutex mutex;
        std::condition_variable never;
        std::unique_lock lock(mutex);
        never.wait(lock, [] { return false; });
    }
};

TEST(End, TheProcessEndsWithItsStatusWhereTheWindowSystemsTeardownNeverReturns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* how;
        std::function<void()> end;
        int status;
    } cases[] = {
        // The main form closed: the program's work is done.
        {"the loop ends", [] { gui::Application->Run(); }, EXIT_SUCCESS},
        // exit() from elsewhere, with a code that the library is not told.
        {"exit() with the window system up", [] { std::exit(EXIT_SUCCESS); }, EXIT_FAILURE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EXIT(
            {
                gui::Application->UsePlatform(std::make_unique<PlatformThatNeverEnds>());
                gui::Application->CreateForm(Form1);
                c.end();
                std::_Exit(2);
            },
            testing::ExitedWithCode(c.status), "");
    }
}

}  // namespace
