#include "rules/ApplicationTitle.h"
#include "rules/LowerCase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using gui::rules::applicationTitle;
using gui::rules::simpleLowerCase;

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

TEST(ApplicationTitle, LowersEveryScriptByTheSimpleMappingWhateverTheLocale)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"C:\\ДЕЗОВО.exe", "Дезово"},             // Cyrillic
        {"/opt/KİLİS", "Kilis"},                  // I with a dot above lowers to a plain i, not i and a dot
        {"/opt/ISPARTA", "Isparta"},              // and I to i, as outside Turkish
        {"/opt/ΣΟΦΙΑ", "Σοφια"},                  // Greek: the simple mapping knows no final sigma
        {"/opt/ՀԱՅ", "Հայ"},                      // Armenian
        {"/opt/ᏣᎳᎩ", "Ꮳꮃꭹ"},                      // Cherokee, lowered far away from its capitals
        {"/opt/ǄǅǆDŽ", "Ǆǆǆdž"},                    // a title-case digraph has a lower case too
        {"/opt/ＤＥＺＯＶＯ", "Ｄｅｚｏｖｏ"},      // full-width letters
        {"/opt/x𐐀𐐁", "x𐐨𐐩"},                      // Deseret, beyond the first plane
        {"/opt/ẞSS", "ẞss"},                      // the capital sharp s keeps its place first
        {"/opt/aẞ", "aß"},
        {"/opt/ABC123_-ÄÖ", "Abc123_-äö"},
        {"/opt/中文ＡＢ", "中文ａｂ"},             // no case: stays as it is
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.path, "\\/"), c.expected) << c.path;
}

// The table the build made, against a plain reading of the character database it was made from:
// every character with a simple lower case gets it, and every other one stays itself.
TEST(LowerCase, AgreesWithTheCharacterDatabaseForEveryCharacter)
{
    std::ifstream database(DEZOVO_UNICODE_DATA);
    ASSERT_TRUE(database) << "cannot read " << DEZOVO_UNICODE_DATA;
    std::map<char32_t, char32_t> lower;
    for (std::string line; std::getline(database, line);) {
        std::istringstream fields(line);
        std::string field[14];
        for (std::string& f : field) std::getline(fields, f, ';');
        if (!field[13].empty()) lower[std::stoul(field[0], nullptr, 16)] = std::stoul(field[13], nullptr, 16);
    }
    ASSERT_GT(lower.size(), 1000u);
    int wrong = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const auto mapped = lower.find(c);
        const char32_t expected = mapped != lower.end() ? mapped->second : c;
        if (simpleLowerCase(c) != expected && ++wrong <= 10)
            ADD_FAILURE() << std::hex << "U+" << unsigned(c) << " lowers to U+" << unsigned(simpleLowerCase(c))
                          << ", not U+" << unsigned(expected);
    }
    EXPECT_EQ(wrong, 0);
}
