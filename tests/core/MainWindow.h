#pragma once

// The program's window, Form1, built from its description and shown on the fake window system,
// and freed after each test.

#include "FakePlatform.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

class MainWindowTest : public ::testing::Test {
protected:
    // Builds and shows Form1 on a fake set up by configure; the log then starts after the build.
    // A window that an earlier open of the same test left is freed first: it would outlive the fake
    // it was shown on, whose records its controls still write to as the application's form.
    fake::FakePlatform& open(const std::function<void(fake::FakePlatform&)>& configure = {})
    {
        TearDown();
        auto platform = std::make_unique<fake::FakePlatform>();
        if (configure) configure(*platform);
        platform_ = platform.get();
        gui::Application->UsePlatform(std::move(platform));
        gui::Application->CreateForm(Form1);
        platform_->nameControls(*Form1);
        built_ = platform_->log.size();
        Form1->Show(gui::platform::WindowState::Normal);
        return *platform_;
    }

    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }

    fake::Native& native(const gui::TControl* control) const { return platform_->of(control); }
    fake::Native& spin() const { return native(Form1->SpinEdit1); }
    fake::Native& button() const { return native(Form1->Button1); }
    fake::Native& edit() const { return native(Form1->Edit1); }
    fake::Native& form() const { return native(Form1); }
    std::vector<std::string> logSinceBuilt() const { return platform_->logSince(built_); }
    std::size_t logSize() const { return platform_->log.size(); }
    long count(const std::vector<std::string>& log, const std::string& entry) const
    {
        return std::count(log.begin(), log.end(), entry);
    }

    fake::FakePlatform* platform_ = nullptr;

private:
    std::size_t built_ = 0;
};
