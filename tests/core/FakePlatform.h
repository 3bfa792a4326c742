#pragma once

// A window system of the tests' own, with no windows: it records what the class library asks of
// it, in order, and lets a test report native events as a window system would.

#include "core/Application.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <string>
#include <vector>

namespace fake {

namespace platform = gui::platform;

struct Native;

// The events that a native control reports, those of its kind; reporting an event that its kind
// does not have fails the test, as no backend could report it. A focus that a test reports is
// where the window system's focus now is.
class Events {
public:
    using Kind = std::variant<std::reference_wrapper<platform::FormEvents>, std::reference_wrapper<platform::ButtonEvents>,
                              std::reference_wrapper<platform::EditEvents>,
                              std::reference_wrapper<platform::NumberFieldEvents>>;
    Events(Kind kind, Native*& focused, Native& native) : kind_(kind), focused_(focused), native_(native) {}

    void nativeFocusIn(platform::FocusReason reason)
    {
        focused_ = &native_;
        of<platform::FocusEvents>().nativeFocusIn(reason);
    }
    bool nativeKey(platform::Key key) { return of<platform::FocusEvents>().nativeKey(key); }
    void nativeClose() { of<platform::FormEvents>().nativeClose(); }
    void nativeFrameChanged() { of<platform::FormEvents>().nativeFrameChanged(); }
    void nativeDensityChanged(int pixelsPerInch, const platform::Rect& frame,
                              std::optional<platform::Rect> suggestedFrame)
    {
        of<platform::FormEvents>().nativeDensityChanged(pixelsPerInch, frame, suggestedFrame);
    }
    void nativeSystemColorsChanged() { of<platform::FormEvents>().nativeSystemColorsChanged(); }
    void nativeClick() { of<platform::ButtonEvents>().nativeClick(); }
    bool nativeCharacter(char32_t character) { return of<platform::EditEvents>().nativeCharacter(character); }
    void nativeCharacterRefused(char32_t character) { of<platform::EditEvents>().nativeCharacterRefused(character); }
    void nativeTextChanged() { of<platform::EditEvents>().nativeTextChanged(); }
    void nativeStep(int direction) { of<platform::NumberFieldEvents>().nativeStep(direction); }
    void nativeWheel(int units) { of<platform::NumberFieldEvents>().nativeWheel(units); }
    bool nativeSetValue(std::string_view number) { return of<platform::NumberFieldEvents>().nativeSetValue(number); }

private:
    template <class Wanted>
    Wanted& of() const
    {
        return std::visit(
            [](auto events) -> Wanted& {
                using Reported = typename decltype(events)::type;
                if constexpr (std::is_base_of_v<Wanted, Reported>) return events.get();
                else throw std::logic_error("an event that this kind of native control does not report");
            },
            kind_);
    }

    Kind kind_;
    Native*& focused_;
    Native& native_;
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
    std::optional<int> maxLength;  // a text field's, which the fake does not enforce
    std::optional<platform::WindowState> shown;
    std::optional<int> shownAtDensity;  // a form's, once laid out for a new density
    bool takesInput = true;  // false: disabled, by another program or a modal box
    int selectAllCount = 0;
    int setTextCount = 0;
    std::optional<platform::FocusReason> focusReason;  // the last that the library gave
    // A number field's: what its arrows and assistive tools were last shown, how many new values
    // assistive tools were told, and the arrows' width.
    int shownValue = 0;
    platform::ValueRange shownRange;
    int valuesTold = 0;
    int arrowsWidth = 0;
    // Requests of the state that the native control was made with, made after it was made.
    int stateSetAgain = 0;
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

    void setBounds(const platform::Rect& bounds) override
    {
        record_.bounds = bounds;
        ++record_.stateSetAgain;
    }
    void setText(std::string_view utf8) override;
    std::string text() const override { return record_.text; }
    void setFont(const platform::FontSpec& font) override
    {
        record_.font = font;
        ++record_.stateSetAgain;
    }
    void setColor(platform::Color color) override
    {
        record_.color = color;
        ++record_.stateSetAgain;
    }
    void setFocus(platform::FocusReason reason) override;
    bool holdsFocus() const override;
    bool takesInput() const override { return record_.takesInput; }

protected:
    FakePlatform& platform_;
    Native& record_;
};

class FakeForm : public FakeNative<platform::NativeForm> {
public:
    using FakeNative::FakeNative;
    void setBounds(const platform::Rect& bounds) override;
    platform::Size frameSize(int pixelsPerInch) const override;
    platform::Size designedFrameSize(int pixelsPerInch) const override;
    // Where the form was last placed, or where a test that moved it put it.
    platform::Rect frame() const override { return record_.bounds; }
    platform::WindowState state() const override;
    void show(platform::WindowState state) override { record_.shown = state; }
    void showAtDensity(int pixelsPerInch) override { record_.shownAtDensity = pixelsPerInch; }
};

class FakeLabel : public FakeNative<platform::NativeLabel> {
public:
    using FakeNative::FakeNative;
    void setFocusControl(platform::NativeControl*) override {}
};

// Base is NativeEdit or NativeNumberField.
template <class Base = platform::NativeEdit>
class FakeEdit : public FakeNative<Base> {
public:
    FakeEdit(FakePlatform& platform, Native& record) : FakeNative<Base>(platform, record) { record.isEdit = true; }
    void selectAll() override;
    void setReadOnly(bool readOnly) override { this->record_.readOnly = readOnly; }
    void setMaxLength(int units) override { this->record_.maxLength = units; }
    void moveCaretToStart() override;
    void announce(std::string_view utf8) override;
    void endAnnouncement() override;
};

class FakeNumberField : public FakeEdit<platform::NativeNumberField> {
public:
    using FakeEdit::FakeEdit;
    void showValue(int value, platform::ValueRange range, bool tellAssistiveTools) override
    {
        record_.shownValue = value;
        record_.shownRange = range;
        record_.valuesTold += tellAssistiveTools;
    }
    void setArrowsWidth(int width) override
    {
        record_.arrowsWidth = width;
        ++record_.stateSetAgain;
    }
};

// Its text metrics are simple on purpose, and unlike the layout's: a line measures the font's
// character height plus lineGap pixels, and a character is half the character height wide.
class FakePlatform : public platform::Platform {
public:
    // The screens' density: pixelsPerInch, but otherScreenPixelsPerInch on the other screen.
    int pixelsPerInch = 96;
    platform::Rect otherScreen;
    int otherScreenPixelsPerInch = 96;
    int lineGap = 6;  // 23 + 6 = 29, the layout's own line: nothing is scaled
    std::string executable = "DEZOVO.EXE";
    // The frame that the window system draws around a form at 96 pixels per inch, in proportion
    // at other densities, wider than it is high as a title bar makes it; and the work area. A
    // layout is designed in that frame, but a window system may draw one of a single size at every
    // density instead (fixedFrame).
    platform::Size frameAt96{10, 30};
    std::optional<platform::Size> fixedFrame;
    // False: a new form's frame is told only once it shows, as a window manager draws it; until
    // then the form's frame is none (frameAt96 is then the one that the window shows in).
    bool frameKnownBeforeShowing = true;
    platform::Rect workArea{0, 0, 1920, 1040};
    // Where the coordinates of a restored frame lie from the screen's (panels at the left and top).
    platform::Point workspaceOffset;
    platform::WindowState formState = platform::WindowState::Normal;
    std::vector<std::string> desktopEntry;  // its id and window class, once given
    // The faces that it has, which draw every character but those missing from them (each UTF-8);
    // the system's message face; its arrows at 96 pixels per inch, in proportion at other densities.
    std::vector<std::string> facesThatDraw{"MS Sans Serif"};
    std::map<std::string, std::vector<std::string>> charactersMissing;
    std::string messageFaceName = "Message Face";
    int arrowWidthAt96 = 17;
    bool highContrastOn = false;
    // The native control that the window system's focus is on: the library's last request, or
    // the last focus that a test reported.
    Native* focused = nullptr;
    // Called as a native control takes a text that the library sets, before it reports the change:
    // where another program's hook would change the text again.
    std::function<void(Native&)> onSetText;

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
    // The native controls' names in the order they were made.
    std::vector<std::string> madeInOrder() const
    {
        std::vector<std::string> names;
        for (const auto& native : records_) names.push_back(native->name);
        return names;
    }
    // Entries of the log from the given one on.
    std::vector<std::string> logSince(std::size_t start) const { return {log.begin() + long(start), log.end()}; }

    std::unique_ptr<platform::NativeForm> createForm(platform::FormEvents& events, std::string_view windowClass,
                                                     const platform::InitialState& state) override
    {
        Native& native = record(std::ref(events), state);
        native.windowClass = windowClass;
        return std::make_unique<FakeForm>(*this, native);
    }
    // As the form's frameSize and designedFrameSize give them; none where the frame is told only
    // once the window shows.
    std::optional<platform::Size> newFormFrameSize(int pixelsPerInch) const override
    {
        if (!frameKnownBeforeShowing) return std::nullopt;
        return fixedFrame ? *fixedFrame : newFormDesignedFrameSize(pixelsPerInch);
    }
    platform::Size newFormDesignedFrameSize(int pixelsPerInch) const override
    {
        return {frameAt96.width * pixelsPerInch / 96, frameAt96.height * pixelsPerInch / 96};
    }
    std::unique_ptr<platform::NativeLabel> createLabel(platform::NativeForm&, const platform::InitialState& state) override
    {
        return std::make_unique<FakeLabel>(*this, record(std::nullopt, state));
    }
    std::unique_ptr<platform::NativeControl> createButton(platform::NativeForm&, platform::ButtonEvents& events,
                                                          const platform::InitialState& state) override
    {
        return std::make_unique<FakeNative<platform::NativeControl>>(*this, record(std::ref(events), state));
    }
    std::unique_ptr<platform::NativeEdit> createEdit(platform::NativeForm&, platform::EditEvents& events,
                                                     const platform::InitialState& state) override
    {
        return std::make_unique<FakeEdit<>>(*this, record(std::ref(events), state));
    }
    std::unique_ptr<platform::NativeNumberField> createNumberField(platform::NativeForm&,
                                                                   platform::NumberFieldEvents& events,
                                                                   const platform::InitialState& state,
                                                                   int arrowsWidth) override
    {
        Native& native = record(std::ref(events), state);
        native.arrowsWidth = arrowsWidth;
        return std::make_unique<FakeNumberField>(*this, native);
    }
    bool installedUnderItsName(std::string_view) const override { return true; }
    bool drawsEveryCharacter(const platform::FontSpec& font, std::string_view utf8) const override
    {
        if (const auto missing = charactersMissing.find(font.face); missing != charactersMissing.end())
            for (const std::string& character : missing->second)
                if (utf8.find(character) != std::string_view::npos) return false;
        return std::find(facesThatDraw.begin(), facesThatDraw.end(), font.face) != facesThatDraw.end();
    }
    std::string messageFace() const override { return messageFaceName; }
    bool highContrast() const override { return highContrastOn; }
    int systemArrowWidth(const platform::NativeForm&) const override { return arrowWidthAt96 * pixelsPerInch / 96; }
    int pixelsPerInchAt(int left, int top) const override
    {
        const bool onOther = left >= otherScreen.left && left < otherScreen.left + otherScreen.width &&
                             top >= otherScreen.top && top < otherScreen.top + otherScreen.height;
        return onOther ? otherScreenPixelsPerInch : pixelsPerInch;
    }
    platform::Rect workAreaAt(int, int) const override { return workArea; }
    platform::Point workspaceOffsetAt(int, int) const override { return workspaceOffset; }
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
    // A label has no events.
    Native& record(std::optional<Events::Kind> events, const platform::InitialState& state)
    {
        records_.push_back(std::make_unique<Native>());
        Native& native = *records_.back();
        if (events) native.events.emplace(*events, focused, native);
        native.bounds = state.bounds;
        native.text = state.text;
        native.font = state.font;
        native.color = state.color;
        return native;
    }

    std::vector<std::unique_ptr<Native>> records_;
};

template <class Base>
void FakeNative<Base>::setText(std::string_view utf8)
{
    record_.text = utf8;
    ++record_.setTextCount;
    ++record_.stateSetAgain;
    platform_.log.push_back(record_.name + " setText " + record_.text);
    if (platform_.onSetText) platform_.onSetText(record_);
    // Every window system reports the change of an edit's text, whoever made it.
    if (record_.events && record_.isEdit) record_.events->nativeTextChanged();
}

template <class Base>
void FakeNative<Base>::setFocus(platform::FocusReason reason)
{
    record_.focusReason = reason;
    platform_.focused = &record_;
    platform_.log.push_back(record_.name + " setFocus");
}

template <class Base>
bool FakeNative<Base>::holdsFocus() const
{
    return platform_.focused == &record_;
}

inline void FakeForm::setBounds(const platform::Rect& bounds)
{
    record_.bounds = bounds;
    ++record_.stateSetAgain;
    platform_.log.push_back(record_.name + " setBounds " + std::to_string(bounds.left) + "," + std::to_string(bounds.top) +
                            " " + std::to_string(bounds.width) + "x" + std::to_string(bounds.height));
}

inline platform::Size FakeForm::frameSize(int pixelsPerInch) const
{
    return platform_.fixedFrame ? *platform_.fixedFrame : designedFrameSize(pixelsPerInch);
}

inline platform::Size FakeForm::designedFrameSize(int pixelsPerInch) const
{
    return {platform_.frameAt96.width * pixelsPerInch / 96, platform_.frameAt96.height * pixelsPerInch / 96};
}

inline platform::WindowState FakeForm::state() const
{
    return platform_.formState;
}

template <class Base>
void FakeEdit<Base>::moveCaretToStart()
{
    this->platform_.log.push_back(this->record_.name + " moveCaretToStart");
}

template <class Base>
void FakeEdit<Base>::announce(std::string_view utf8)
{
    this->platform_.log.push_back(this->record_.name + " announce " + std::string(utf8));
}

template <class Base>
void FakeEdit<Base>::endAnnouncement()
{
    this->platform_.log.push_back(this->record_.name + " endAnnouncement");
}

template <class Base>
void FakeEdit<Base>::selectAll()
{
    ++this->record_.selectAllCount;
    this->platform_.log.push_back(this->record_.name + " selectAll");
}

}  // namespace fake
