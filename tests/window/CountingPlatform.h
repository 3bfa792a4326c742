#pragma once

// The real window system, with its beeps counted: the one thing a test cannot see on the screen.

#include "core/Forms.h"
#include "platform/Platform.h"

#include <QtTest>

#include <memory>

class CountingPlatform : public vcl::platform::Platform {
public:
    explicit CountingPlatform(std::unique_ptr<vcl::platform::Platform> real) : real_(std::move(real)) {}

    int beeps() const { return beeps_; }

    void beep() override
    {
        ++beeps_;
        real_->beep();
    }

    std::unique_ptr<vcl::platform::NativeForm> createForm(vcl::platform::ControlEvents& events) override
    {
        return real_->createForm(events);
    }
    std::unique_ptr<vcl::platform::NativeControl> createControl(vcl::platform::ControlKind kind,
                                                                vcl::platform::NativeForm& parent,
                                                                vcl::platform::ControlEvents& events) override
    {
        return real_->createControl(kind, parent, events);
    }
    int screenPixelsPerInch() const override { return real_->screenPixelsPerInch(); }
    int lineHeight(const vcl::platform::FontSpec& font) const override { return real_->lineHeight(font); }
    vcl::platform::Size textExtent(const vcl::platform::FontSpec& font, std::string_view text) const override
    {
        return real_->textExtent(font, text);
    }
    char32_t decimalSeparator() const override { return real_->decimalSeparator(); }
    std::string executablePath() const override { return real_->executablePath(); }
    vcl::platform::ShowMode startupShowMode() const override { return real_->startupShowMode(); }
    void setIcon(std::string_view xpm) override { real_->setIcon(xpm); }
    void setDesktopEntry(std::string_view id, std::string_view windowClass) override
    {
        real_->setDesktopEntry(id, windowClass);
    }
    void releaseMouseCapture() override { real_->releaseMouseCapture(); }
    void showError(std::string_view title, std::string_view text) override { real_->showError(title, text); }
    void run() override { real_->run(); }
    void quit() override { real_->quit(); }

private:
    std::unique_ptr<vcl::platform::Platform> real_;
    int beeps_ = 0;
};

// Runs a Qt Test class, made with the counting platform, on it as the application's platform.
template <class Test>
int runOnCountingPlatform(int argc, char** argv)
{
    auto platform = std::make_unique<CountingPlatform>(vcl::platform::createPlatform());
    Test test(*platform);
    vcl::Application->UsePlatform(std::move(platform));
    const int failures = QTest::qExec(&test, argc, argv);
    vcl::Application->Shutdown();
    return failures;
}
