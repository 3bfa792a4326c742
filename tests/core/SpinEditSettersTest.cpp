// The number field's promise, on a form built in code: without the focus, the field holds a value
// in its range, or text that is no whole number, whatever set it and in whatever order: the
// library's own setters while the form is loaded or at run time, text from elsewhere, an assistive
// tool that moved the window's focus while the window was not active.

#include "FakePlatform.h"
#include "core/Spin.h"
#include "core/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using gui::TSpinEdit;
using gui::platform::FocusReason;

// A form with a number field and a button, built in code; the field starts at 5 in 1 to 16.
class SpinEditSetters : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto platform = std::make_unique<fake::FakePlatform>();
        platform_ = platform.get();
        gui::Application->UsePlatform(std::move(platform));
        form_ = new gui::TForm(gui::Application);
        field_ = new TSpinEdit(form_);
        field_->SetParent(form_);
        field_->SetTabOrder(0);
        field_->SetBounds({8, 8, 81, 39});
        button_ = new gui::TButton(form_);
        button_->SetParent(form_);
        button_->SetTabOrder(1);
        field_->SetMinValue(1);
        field_->SetMaxValue(16);
        field_->SetValue(5);
    }
    void TearDown() override { delete form_; }

    void show()
    {
        form_->CreateWindowHandle();
        form_->Show(gui::platform::WindowState::Normal);
    }
    fake::Native& field() const { return platform_->of(field_); }
    fake::Native& button() const { return platform_->of(button_); }
    bool keepsThePromise() const
    {
        const std::optional<std::int32_t> read = gui::rules::parseInteger(field_->Text());
        return !read || (*read >= field_->MinValue() && *read <= field_->MaxValue());
    }

    fake::FakePlatform* platform_ = nullptr;
    gui::TForm* form_ = nullptr;
    TSpinEdit* field_ = nullptr;
    gui::TButton* button_ = nullptr;
};

struct Setting {
    const char* what;
    std::function<void(TSpinEdit&)> set;
    const char* shown;  // the field's text afterwards, loaded or at run time alike
};

const Setting settings[] = {
    {"a text above the range", [](TSpinEdit& f) { f.SetText("99"); }, "16"},
    {"a text below the range", [](TSpinEdit& f) { f.SetText("-3"); }, "1"},
    {"a text that is no number", [](TSpinEdit& f) { f.SetText("abc"); }, "abc"},
    {"a value above the range", [](TSpinEdit& f) { f.SetValue(99); }, "16"},
    {"a minimum above the value", [](TSpinEdit& f) { f.SetMinValue(10); }, "10"},
    {"a maximum below the value", [](TSpinEdit& f) { f.SetMaxValue(3); }, "3"},
    {"the value, then a minimum above it", [](TSpinEdit& f) { f.SetValue(7); f.SetMinValue(10); }, "10"},
    {"a minimum, then a value below it", [](TSpinEdit& f) { f.SetMinValue(10); f.SetValue(7); }, "10"},
    {"a text, then a maximum below it", [](TSpinEdit& f) { f.SetText("12"); f.SetMaxValue(8); }, "8"},
    // For a moment the minimum lies above the maximum; the field settles in the final range.
    {"a higher range, its minimum first", [](TSpinEdit& f) { f.SetMinValue(20); f.SetMaxValue(30); }, "20"},
    {"a lower range, its maximum first", [](TSpinEdit& f) { f.SetMaxValue(-5); f.SetMinValue(-10); }, "-5"},
    {"an increment", [](TSpinEdit& f) { f.SetIncrement(3); }, "5"},
};

TEST_F(SpinEditSetters, WhileTheFormIsLoadedTheFieldShowsInItsRange)
{
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        TearDown();
        SetUp();
        s.set(*field_);
        show();
        EXPECT_EQ(field().text, s.shown);
        EXPECT_TRUE(keepsThePromise());
    }
}

TEST_F(SpinEditSetters, AtRunTimeAFieldWithoutTheFocusStaysInItsRange)
{
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        TearDown();
        SetUp();
        show();
        form_->FocusControl(*button_, FocusReason::Mouse);
        s.set(*field_);
        EXPECT_EQ(field().text, s.shown);
        EXPECT_TRUE(keepsThePromise());
        // The arrows and assistive tools are shown what the field now holds.
        EXPECT_EQ(field().shownValue, field_->Value());
        EXPECT_EQ(field().shownRange.minimum, field_->MinValue());
        EXPECT_EQ(field().shownRange.maximum, field_->MaxValue());
        EXPECT_EQ(field().shownRange.increment, field_->Increment());
    }
}

// A field with the focus is the user's to edit: neither a text nor a new range is put into the
// range under the caret. Leaving it does that.
TEST_F(SpinEditSetters, AFieldWithTheFocusIsPutIntoItsRangeAsItIsLeft)
{
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        TearDown();
        SetUp();
        show();
        ASSERT_EQ(form_->ActiveControl(), field_);
        s.set(*field_);
        form_->FocusControl(*button_, FocusReason::Keyboard);
        EXPECT_EQ(field().text, s.shown);
    }
    TearDown();
    SetUp();
    show();
    field_->SetText("99");
    EXPECT_EQ(field().text, "99");
    field_->SetMinValue(10);
    EXPECT_EQ(field().text, "99");
    // A value is the program's, not the user's half-typed text: it is clamped as it is set.
    field_->SetValue(99);
    EXPECT_EQ(field().text, "16");
}

// Text from elsewhere that arrives while the library sets its own is judged as any other: the
// library knows its own text by what it is, not by when it came.
TEST_F(SpinEditSetters, TextThatArrivesWhileTheLibrarySetsItsOwnIsJudged)
{
    show();
    form_->FocusControl(*button_, FocusReason::Mouse);
    platform_->onSetText = [this](fake::Native& native) {
        if (&native != &field() || native.text == "200") return;
        platform_->onSetText = {};
        native.text = "200";  // a hook of another program's, in the middle of the library's set
        native.events->nativeTextChanged();
    };
    field_->SetValue(7);
    EXPECT_EQ(field().text, "16");
}

// An assistive tool moved the window's focus to the button while the window was not active: the
// form has not heard of it yet, but a text dropped into the field is judged as one without the
// focus, since the field no longer has it.
TEST_F(SpinEditSetters, TextDroppedAfterAnAssistiveToolMovedTheFocusAwayIsJudged)
{
    show();
    ASSERT_EQ(form_->ActiveControl(), field_);
    platform_->focused = &button();  // the window system's focus, while the form still says the field
    field().text = "199";
    field().events->nativeTextChanged();
    EXPECT_EQ(field().text, "16");
    EXPECT_EQ(field_->Value(), 16);
}

}  // namespace
