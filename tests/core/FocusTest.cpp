// Where the focus goes, what is selected and when the number field is clamped, decided by the
// class library from the native events that a window system reports, and what it then asks of
// the window system.

#include "MainWindow.h"

#include "Factorial.h"

#include <string>
#include <vector>

using gui::platform::FocusReason;
using gui::platform::Key;
using Log = std::vector<std::string>;

namespace {

// As the window is activated again, the window system gives the focus back to the control that
// had it (as Qt does) or to the window itself (as Win32 does).
struct Activation {
    const char* name;
    bool toTheWindow;
};
const Activation activations[] = {{"to the control", false}, {"to the window", true}};

class Focus : public MainWindowTest {
protected:
    void activate(const Activation& activation, fake::Native& control)
    {
        (activation.toTheWindow ? form() : control).events->nativeFocusIn(FocusReason::Restored);
    }
};

TEST_F(Focus, OnShowTheFirstControlInTheTabOrderTakesItWithItsTextSelected)
{
    open();
    EXPECT_EQ(logSinceBuilt(), (Log{"SpinEdit1 selectAll", "SpinEdit1 setFocus"}));
    EXPECT_EQ(form().shown, gui::platform::WindowState::Normal);
    EXPECT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);
}

// The window is left for another one and activated again, three times.
TEST_F(Focus, EachActivationGivesTheFocusBackWithoutEnteringTheFieldAgain)
{
    for (const Activation& activation : activations) {
        SCOPED_TRACE(activation.name);
        open();
        spin().events->nativeFocusIn(FocusReason::Restored);  // the first activation
        spin().text = "20";                                   // typed over the selection
        const std::size_t typed = logSize();
        for (int i = 0; i < 3; ++i) activate(activation, spin());
        const Log expected = activation.toTheWindow ? Log(3, "SpinEdit1 setFocus") : Log{};
        EXPECT_EQ(platform_->logSince(typed), expected);
        EXPECT_EQ(spin().selectAllCount, 1);
        EXPECT_EQ(spin().text, "20");  // switching windows is no leaving of the field
        EXPECT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);
        TearDown();
    }
}

// A focus given back to a control other than the one that had it: the focus moved while the
// window was not active. The field was left, so it is clamped; the other is not entered anew.
TEST_F(Focus, AFocusGivenBackElsewhereLeavesTheFieldWithoutSelecting)
{
    open();
    spin().text = "20";
    edit().events->nativeFocusIn(FocusReason::Restored);
    EXPECT_EQ(spin().text, "16");
    EXPECT_EQ(edit().selectAllCount, 0);
    EXPECT_EQ(Form1->ActiveControl(), Form1->Edit1);
}

TEST_F(Focus, EnteringAnEditSelectsItsTextUnlessAMousePressBroughtTheFocus)
{
    const struct {
        FocusReason reason;
        int selected;
    } cases[] = {{FocusReason::Other, 1}, {FocusReason::Mouse, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.reason));
        open();
        spin().text = "20";
        edit().events->nativeFocusIn(c.reason);
        EXPECT_EQ(edit().selectAllCount, c.selected);
        EXPECT_EQ(spin().text, "16");  // left for another control of the window
        spin().events->nativeFocusIn(c.reason);
        EXPECT_EQ(spin().selectAllCount, 1 + c.selected);
        TearDown();
    }
}

// The control that had the focus is left before the next is entered: the number field shows its
// clamped text before the result field selects its own.
TEST_F(Focus, TabAndShiftTabGoRoundTheTabOrderLeavingAndEnteringEachControl)
{
    open();
    const struct {
        const char* typed;  // into the number field before the key, where not null
        Key key;
        const char* focused;
        Log asked;
    } steps[] = {
        {"-3", Key::Tab, "Button1", {"SpinEdit1 setText 1", "SpinEdit1 moveCaretToStart", "Button1 setFocus"}},
        {nullptr, Key::Tab, "Edit1", {"Edit1 selectAll", "Edit1 setFocus"}},
        {nullptr, Key::Tab, "SpinEdit1", {"SpinEdit1 selectAll", "SpinEdit1 setFocus"}},
        {nullptr, Key::BackTab, "Edit1", {"Edit1 selectAll", "Edit1 setFocus"}},
        {nullptr, Key::BackTab, "Button1", {"Button1 setFocus"}},
        {nullptr, Key::BackTab, "SpinEdit1", {"SpinEdit1 selectAll", "SpinEdit1 setFocus"}},
        {"20", Key::BackTab, "Edit1",
         {"SpinEdit1 setText 16", "SpinEdit1 moveCaretToStart", "Edit1 selectAll", "Edit1 setFocus"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focused);
        if (step.typed != nullptr) spin().text = step.typed;
        const std::size_t before = logSize();
        EXPECT_TRUE(form().events->nativeKey(step.key));
        EXPECT_EQ(platform_->logSince(before), step.asked);
        EXPECT_EQ(Form1->ActiveControl()->Name(), step.focused);
        // The window system carries the move out and reports it: that changes nothing more.
        native(Form1->ActiveControl()).events->nativeFocusIn(FocusReason::Other);
        EXPECT_EQ(platform_->logSince(before), step.asked);
    }
}

// The arrows and the wheel alike; the wheel's part of a notch steps nothing, but is the user's
// turn over the field all the same.
TEST_F(Focus, AnArrowPressOrAWheelTurnBringsTheFocusToTheFieldAsAMousePressDoes)
{
    const struct {
        const char* name;
        void (*up)(fake::Native& spin);
        void (*down)(fake::Native& spin);
    } paths[] = {
        {"arrows", [](fake::Native& spin) { spin.events->nativeStep(+1); },
         [](fake::Native& spin) { spin.events->nativeStep(-1); }},
        {"wheel", [](fake::Native& spin) { spin.events->nativeWheel(+120); },
         [](fake::Native& spin) { spin.events->nativeWheel(-120); }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        open();
        edit().events->nativeFocusIn(FocusReason::Mouse);
        spin().text = "5";
        const std::size_t before = logSize();
        path.up(spin());
        EXPECT_EQ(platform_->logSince(before), (Log{"SpinEdit1 setFocus", "SpinEdit1 setText 6", "SpinEdit1 moveCaretToStart"}));
        EXPECT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);
        path.down(spin());  // again, the focus already there
        EXPECT_EQ(spin().text, "5");
        EXPECT_EQ(spin().selectAllCount, 1);  // the one of the start only
    }
    edit().events->nativeFocusIn(FocusReason::Mouse);
    const std::size_t before = logSize();
    spin().events->nativeWheel(+60);
    EXPECT_EQ(platform_->logSince(before), (Log{"SpinEdit1 setFocus"}));
    EXPECT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);
}

// However the button is pressed, the field is left, and clamped, before the handler reads it:
// n from 1 to 16 always reaches Factorial.
TEST_F(Focus, EveryPressComputesFromTheFieldAsLeavingItLeavesIt)
{
    const struct {
        const char* typed;
        const char* fieldAfter;
        int n;
    } values[] = {
        {"20", "16", 16}, {"21", "16", 16}, {"2147483647", "16", 16}, {"0", "1", 1},
        {"-3", "1", 1},   {"5", "5", 5},    {"abc", "abc", 1},        {"", "", 1},
    };
    const struct {
        const char* name;
        void (*press)(fake::Native& button, fake::Events& form);
    } paths[] = {
        // The mouse press moved the focus, its release clicked.
        {"mouse", [](fake::Native& b, fake::Events&) {
             b.events->nativeFocusIn(FocusReason::Mouse);
             b.events->nativeClick();
         }},
        // An assistive tool's action, a program, or a click on a window that is not active,
        // where no focus moved: the click alone.
        {"click alone", [](fake::Native& b, fake::Events&) { b.events->nativeClick(); }},
        // The click alone, then the window system's late report of the focus the library asked.
        {"click, then its focus", [](fake::Native& b, fake::Events&) {
             b.events->nativeClick();
             b.events->nativeFocusIn(FocusReason::Other);
         }},
        // Tab to the button, then Enter on it.
        {"keys", [](fake::Native& b, fake::Events& form) {
             form.nativeKey(Key::Tab);
             b.events->nativeKey(Key::Enter);
         }},
    };
    for (const auto& path : paths)
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(path.name) + " with " + value.typed);
            open();
            spin().text = value.typed;
            const std::size_t before = logSize();
            path.press(button(), *form().events);
            const Log asked = platform_->logSince(before);
            const std::string result = "Edit1 setText " + std::to_string(Factorial(value.n));
            EXPECT_EQ(edit().text, std::to_string(Factorial(value.n)));
            EXPECT_EQ(spin().text, value.fieldAfter);
            EXPECT_EQ(count(asked, result), 1);
            const bool clamps = std::string(value.typed) != value.fieldAfter;
            const std::string clamp = std::string("SpinEdit1 setText ") + value.fieldAfter;
            EXPECT_EQ(count(asked, clamp), clamps ? 1 : 0);
            if (clamps) {  // before the handler ran
                EXPECT_LT(std::find(asked.begin(), asked.end(), clamp), std::find(asked.begin(), asked.end(), result));
            }
            EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
            TearDown();
        }
}

TEST_F(Focus, AProgramsClickMovesTheFocusToo)
{
    open();
    spin().text = "2147483647";
    Form1->Button1->Click();
    EXPECT_EQ(spin().text, "16");
    EXPECT_EQ(edit().text, std::to_string(Factorial(16)));
}

// A button that the window system keeps from input (another program disabled it, or its window)
// presses by no path: a press reported, or Enter while it has the focus, computes nothing and
// moves no focus. Enabled again, it presses.
TEST_F(Focus, ADisabledButtonPressesByNoPath)
{
    open();
    spin().text = "6";
    button().takesInput = false;
    const std::size_t before = logSize();
    button().events->nativeClick();
    button().events->nativeKey(gui::platform::Key::Enter);
    EXPECT_EQ(edit().text, "");
    EXPECT_EQ(platform_->logSince(before), std::vector<std::string>{});
    button().takesInput = true;
    button().events->nativeClick();
    EXPECT_EQ(edit().text, "720");
}

}  // namespace

// A screen reader reads out what changes in the control that has the focus: a new text in the
// result field is told to it only while the focus is elsewhere, and a number field's new text
// never, since a screen reader hears it as a spin button's new value. What was told is taken back
// as soon as it is no longer current: the focus moved, or the number field changed.
TEST_F(Focus, ANewTextIsToldToAssistiveToolsOnlyWhereTheFocusIsNotAndOnlyWhileItIsCurrent)
{
    open();
    spin().text = "5";
    std::size_t since = logSize();
    button().events->nativeClick();
    EXPECT_EQ(count(platform_->logSince(since), "Edit1 announce 120"), 1);
    EXPECT_EQ(count(platform_->logSince(since), "Edit1 endAnnouncement"), 0);
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);

    since = logSize();
    button().events->nativeClick();  // the same result again, told again
    EXPECT_EQ(platform_->logSince(since),
              (Log{"Button1 setFocus", "Edit1 setText 120", "Edit1 moveCaretToStart", "Edit1 announce 120"}));

    since = logSize();
    Form1->SpinEdit1->SetValue(7);  // as an assistive tool sets it
    EXPECT_EQ(count(platform_->logSince(since), "Edit1 endAnnouncement"), 1);

    button().events->nativeClick();
    since = logSize();
    edit().events->nativeFocusIn(FocusReason::Other);
    EXPECT_EQ(count(platform_->logSince(since), "Edit1 endAnnouncement"), 1);

    since = logSize();
    Form1->Edit1->SetText("7");
    Form1->SpinEdit1->SetText("20");
    for (const std::string& entry : platform_->logSince(since))
        EXPECT_FALSE(entry.find("announce") != std::string::npos) << entry;
}

// Each field told of a new text, as the program or the user brought it, with the focus in the
// field or elsewhere: a screen reader hears a spin button's every new value, but reads a focused
// text field's typing itself, and a user's own edit is no news to the user.
TEST_F(Focus, ANumberFieldTellsEveryValueTheResultFieldOnlyTheProgramsTextWhileUnfocused)
{
    const struct {
        bool numberField;
        bool focused;
        bool setByTheProgram;
        bool told;
    } cases[] = {
        {true, true, true, true},    {true, true, false, true},   {true, false, true, true},
        {true, false, false, true},  {false, false, true, true},  {false, true, true, false},
        {false, true, false, false}, {false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.numberField ? "number field" : "result field") + (c.focused ? ", focused" : "") +
                     (c.setByTheProgram ? ", set by the program" : ", edited by the user"));
        open();
        gui::TCustomEdit* field = c.numberField ? static_cast<gui::TCustomEdit*>(Form1->SpinEdit1) : Form1->Edit1;
        fake::Native& native = c.numberField ? spin() : edit();
        (c.focused ? native : button()).events->nativeFocusIn(FocusReason::Other);
        const std::size_t since = logSize();
        const int valuesTold = native.valuesTold;
        if (c.setByTheProgram) {
            field->SetText("7");
        } else {
            native.text = "7";
            native.events->nativeTextChanged();
        }
        const bool told = c.numberField ? native.valuesTold > valuesTold
                                        : count(platform_->logSince(since), "Edit1 announce 7") == 1;
        EXPECT_EQ(told, c.told);
        if (c.numberField) {
            EXPECT_EQ(count(platform_->logSince(since), "SpinEdit1 announce 7"), 0);
        }
        TearDown();
    }
}

// A press while the window is not active (a click that moved no focus) is told as well; once the
// window is activated and the focus is the button's again, the screen reader follows the button,
// so what was told is taken back.
TEST_F(Focus, WhatWasToldWhileTheWindowWasNotActiveIsTakenBackAsItIsActivated)
{
    for (const Activation& activation : activations) {
        SCOPED_TRACE(activation.name);
        open();
        spin().text = "6";
        button().events->nativeClick();
        ASSERT_EQ(count(platform_->log, "Edit1 announce 720"), 1);
        const std::size_t since = logSize();
        activate(activation, button());
        EXPECT_EQ(count(platform_->logSince(since), "Edit1 endAnnouncement"), 1);
        EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
        TearDown();
    }
}
