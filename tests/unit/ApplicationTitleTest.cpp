#include "rules/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <string>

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
        {"ΣΟΦΙΑ", "Σοφια"},                 // Greek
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

TEST(ApplicationTitle, EndsAGreekWordWithTheFinalSigma)
{
    const struct {
        const char* fileName;
        const char* expected;
    } cases[] = {
        {"ΟΔΟΣ", "Οδος"},
        {"ΟΔΟΣ.EXE", "Οδος"},               // the name ends at its full stop
        {"ΑΣΑ", "Ασα"},                     // inside a word: σ
        {"ΑΣΣ", "Ασς"},
        {"ΣΟΣ", "Σος"},                     // the first character stays as it is
        {"ΟΔΟΣ ΣΟΦΙΑΣ", "Οδος σοφιας"},     // after a space a sigma begins a word
        {"1Σ", "1σ"},                       // with no cased letter before it, it ends no word
        {"ΟΔΟΣ_1", "Οδος_1"},
        {"AΣ", "Aς"},                       // any script's cased letter counts
        {"ΑΣB", "Ασb"},
        // Case-ignorable characters are looked through: marks, apostrophes, a soft hyphen.
        {"ΟΔΟ\u0301Σ", "Οδο\u0301ς"},
        {"ΟΔΟΣ\u0301", "Οδος\u0301"},
        {"ΟΔΟΣ'", "Οδος'"},
        {"ΟΔΟΣ'Α", "Οδοσ'α"},
        {"ΟΔΟΣ\u00adΑ", "Οδοσ\u00adα"},
        {"Α\u00adΣ", "Α\u00adς"},
        // The ypogegrammeni is cased as well as case-ignorable, and counts as a cased letter.
        {"ΑΣ\u0345", "Ασ\u0345"},
        {"Α\u0345Σ", "Α\u0345ς"},
        {"\u0345Σ", "\u0345ς"},
        {"ΟΔΟσ", "Οδοσ"},                   // a small sigma stays as it is
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.fileName), c.expected) << c.fileName;
}

// The title names the program in an error box's caption, so every file name gives one that shows.
TEST(ApplicationTitle, IsNeverEmptyAndShowsEveryByte)
{
    const struct {
        const char* fileName;
        const char* expected;
    } cases[] = {
        {".exe", ".exe"},                   // nothing before the full stop: the file name itself
        {".hidden", ".hidden"},
        {".EXE", ".Exe"},                   // and cased as any name, from its first letter
        {"..", ".."},
        {"\xff\xfe" "ABC", "\uFFFD\uFFFDabc"},  // bytes that are not UTF-8, each shown
        {"DEZ\xC3OVO", "Dez\uFFFDovo"},       // a sequence cut short
        {"\xC0\xAF.exe", "\uFFFD\uFFFD"},     // an overlong slash is no slash
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.fileName), c.expected) << c.fileName;
}

// Marks of direction, joiners and other characters that casing looks through are not the name's
// first letter: the first that counts keeps its case, and those before it stay as they are.
TEST(ApplicationTitle, CasesFromTheFirstCharacterThatCasingDoesNotLookThrough)
{
    const struct {
        const char* fileName;
        const char* expected;
    } cases[] = {
        {"\u200Fdezovo", "\u200Fdezovo"},     // a right-to-left mark
        {"\u200FDEZOVO", "\u200FDezovo"},
        {"\u200E\u200BÉCLAIR", "\u200E\u200BÉclair"},  // a left-to-right mark, a zero-width space
        {"\uFEFFΟΔΟΣ", "\uFEFFΟδος"},         // a byte order mark
        {"'DEZOVO", "'Dezovo"},             // an apostrophe
        {"\u0301ABC", "\u0301Abc"},         // a mark with no letter to sit on
        {"\u200F1ABC", "\u200F1abc"},       // a digit counts
        {"\u200F", "\u200F"},
    };
    for (const auto& c : cases) EXPECT_EQ(applicationTitle(c.fileName), c.expected) << c.fileName;
}
