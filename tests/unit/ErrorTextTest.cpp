#include "rules/ErrorText.h"

#include <gtest/gtest.h>

using gui::rules::errorBoxText;

TEST(ErrorText, AddsAFullStopAfterACharacterCodedAboveIt)
{
    const struct {
        const char* message;
        const char* expected;
    } cases[] = {
        {"Brak pliku", "Brak pliku."},     // a letter
        {"Kod 7", "Kod 7."},               // a digit
        {"Powód:", "Powód:."},             // a colon
        {"Dlaczego?", "Dlaczego?."},       // a question mark
        {"Zażółć", "Zażółć."},             // a letter outside ASCII
        {"Gotowe.", "Gotowe."},            // a full stop
        {"Uwaga!", "Uwaga!"},              // an exclamation mark
        {"(x)", "(x)"},                    // a closing parenthesis
        {"a,", "a,"},                      // a comma
        {"a-", "a-"},                      // a hyphen
        {"a ", "a "},                      // a space
        {"", ""},                          // nothing to end
    };
    for (const auto& c : cases) EXPECT_EQ(errorBoxText(c.message), c.expected) << '"' << c.message << '"';
}
