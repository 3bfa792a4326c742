#pragma once

// The real window system, with its beeps counted: the one thing a test cannot see on the screen.

#include "../support/RelayPlatform.h"
#include "core/Application.h"

#include <QtTest>

#include <memory>

class CountingPlatform : public RelayPlatform {
public:
    using RelayPlatform::RelayPlatform;

    int beeps() const { return beeps_; }

    void beep() override
    {
        ++beeps_;
        RelayPlatform::beep();
    }

private:
    int beeps_ = 0;
};

// Runs a Qt Test class, made with the counting platform, on it as the application's platform.
template <class Test>
int runOnCountingPlatform(int argc, char** argv)
{
    auto platform = std::make_unique<CountingPlatform>(gui::platform::createPlatform(gui::Application->Host()));
    Test test(*platform);
    gui::Application->UsePlatform(std::move(platform));
    const int failures = QTest::qExec(&test, argc, argv);
    gui::Application->End(failures);
    return failures;
}
