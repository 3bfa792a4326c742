// The number field as the class library runs it: what a typed character does, what it tells
// assistive tools, and a field without its editor.

#include "MainWindow.h"

#include "Factorial.h"

#include <cstdint>
#include <string>
#include <vector>

using gui::platform::Key;

namespace {

class SpinEdit : public MainWindowTest {};

TEST_F(SpinEdit, TypedCharactersAreJudgedWithABeepForEachDropped)
{
    const struct {
        char32_t typed;
        bool taken;
    } cases[] = {{U'7', true}, {U'-', true}, {U',', true}, {U'.', false}, {U'a', false},  // the fake's separator is ','
                 {U'\r', false}, {U'\b', true}, {0x119, false},
                 {0x7F, false},   // DEL, Ctrl+Backspace where it is typed as a character, which the field refuses
                 {0x85, false}};  // a C1 control, which no key types as a command
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typed));
        const int beeps = platform_->beeps;
        EXPECT_EQ(spin().events->nativeCharacter(c.typed), c.taken);
        EXPECT_EQ(platform_->beeps - beeps, c.taken ? 0 : 1);
        // The result field takes anything.
        EXPECT_TRUE(edit().events->nativeCharacter(c.typed));
        EXPECT_EQ(platform_->beeps - beeps, c.taken ? 0 : 1);
    }
}

// A character that the field let through and the native control did not take: a control character
// is a command that the field lacks and loses nothing, so it is silent; any other beeps.
TEST_F(SpinEdit, ACharacterTheNativeFieldRefusedBeepsUnlessItIsAControlCharacter)
{
    const struct {
        char32_t refused;
        int beeps;
    } cases[] = {{U'\b', 0}, {0x1F, 0}, {0x7F, 0}, {0x80, 0}, {0x85, 0}, {0x9F, 0},
                 {U' ', 1},   {U'7', 1}, {0xA0, 1}, {0x119, 1}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.refused));
        const int beeps = platform_->beeps;
        spin().events->nativeCharacterRefused(c.refused);
        edit().events->nativeCharacterRefused(c.refused);
        EXPECT_EQ(platform_->beeps - beeps, 2 * c.beeps);
    }
}

// Text that is no whole number reads as the field's minimum, whatever the minimum is.
TEST_F(SpinEdit, TextThatIsNoNumberReadsAsTheMinimum)
{
    open();
    Form1->SpinEdit1->SetMinValue(3);
    for (const char* text : {"", "-", "abc", "9z", "0x"}) {
        SCOPED_TRACE(text);
        spin().text = text;
        spin().events->nativeTextChanged();
        EXPECT_EQ(Form1->SpinEdit1->Value(), 3);
        EXPECT_EQ(spin().shownValue, 3) << "the value that the arrows and assistive tools are shown";
    }
}

// Text that reaches the field without the focus (a drop, another program, an assistive tool's
// set-text) is put into the range at once, as on leaving; with the focus, it waits for leaving.
TEST_F(SpinEdit, TextThatArrivesWithoutTheFocusIsPutIntoTheRangeAtOnce)
{
    const struct {
        const char* arrived;
        const char* shown;
    } cases[] = {{"21", "16"}, {"99", "16"}, {"0", "1"}, {"-4", "1"}, {"$7FFFFFFF", "16"},
                 // A whole number past 32 bits is still a number above or below the range.
                 {"99999999999", "16"}, {"-99999999999", "1"},
                 {"7", "7"},   {"abc", "abc"}, {"", ""}};
    open();
    button().events->nativeFocusIn(gui::platform::FocusReason::Mouse);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrived);
        spin().text = c.arrived;
        spin().events->nativeTextChanged();
        EXPECT_EQ(spin().text, c.shown);
        button().events->nativeClick();
        EXPECT_EQ(edit().text, std::to_string(Factorial(Form1->SpinEdit1->Value())));
        EXPECT_LE(Form1->SpinEdit1->Value(), 16);
    }
    spin().events->nativeFocusIn(gui::platform::FocusReason::Mouse);
    spin().text = "21";
    spin().events->nativeTextChanged();
    EXPECT_EQ(spin().text, "21") << "typed or pasted while it has the focus";
}

// The arrows and assistive tools are shown the field's range and value, and told each new value;
// a value that a tool sets is put into the range, and one that is no number refused.
TEST_F(SpinEdit, AssistiveToolsReadItsRangeAndValueAndSetItClamped)
{
    open();
    const gui::platform::ValueRange range = spin().shownRange;
    EXPECT_EQ((std::vector<int>{range.minimum, range.maximum, range.increment}), (std::vector<int>{1, 16, 1}));
    EXPECT_EQ(spin().shownValue, 1);
    const int told = spin().valuesTold;
    spin().text = "12";
    spin().events->nativeTextChanged();
    EXPECT_EQ(spin().shownValue, 12);
    EXPECT_EQ(spin().valuesTold, told + 1);
    EXPECT_TRUE(spin().events->nativeSetValue("20"));
    EXPECT_EQ(spin().text, "16");
    EXPECT_EQ(spin().shownValue, 16);
    EXPECT_FALSE(spin().events->nativeSetValue("abc"));
    EXPECT_EQ(spin().text, "16");
}

// A step is summed past 32 bits and ends at the bound it crosses, with the focus in the field
// (where nothing else would put the text into the range) and at the ends of the 32-bit range.
TEST_F(SpinEdit, AStepEndsAtTheBoundItCrossesWithoutWrappingAround)
{
    constexpr int lowest = INT32_MIN, highest = INT32_MAX;
    const struct {
        int minimum, maximum, increment;
        const char* text;
        int direction;
        const char* stepped;
    } cases[] = {
        {lowest, highest, 1000000000, "2000000000", +1, "2147483647"},
        {lowest, highest, 1000000000, "-2000000000", -1, "-2147483648"},
        {lowest, highest, highest, "2147483647", +1, "2147483647"},
        {1, 16, 10, "12", +1, "16"},
        {1, 16, 10, "5", -1, "1"},
    };
    open();
    ASSERT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.direction > 0 ? " up" : " down"));
        Form1->SpinEdit1->SetMinValue(c.minimum);
        Form1->SpinEdit1->SetMaxValue(c.maximum);
        Form1->SpinEdit1->SetIncrement(c.increment);
        spin().text = c.text;
        spin().events->nativeTextChanged();
        EXPECT_TRUE(spin().events->nativeKey(c.direction > 0 ? Key::Up : Key::Down));
        EXPECT_EQ(spin().text, c.stepped);
    }
}

// The wheel steps as the arrows do, one step a notch, however the turns come: whole notches, a
// high-resolution wheel's parts, several notches at once; a long turn stops at the bound, with the
// one step that found the field there, as an arrow held at the bound sets what is there.
TEST_F(SpinEdit, EachNotchOfTheWheelIsOneStepOfTheArrows)
{
    const struct {
        const char* text;
        std::vector<int> turns;
        const char* stepped;
        int steps;
    } cases[] = {
        {"5", {120}, "6", 1},
        {"5", {-120}, "4", 1},
        {"5", {360}, "8", 3},
        {"5", {30, 30, 30, 30}, "6", 1},
        {"5", {90, -30, 60}, "6", 1},
        {"5", {-180, -60}, "3", 2},
        {"15", {1200}, "16", 2},
        {"16", {120}, "16", 1},
        {"2", {-2147483640}, "1", 2},
        {"abc", {120}, "2", 1},  // from the minimum, as an arrow steps
        {"99", {-120}, "16", 1},  // from what was typed, as an arrow steps
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        spin().text = c.text;
        spin().events->nativeTextChanged();
        const std::size_t before = logSize();
        for (int turn : c.turns) spin().events->nativeWheel(turn);
        EXPECT_EQ(spin().text, c.stepped);
        int steps = 0;
        for (const std::string& asked : platform_->logSince(before)) steps += asked.starts_with("SpinEdit1 setText");
        EXPECT_EQ(steps, c.steps);
    }
}

// Without its editor the field is read-only to the user by every path the window system has
// (typing, Delete, Backspace, pasting, cutting), and drops each typed character with a beep; the
// arrows and the Up and Down keys still step it.
TEST_F(SpinEdit, WithoutItsEditorNothingTheUserTypesGoesIn)
{
    open();
    // A native field is made taking edits: neither is asked.
    EXPECT_EQ(spin().readOnly, std::nullopt);
    EXPECT_EQ(edit().readOnly, std::nullopt);
    Form1->SpinEdit1->SetEditorEnabled(false);
    EXPECT_EQ(spin().readOnly, true);
    for (char32_t typed : {U'5', U'\b', char32_t(22), char32_t(24), char32_t(127)}) {
        SCOPED_TRACE(int(typed));
        const int beeps = platform_->beeps;
        EXPECT_FALSE(spin().events->nativeCharacter(typed));
        EXPECT_EQ(platform_->beeps - beeps, 1);
    }
    spin().events->nativeStep(+1);
    EXPECT_EQ(spin().text, "2");
    EXPECT_TRUE(spin().events->nativeKey(Key::Up));
    EXPECT_EQ(spin().text, "3");
    Form1->SpinEdit1->SetEditorEnabled(true);
    EXPECT_EQ(spin().readOnly, false);
    EXPECT_TRUE(spin().events->nativeCharacter(U'5'));
}

}  // namespace
