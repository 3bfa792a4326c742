#include "rules/TextLength.h"

#include <gtest/gtest.h>

#include <string>

using namespace gui::rules;

// A field keeps the beginning of a longer text, as many whole characters as its UTF-16 units hold.
TEST(TextLength, KeepsTheBeginningInWholeCharactersCountedInUtf16Units)
{
    const std::string ae = "\xC4\x99";               // ę, one unit in two bytes
    const std::string euro = "\xE2\x82\xAC";         // €, one unit in three bytes
    const std::string emoji = "\xF0\x9F\x98\x80";    // beyond U+FFFF: two units in four bytes
    const struct {
        std::string text;
        int maxLength;
        std::size_t kept;
    } cases[] = {
        {"", 3, 0},
        {"123", 3, 3},
        {"1234", 3, 3},
        {"1234", 0, 0},
        {ae + ae + ae + ae, 3, 6},
        {euro + "12", 2, 4},
        {"12" + emoji, 4, 6},
        {"12" + emoji, 3, 2},  // no half of a character
        {emoji + emoji, 3, 4},
        {std::string(100000, '9'), 256, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20) + " in " + std::to_string(c.maxLength));
        EXPECT_EQ(keptLength(c.text, c.maxLength), c.kept);
    }
}
