#include "rules/ApplicationTitle.h"

#include <gtest/gtest.h>

using gui::rules::applicationTitle;

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopWithTheRestInLowerCase)
{
    const struct {
        const char* path;
        const char* separators;
        const char* expected;
    } cases[] = {
        {"/usr/bin/dezovo", "/", "dezovo"},
        {"/opt/DEZOVO", "/", "Dezovo"},
        {"/home/ala/Dezovo.bin.old", "/", "Dezovo"},
        {"/a.b/c/ŁÓDŹ.exe", "/", "Łódź"},
        {"C:\\Program Files\\DEZOVO.EXE", "\\/", "Dezovo"},
        {"C:/Tools/mixed\\Calc.Exe", "\\/", "Calc"},
        {"dezovo", "/", "dezovo"},
        {"/usr/bin/.hidden", "/", ""},
        {"/usr/bin/a\\B", "/", "a\\b"},  // a backslash belongs to the name where it is no separator
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.path, c.separators), c.expected) << c.path;
}
