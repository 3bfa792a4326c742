// The number field as the class library runs it: what a typed character does, what it tells
// assistive tools, and a field without its editor.

#include "MainWindow.h"

#include <string>

using gui::platform::Key;

namespace {

class NumberField : public MainWindowTest {};

TEST_F(NumberField, TypedCharactersAreJudgedWithABeepForEachDropped)
{
    const struct {
        char32_t typed;
        bool taken;
    } cases[] = {{U'7', true}, {U'-', true}, {U',', true}, {U'.', false}, {U'a', false},
                 {U'\r', false}, {U'\b', true}, {0x119, false}};  // the fake's separator is ','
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

TEST_F(NumberField, AssistiveToolsReadItsRangeAndValueAndSetItClamped)
{
    open();
    const gui::platform::ValueRange range = spin().events->nativeRange();
    EXPECT_EQ((std::vector<int>{range.minimum, range.maximum, range.increment}),
              (std::vector<int>{Form1->SpinEdit1->MinValue(), Form1->SpinEdit1->MaxValue(), 1}));
    EXPECT_EQ((std::vector<int>{range.minimum, range.maximum}), (std::vector<int>{1, 16}));
    spin().text = "12";
    EXPECT_EQ(spin().events->nativeValue(), 12);
    spin().events->nativeSetValue(20);
    EXPECT_EQ(spin().text, "16");
}

// Without its editor the field is read-only to the user by every path the window system has
// (typing, Delete, Backspace, pasting, cutting), and drops each typed character with a beep; the
// arrows and the Up and Down keys still step it.
TEST_F(NumberField, WithoutItsEditorNothingTheUserTypesGoesIn)
{
    open();
    EXPECT_EQ(spin().readOnly, false);
    EXPECT_EQ(edit().readOnly, std::nullopt);  // a plain edit is not asked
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
