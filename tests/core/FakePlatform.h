#pragma once

// A window system of the tests' own, with no windows: it records what the class library asks of
// it, in order, and lets a test report native events as a window system would.

#include "core/Forms.h"
#include "platform/Platform.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fake {

namespace platform = gui::platform;

// The events that a native control reports, of whichever kind it is; reporting an event that its
// kind does not have fails the test, as no backend could report it.
class Events {
public:
    Events(platform::FocusEvents* focus, platform::FormEvents* form, platform::ButtonEvents* button,
           platform::EditEvents* edit, platform::NumberFieldEvents* numberField)
        : focus_(focus), form_(form), button_(button), edit_(edit), numberField_(numberField)
    {
    }
    void nativeFocusIn(platform::FocusReason reason) { of(focus_).nativeFocusIn(reason); }
    bool nativeKey(platform::Key key) { return of(focus_).nativeKey(key); }
    void nativeClose() { of(form_).nativeClose(); }
    void nativeFrameChanged() { of(form_).nativeFrameChanged(); }
    void nativeDensityChanged(int pixelsPerInch, const platform::Rect& suggestedFrame)
    {
        of(form_).nativeDensityChanged(pixelsPerInch, suggestedFrame);
    }
    platform::Rect nativePlacedFrame() { return of(form_).nativePlacedFrame(); }
    void nativeClick() { of(button_).nativeClick(); }
    bool nativeCharacter(char32_t character) { return of(edit_).nativeCharacter(character); }
    void nativeCharacterRefused(char32_t character) { of(edit_).nativeCharacterRefused(character); }
    void nativeTextChanged() { of(edit_).nativeTextChanged(); }
    void nativeStep(int direction) { of(numberField_).nativeStep(direction); }
    int nativeValue() { return of(numberField_).nativeValue(); }
    platform::ValueRange nativeRange() { return of(numberField_).nativeRange(); }
    void nativeSetValue(double value) { of(numberField_).nativeSetValue(value); }

private:
    template <class Kind>
    static Kind& of(Kind* events)
    {
        if (events == nullptr) throw std::logic_error("an event that this kind of native control does not report");
        return *events;
    }

    platform::FocusEvents* focus_;
    platform::FormEvents* form_;
    platform::ButtonEvents* button_;
    platform::EditEvents* edit_;
    platform::NumberFieldEvents* numberField_;
};

// What one native control was asked, and the events it reports.
struct Native {
    std::string name;  // the library control's, once the form is built
    std::optional<Events> events;  // none for a label
    std::string windowClass;  // a form's
    bool isEdit = false;
    platform::Rect bounds;
    std::string text;  // what the user sees, and edits
    std::optional<platform::FontSpec> font;
    std::optional<platform::Color> color;
    std::optional<bool> readOnly;
    std::optional<platform::WindowState> shown;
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
    void setBounds(const platform::Rect& bounds) override;
    platform::Size frameSize(int pixelsPerInch) const override;
    platform::WindowState state() const override;
    void show(platform::WindowState state) override { record_.shown = state; }
};

class FakeEdit : public FakeNative<platform::NativeEdit> {
public:
    FakeEdit(FakePlatform& platform, Native& record) : FakeNative(platform, record) { record_.isEdit = true; }
    void selectAll() override;
    void setReadOnly(bool readOnly) override { record_.readOnly = readOnly; }
    void moveCaretToStart() override;
    void announce(std::string_view utf8) override;
    void endAnnouncement() override;
};

// Its text metrics are simple on purpose, and unlike the layout's: a line measures the font's
// character height plus lineGap pixels, and a character is half the character height wide.
class FakePlatform : public platform::Platform {
public:
    int pixelsPerInch = 96;
    int lineGap = 6;  // 23 + 6 = 29, the layout's own line: nothing is scaled
    std::string executable = "DEZOVO.EXE";
    // The frame that the window system draws around a form at 96 pixels per inch, in proportion
    // at other densities, wider than it is high as a title bar makes it; and the work area.
    platform::Size frameAt96{10, 30};
    platform::Rect workArea{0, 0, 1920, 1040};
    platform::WindowState formState = platform::WindowState::Normal;
    std::vector<std::string> desktopEntry;  // its id and window class, once given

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

    std::unique_ptr<platform::NativeForm> createForm(platform::FormEvents& events, std::string_view windowClass) override
    {
        Native& native = record(Events(&events, &events, nullptr, nullptr, nullptr));
        native.windowClass = windowClass;
        return std::make_unique<FakeForm>(*this, native);
    }
    std::unique_ptr<platform::NativeControl> createLabel(platform::NativeForm&) override
    {
        return std::make_unique<FakeNative<platform::NativeControl>>(*this, record(std::nullopt));
    }
    std::unique_ptr<platform::NativeControl> createButton(platform::NativeForm&, platform::ButtonEvents& events) override
    {
        return std::make_unique<FakeNative<platform::NativeControl>>(
            *this, record(Events(&events, nullptr, &events, nullptr, nullptr)));
    }
    std::unique_ptr<platform::NativeEdit> createEdit(platform::NativeForm&, platform::EditEvents& events) override
    {
        return std::make_unique<FakeEdit>(*this, record(Events(&events, nullptr, nullptr, &events, nullptr)));
    }
    std::unique_ptr<platform::NativeEdit> createNumberField(platform::NativeForm&,
                                                            platform::NumberFieldEvents& events) override
    {
        return std::make_unique<FakeEdit>(*this, record(Events(&events, nullptr, nullptr, &events, &events)));
    }
    int screenPixelsPerInch() const override { return pixelsPerInch; }
    platform::Rect workAreaAt(int, int) const override { return workArea; }
    int lineHeight(const platform::FontSpec& font) const override { return font.pixelHeight + lineGap; }
    platform::Size textExtent(const platform::FontSpec& font, std::string_view utf8) const override
    {
        int characters = 0;
        for (char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return {characters * font.pixelHeight / 2, lineHeight(font)};
    }
    char32_t decimalSeparator() const override { return U','; }
    std::string executableFileName() const override { return executable; }
    platform::WindowState startupState() const override { return platform::WindowState::Normal; }
    void setIcon(std::string_view resourceName) override { iconsAsked.emplace_back(resourceName); }
    void setDesktopEntry(std::string_view id, std::string_view windowClass) override
    {
        desktopEntry = {std::string(id), std::string(windowClass)};
    }
    void beep() override { ++beeps; }
    void releaseMouseCapture() override {}
    void showError(const platform::NativeForm*, std::string_view title, std::string_view text) override
    {
        log.push_back("error box " + std::string(title) + ": " + std::string(text));
    }
    void run() override {}
    void quit() override {}

private:
    Native& record(std::optional<Events> events)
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
    // Every window system reports the change of an edit's text, whoever made it.
    if (record_.events && record_.isEdit) record_.events->nativeTextChanged();
}

template <class Base>
void FakeNative<Base>::setFocus()
{
    platform_.log.push_back(record_.name + " setFocus");
}

inline void FakeForm::setBounds(const platform::Rect& bounds)
{
    record_.bounds = bounds;
    platform_.log.push_back(record_.name + " setBounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) +
                            " " + std::to_string(bounds.width) + "x" + std::to_string(bounds.height));
}

inline platform::Size FakeForm::frameSize(int pixelsPerInch) const
{
    return {platform_.frameAt96.width * pixelsPerInch / 96, platform_.frameAt96.height * pixelsPerInch / 96};
}

inline platform::WindowState FakeForm::state() const
{
    return platform_.formState;
}

inline void FakeEdit::moveCaretToStart()
{
    platform_.log.push_back(record_.name + " moveCaretToStart");
}

inline void FakeEdit::announce(std::string_view utf8)
{
    platform_.log.push_back(record_.name + " announce " + std::string(utf8));
}

inline void FakeEdit::endAnnouncement()
{
    platform_.log.push_back(record_.name + " endAnnouncement");
}

inline void FakeEdit::selectAll()
{
    ++record_.selectAllCount;
    platform_.log.push_back(record_.name + " selectAll");
}

}  // namespace fake
