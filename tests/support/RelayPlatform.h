#pragma once

// The real window system, every request relayed to it: a test overrides what it watches or
// changes, and the rest stays real.

#include "platform/Platform.h"

#include <memory>

class RelayPlatform : public gui::platform::Platform {
public:
    explicit RelayPlatform(std::unique_ptr<gui::platform::Platform> real) : real_(std::move(real)) {}

    void beep() override { real_->beep(); }
    std::unique_ptr<gui::platform::NativeForm> createForm(gui::platform::FormEvents& events, std::string_view windowClass,
                                                          const gui::platform::InitialState& state) override
    {
        return real_->createForm(events, windowClass, state);
    }
    std::optional<gui::platform::Size> newFormFrameSize(int pixelsPerInch) const override
    {
        return real_->newFormFrameSize(pixelsPerInch);
    }
    gui::platform::Size newFormDesignedFrameSize(int pixelsPerInch) const override
    {
        return real_->newFormDesignedFrameSize(pixelsPerInch);
    }
    std::unique_ptr<gui::platform::NativeLabel> createLabel(gui::platform::NativeForm& parent,
                                                            const gui::platform::InitialState& state) override
    {
        return real_->createLabel(parent, state);
    }
    std::unique_ptr<gui::platform::NativeControl> createButton(gui::platform::NativeForm& parent,
                                                               gui::platform::ButtonEvents& events,
                                                               const gui::platform::InitialState& state) override
    {
        return real_->createButton(parent, events, state);
    }
    std::unique_ptr<gui::platform::NativeEdit> createEdit(gui::platform::NativeForm& parent,
                                                          gui::platform::EditEvents& events,
                                                          const gui::platform::InitialState& state) override
    {
        return real_->createEdit(parent, events, state);
    }
    std::unique_ptr<gui::platform::NativeNumberField> createNumberField(gui::platform::NativeForm& parent,
                                                                        gui::platform::NumberFieldEvents& events,
                                                                        const gui::platform::InitialState& state,
                                                                        int arrowsWidth) override
    {
        return real_->createNumberField(parent, events, state, arrowsWidth);
    }
    int pixelsPerInchAt(int left, int top) const override { return real_->pixelsPerInchAt(left, top); }
    gui::platform::Rect workAreaAt(int left, int top) const override { return real_->workAreaAt(left, top); }
    gui::platform::Point workspaceOffsetAt(int left, int top) const override
    {
        return real_->workspaceOffsetAt(left, top);
    }
    bool installedUnderItsName(std::string_view face) const override { return real_->installedUnderItsName(face); }
    bool drawsEveryCharacter(const gui::platform::FontSpec& font, std::string_view text) const override
    {
        return real_->drawsEveryCharacter(font, text);
    }
    std::string messageFace() const override { return real_->messageFace(); }
    bool highContrast() const override { return real_->highContrast(); }
    int systemArrowWidth(const gui::platform::NativeForm& form) const override { return real_->systemArrowWidth(form); }
    int lineHeight(const gui::platform::FontSpec& font) const override { return real_->lineHeight(font); }
    gui::platform::Size textExtent(const gui::platform::FontSpec& font, std::string_view text) const override
    {
        return real_->textExtent(font, text);
    }
    char32_t decimalSeparator() const override { return real_->decimalSeparator(); }
    std::string executableFileName() const override { return real_->executableFileName(); }
    gui::platform::WindowState startupState() const override { return real_->startupState(); }
    void setIcon(std::string_view resourceName) override { real_->setIcon(resourceName); }
    void setDesktopEntry(std::string_view id, std::string_view windowClass) override
    {
        real_->setDesktopEntry(id, windowClass);
    }
    void releaseMouseCapture() override { real_->releaseMouseCapture(); }
    void showError(const gui::platform::NativeForm* owner, std::string_view title, std::string_view text) override
    {
        real_->showError(owner, title, text);
    }
    void run() override { real_->run(); }
    void quit() override { real_->quit(); }

private:
    std::unique_ptr<gui::platform::Platform> real_;
};
