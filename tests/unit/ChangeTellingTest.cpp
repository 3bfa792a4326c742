/*
 * Checks tellingOfChange against a truth table: three yes-or-no facts about a changed field go in,
 * and one Telling comes out.
 */
#include "rules/ChangeTelling.h"

#include <gtest/gtest.h>

using gui::rules::Telling;
using gui::rules::tellingOfChange;

TEST(ChangeTelling, ANumberFieldTellsEveryValueATextFieldOnlyTheLibrarysTextWhileUnfocused)
{
    // Three flags make 2 x 2 x 2 = 8 rows, so each combination is pinned. For a number field the
    // other two flags make no difference.
    const struct {
        bool numberField;
        bool fieldHasFocus;
        bool changedByTheLibrary;
        Telling expected;
    } cases[] = {
        {true, true, true, Telling::NewValue},
        {true, true, false, Telling::NewValue},
        {true, false, true, Telling::NewValue},
        {true, false, false, Telling::NewValue},
        {false, false, true, Telling::NewText},
        {false, true, true, Telling::Nothing},   // the screen reader reads the focused field itself
        {false, true, false, Telling::Nothing},  // the user's own typing
        {false, false, false, Telling::Nothing},
    };
    // The message spells out the flags, since a bare Telling wouldn't show which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(tellingOfChange(c.numberField, c.fieldHasFocus, c.changedByTheLibrary), c.expected)
            << (c.numberField ? "number field" : "text field") << (c.fieldHasFocus ? ", focused" : ", unfocused")
            << (c.changedByTheLibrary ? ", set by the library" : ", edited by the user");
}
