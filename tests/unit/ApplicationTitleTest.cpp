#include "rules/ApplicationTitle.h"

#include <gtest/gtest.h>

using gui::rules::applicationTitle;

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopWithTheRestInLowerCase)
{
    const struct {
        const char* fileName;
        const char* expected;
    } cases[] = {
        {"dezovo", "dezovo"},
        {"DEZOVO", "Dezovo"},
        {"Dezovo.bin.old", "Dezovo"},
        {"ŁÓDŹ.exe", "Łódź"},
        {"DEZOVO.EXE", "Dezovo"},
        {"Calc.Exe", "Calc"},
        {".hidden", ""},
        {"a\\B", "a\\b"},  // a backslash in a file name is a character like any other
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.fileName), c.expected) << c.fileName;
}
