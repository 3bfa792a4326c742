#include "rules/LowerCase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using gui::rules::isCased;
using gui::rules::isCaseIgnorable;
using gui::rules::simpleLowerCase;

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
