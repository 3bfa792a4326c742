#include "rules/ProgramName.h"

#include <gtest/gtest.h>

#include <string>

using gui::rules::fileNameOfExecutableLink;
using gui::rules::textForOneLine;

// The program's name begins each of its lines on stderr: whatever its file is named, the line
// stays one line, and nothing in it reaches a terminal as a command.
TEST(ProgramName, ForOneLineShowsEveryControlCharacterAsTheReplacementCharacter)
{
    const struct {
        std::string fileName;
        const char* expected;
    } cases[] = {
        {"dezovo", "dezovo"},
        {"two\nlines", "two\uFFFDlines"},
        {"a\r\tb", "a\uFFFD\uFFFDb"},
        {"\x1b[31mred", "\uFFFD[31mred"},    // an escape sequence
        {"del\x7f", "del\uFFFD"},
        {"c1\u0085\u009b", "c1\uFFFD\uFFFD"},  // next line and the introducer of a command, as characters
        {"\x9b", "\uFFFD"},                  // and as a byte on its own, which is no UTF-8
        {"a\u2028b\u2029c", "a\uFFFDb\uFFFDc"},  // Unicode's line and paragraph separators
        {std::string("nul\0byte", 8), "nul\uFFFDbyte"},
        {"Łódź ΟΔΟΣ", "Łódź ΟΔΟΣ"},          // any other character, as it is
    };
    for (const auto& c : cases) EXPECT_EQ(textForOneLine(c.fileName), c.expected) << c.fileName;
}

TEST(ProgramName, OfTheExecutablesLinkIsItsFileNameWithoutTheMarkOfADeletedFile)
{
    const struct {
        const char* target;
        const char* expected;
    } cases[] = {
        {"/usr/bin/dezovo", "dezovo"},
        {"/usr/bin/dezovo (deleted)", "dezovo"},              // upgraded while it runs
        {"/opt/my apps/dezovo 2 (deleted)", "dezovo 2"},
        {"/tmp/dezovo (deleted) (deleted)", "dezovo (deleted)"},  // a file that was named so
        {"/tmp/dezovo(deleted)", "dezovo(deleted)"},
        {"/tmp/a (deleted)/dezovo", "dezovo"},
        {"dezovo", "dezovo"},
    };
    for (const auto& c : cases) EXPECT_EQ(fileNameOfExecutableLink(c.target), c.expected) << c.target;
}
