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
        {"a\\B", "a\\b"},                   // a backslash in a file name is a character like any other
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.fileName), c.expected) << c.fileName;
}

TEST(ApplicationTitle, LowersEveryScriptByTheSimpleMappingWhateverTheLocale)
{
    const struct {
        const char* fileName;
        const char* expected;
    } cases[] = {
        {"ДЕЗОВО.exe", "Дезово"},           // Cyrillic
        {"KİLİS", "Kilis"},                 // I with a dot above lowers to a plain i, not i and a dot
        {"ISPARTA", "Isparta"},             // and I to i, as outside Turkish
        {"ΣΟΦΙΑ", "Σοφια"},                 // Greek: the simple mapping knows no final sigma
        {"ՀԱՅ", "Հայ"},                     // Armenian
        {"ᏣᎳᎩ", "Ꮳꮃꭹ"},                     // Cherokee, lowered far away from its capitals
        {"ǄǅǆDŽ", "Ǆǆǆdž"},                 // a title-case digraph has a lower case too
        {"ＤＥＺＯＶＯ", "Ｄｅｚｏｖｏ"},   // full-width letters
        {"x𐐀𐐁", "x𐐨𐐩"},                     // Deseret, beyond the first plane
        {"ẞSS", "ẞss"},                     // the capital sharp s keeps its place first
        {"aẞ", "aß"},
        {"ABC123_-ÄÖ", "Abc123_-äö"},
        {"中文ＡＢ", "中文ａｂ"},           // no case: stays as it is
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.fileName), c.expected) << c.fileName;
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
