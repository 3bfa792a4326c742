#include "rules/ApplicationTitle.h"
#include "rules/LowerCase.h"
#include "rules/ProgramName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using gui::rules::applicationTitle;
using gui::rules::fileNameOfExecutableLink;
using gui::rules::isCased;
using gui::rules::isCaseIgnorable;
using gui::rules::textForOneLine;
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

namespace {

// The database's lines as their fields, split at semicolons and trimmed, comments left off.
std::vector<std::vector<std::string>> databaseLines(const char* path)
{
    std::ifstream database(path);
    EXPECT_TRUE(database) << "cannot read " << path;
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(database, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::vector<std::string> trimmed;
        for (std::string field; std::getline(fields, field, ';');) {
            const auto first = field.find_first_not_of(' ');
            trimmed.push_back(first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(' ') - first + 1));
        }
        if (!trimmed.empty()) lines.push_back(std::move(trimmed));
    }
    return lines;
}

// Checks a lookup against what the database says of every code point, reporting the first ten
// that differ.
template <class Lookup, class Expected>
void expectForEveryCodePoint(const char* what, Lookup lookup, Expected expected)
{
    int wrong = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (lookup(c) != expected(c) && ++wrong <= 10)
            ADD_FAILURE() << std::hex << what << " of U+" << unsigned(c) << " is " << unsigned(lookup(c)) << ", not "
                          << unsigned(expected(c));
    }
    EXPECT_EQ(wrong, 0) << what;
}

}  // namespace

// The tables the build made, against a plain reading of the character database they were made
// from: every character with a simple lower case gets it, and every other one stays itself.
TEST(LowerCase, AgreesWithTheCharacterDatabaseForEveryCharacter)
{
    std::map<char32_t, char32_t> lower;
    for (const auto& fields : databaseLines(DEZOVO_UNICODE_DATA))
        if (fields.size() > 13 && !fields[13].empty())
            lower[std::stoul(fields[0], nullptr, 16)] = std::stoul(fields[13], nullptr, 16);
    ASSERT_GT(lower.size(), 1000u);
    expectForEveryCodePoint("the lower case", simpleLowerCase, [&](char32_t c) {
        const auto mapped = lower.find(c);
        return mapped != lower.end() ? mapped->second : c;
    });
}

// And the two properties that the final sigma rule looks at.
TEST(LowerCase, KnowsWhichCharactersAreCasedAndWhichCaseIgnorable)
{
    std::map<std::string, std::set<char32_t>> having;
    for (const auto& fields : databaseLines(DEZOVO_UNICODE_CORE_PROPERTIES)) {
        if (fields.size() != 2) continue;
        const auto dots = fields[0].find("..");
        const char32_t first = std::stoul(fields[0].substr(0, dots), nullptr, 16);
        const char32_t last = dots == std::string::npos ? first : std::stoul(fields[0].substr(dots + 2), nullptr, 16);
        for (char32_t c = first; c <= last; ++c) having[fields[1]].insert(c);
    }
    const std::set<char32_t>& cased = having["Cased"];
    const std::set<char32_t>& caseIgnorable = having["Case_Ignorable"];
    ASSERT_GT(cased.size(), 4000u);
    ASSERT_GT(caseIgnorable.size(), 2000u);
    expectForEveryCodePoint("Cased", isCased, [&](char32_t c) { return cased.contains(c); });
    expectForEveryCodePoint("Case_Ignorable", isCaseIgnorable, [&](char32_t c) { return caseIgnorable.contains(c); });
}
