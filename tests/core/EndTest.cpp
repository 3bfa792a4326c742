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
    explicit PlatformThatNeverEnds(bool makesWindows) : makesWindows_(makesWindows) {}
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

private:
    bool makesWindows_;
};

TEST(End, TheProcessEndsWithItsStatusWhereTheWindowSystemsTeardownNeverReturns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* how;
        bool makesWindows;
        int status;
    } cases[] = {
        // The main form closed, and the loop with it: the program's work is done.
        {"the loop ends", true, EXIT_SUCCESS},
        {"the main form cannot be built", false, EXIT_FAILURE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EXIT(
            {
                gui::Application->UsePlatform(std::make_unique<PlatformThatNeverEnds>(c.makesWindows));
                gui::Application->CreateForm(Form1);
                gui::Application->Run();
                std::_Exit(2);
            },
            testing::ExitedWithCode(c.status), "");
    }
}

}  // namespace
