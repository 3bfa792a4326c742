#include "rules/ControlCharacters.h"

#include <gtest/gtest.h>

using gui::rules::isControlCharacter;
using gui::rules::isEditCommand;

// Unicode's control characters, at each edge of its three runs, beside the format and separator
// characters that are not controls; and of them, the commands that a key types for an edit.
TEST(ControlCharacters, AreC0DelAndC1OfWhichC0AreAnEditsCommands)
{
    const struct {
        char32_t character;
        bool control;
        bool editCommand;
    } cases[] = {
        {0x00, true, true},      {U'\b', true, true},    {U'\t', true, true},    {U'\r', true, true},
        {0x16, true, true},      {0x1F, true, true},     {U' ', false, false},   {U'~', false, false},
        {0x7F, true, false},      {0x80, true, false},    {0x85, true, false},    {0x9F, true, false},
        {0xA0, false, false},    {0xAD, false, false},   {0x2028, false, false}, {0xFEFF, false, false},
        {0x10FFFF, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isControlCharacter(c.character), c.control) << std::hex << unsigned(c.character);
        EXPECT_EQ(isEditCommand(c.character), c.editCommand) << std::hex << unsigned(c.character);
    }
}
