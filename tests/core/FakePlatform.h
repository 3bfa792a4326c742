#pragma once

// A window system of the tests' own, with no windows: it records what the class library asks of
// it, in order, and lets a test report native events as a window system would.

#include "core/Forms.h"
#include "platform/Platform.h"

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fake {

namespace platform = gui::platform;

// What one native control was asked, and the events it reports.
struct Native {
    std::string name;  // the library control's, once the form is built
    platform::ControlEvents* events = nullptr;
    platform::Rect bounds;
    std::string text;  // what the user sees, and edits
    std::optional<platform::FontSpec> font;
    std::optional<platform::Color> color;
    std::optional<bool> readOnly;
    std::optional<platform::ShowMode> shown;
    // A form's client scale, numerator and denominator, and the layout's density it was given with.
    std::optional<std::array<int, 3>> clientScale;
    int selectAllCount = 0;
    int setTextCount = 0;
};

class FakePlatform;

// Any native control, whatever its interface.
struct Recorded {
    virtual ~Recorded() = default;
    virtual Native& record() const = 0;
};

// What every native control does alike; Base is its interface.
template <class Base>
class FakeNative : public Base, public Recorded {
public:
    FakeNative(FakePlatform& platform, Native& record) : platform_(platform), record_(record) {}
    Native& record() const override { return record_; }

    void setBounds(const platform::Rect& bounds) override { record_.bounds = bounds; }
    void setText(std::string_view utf8) override;
    std::string text() const override { return record_.text; }
    void setFont(const platform::FontSpec& font) override { record_.font = font; }
    void setColor(platform::Color color) override { record_.color = color; }
    void setFocus() override;

protected:
    FakePlatform& platform_;
    Native& record_;
};

class FakeForm : public FakeNative<platform::NativeForm> {
public:
    using FakeNative::FakeNative;
    void setClientScale(int numerator, int denominator, int designPixelsPerInch) override
    {
        record_.clientScale = {numerator, denominator, designPixelsPerInch};
    }
    void show(platform::ShowMode mode) override { record_.shown = mode; }
};

class FakeEdit : public FakeNative<platform::NativeEdit> {
public:
    using FakeNative::FakeNative;
    void selectAll() override;
    void setReadOnly(bool readOnly) override { record_.readOnly = readOnly; }
    void moveCaretToStart() override;
    void announce(std::string_view utf8) override;
};

// Its text metrics are simple on purpose, and unlike the layout's: a line measures the font's
// character height plus lineGap pixels, and a character is half the character height wide.
class FakePlatform : public platform::Platform {
public:
    int pixelsPerInch = 96;
    int lineGap = 6;  // 23 + 6 = 29, the layout's own line: nothing is scaled
    std::string executable = "DEZOVO.EXE";

    // Every request to a native control, in order: "SpinEdit1 setText 16", "Button1 setFocus".
    std::vector<std::string> log;
    std::vector<std::string> iconsAsked;
    int beeps = 0;

    // The native control of a control of the form.
    Native& of(const gui::TControl* control) const
    {
        return dynamic_cast<const Recorded&>(*control->Native()).record();
    }
    Native& form(const gui::TForm* form) const { return of(form); }
    // Names each native control after its library control, for the log.
    void nameControls(const gui::TForm& form)
    {
        of(&form).name = form.Name();
        for (gui::TComponent* component : form.Components())
            if (auto* control = dynamic_cast<gui::TControl*>(component); control && control->HandleAllocated())
                of(control).name = control->Name();
    }
    // Entries of the log from the given one on.
    std::vector<std::string> logSince(std::size_t start) const { return {log.begin() + long(start), log.end()}; }

    std::unique_ptr<platform::NativeForm> createForm(platform::ControlEvents& events) override
    {
        return std::make_unique<FakeForm>(*this, record(&events));
    }
    std::unique_ptr<platform::NativeControl> createLabel(platform::NativeForm&) override
    {
        return std::make_unique<FakeNative<platform::NativeControl>>(*this, record(nullptr));
    }
    std::unique_ptr<platform::NativeControl> createButton(platform::NativeForm&, platform::ControlEvents& events) override
    {
        return std::make_unique<FakeNative<platform::NativeControl>>(*this, record(&events));
    }
    std::unique_ptr<platform::NativeEdit> createEdit(platform::NativeForm&, platform::ControlEvents& events,
                                                     bool) override
    {
        return std::make_unique<FakeEdit>(*this, record(&events));
    }
    int screenPixelsPerInch() const override { return pixelsPerInch; }
    int lineHeight(const platform::FontSpec& font) const override { return std::abs(font.height) + lineGap; }
    platform::Size textExtent(const platform::FontSpec& font, std::string_view utf8) const override
    {
        int characters = 0;
        for (char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return {characters * std::abs(font.height) / 2, lineHeight(font)};
    }
    char32_t decimalSeparator() const override { return U','; }
    std::string executableFileName() const override { return executable; }
    platform::ShowMode startupShowMode() const override { return platform::ShowMode::Normal; }
    void setIcon(std::string_view resourceName) override { iconsAsked.emplace_back(resourceName); }
    void beep() override { ++beeps; }
    void releaseMouseCapture() override {}
    void showError(const platform::NativeForm*, std::string_view title, std::string_view text) override
    {
        log.push_back("error box " + std::string(title) + ": " + std::string(text));
    }
    void run() override {}
    void quit() override {}

private:
    Native& record(platform::ControlEvents* events)
    {
        records_.push_back(std::make_unique<Native>());
        records_.back()->events = events;
        return *records_.back();
    }

    std::vector<std::unique_ptr<Native>> records_;
};

template <class Base>
void FakeNative<Base>::setText(std::string_view utf8)
{
    record_.text = utf8;
    ++record_.setTextCount;
    platform_.log.push_back(record_.name + " setText " + record_.text);
}

template <class Base>
void FakeNative<Base>::setFocus()
{
    platform_.log.push_back(record_.name + " setFocus");
}

inline void FakeEdit::moveCaretToStart()
{
    platform_.log.push_back(record_.name + " moveCaretToStart");
}

inline void FakeEdit::announce(std::string_view utf8)
{
    platform_.log.push_back(record_.name + " announce " + std::string(utf8));
}

inline void FakeEdit::selectAll()
{
    ++record_.selectAllCount;
    platform_.log.push_back(record_.name + " selectAll");
}

}  // namespace fake
