#include "rules/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace gui::rules;

namespace {

// Code points as U+XXXX, so that a failure shows which were decoded.
std::string codePoints(const std::u32string& characters)
{
    std::string out;
    for (char32_t c : characters) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

}  // namespace

TEST(Utf8, DecodesWellFormedTextAndOneReplacementForEachMalformedSequence)
{
    const struct {
        const char* bytes;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"n!", "U+006E U+0021"},
        {"silni\xC4\x99", "U+0073 U+0069 U+006C U+006E U+0069 U+0119"},
        // The shortest and the longest of each length.
        {"\xC2\x80\xDF\xBF", "U+0080 U+07FF"},
        {"\xE0\xA0\x80\xEF\xBF\xBF", "U+0800 U+FFFF"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "U+10000 U+10FFFF"},
        {"\xED\x9F\xBF\xEE\x80\x80", "U+D7FF U+E000"},  // either side of the surrogates
        // Stray continuation bytes, each on its own.
        {"\x80", "U+FFFD"},
        {"a\xBF\x80z", "U+0061 U+FFFD U+FFFD U+007A"},
        // Overlong forms: C0 and C1 begin nothing; after E0 and F0 the second byte tells.
        {"\xC0\xAF", "U+FFFD U+FFFD"},
        {"\xC1\xBF", "U+FFFD U+FFFD"},
        {"\xE0\x80\xAF", "U+FFFD U+FFFD U+FFFD"},
        {"\xF0\x80\x80\xAF", "U+FFFD U+FFFD U+FFFD U+FFFD"},
        // Surrogates, alone and as a pair.
        {"\xED\xA0\x80", "U+FFFD U+FFFD U+FFFD"},
        {"\xED\xA0\xBD\xED\xB2\xA9", "U+FFFD U+FFFD U+FFFD U+FFFD U+FFFD U+FFFD"},
        // Past U+10FFFF: after F4 the second byte tells; F5 to FF begin nothing.
        {"\xF4\x90\x80\x80", "U+FFFD U+FFFD U+FFFD U+FFFD"},
        {"\xF5\x80\x80\x80", "U+FFFD U+FFFD U+FFFD U+FFFD"},
        {"\xFF", "U+FFFD"},
        // Cut short: what was begun is one U+FFFD, and the byte that cut it is read afresh.
        {"\xC4", "U+FFFD"},
        {"\xE2\x82", "U+FFFD"},
        {"\xF0\x9F\x98", "U+FFFD"},
        {"\xE2\x82z", "U+FFFD U+007A"},
        {"\xF0\x9F\xC4\x99", "U+FFFD U+0119"},
        {"\xE2\xE2\x82\xAC", "U+FFFD U+20AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codePoints(decodeUtf8(c.bytes)), c.expected) << testing::PrintToString(std::string(c.bytes));
}

TEST(Utf8, EncodesEveryCharacterAndReplacesWhatIsNone)
{
    const struct {
        std::u32string characters;
        std::string expected;
    } cases[] = {
        {U"n!", "n!"},
        {U"\u0119", "\xC4\x99"},
        {U"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
        {U"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {{char32_t{0xD800}, char32_t{0xDFFF}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{char32_t{0x110000}, char32_t{0xFFFFFFFF}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeUtf8(c.characters), c.expected) << codePoints(c.characters);
        // What was encoded decodes to the same characters, or to the replacements of what was none.
        EXPECT_EQ(encodeUtf8(decodeUtf8(c.expected)), c.expected) << codePoints(c.characters);
    }
}
