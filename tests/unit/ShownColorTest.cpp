// The colour shown for a part of a control: the program's own, or in high contrast the system's.

#include "rules/ShownColor.h"

#include <gtest/gtest.h>

namespace {

using gui::rules::shownColor;
using gui::rules::systemColorFlag;

constexpr unsigned green = 0x008000;
constexpr unsigned buttonFace = systemColorFlag | 15;
constexpr unsigned windowText = systemColorFlag | 8;
constexpr unsigned window = systemColorFlag | 5;

TEST(ShownColor, TheProgramsOwnYieldsToTheSystemsInHighContrast)
{
    const struct {
        unsigned color, systemColor;
        bool highContrast;
        unsigned shown;
    } cases[] = {
        {green, windowText, false, green},
        {green, windowText, true, windowText},
        {0x000000, windowText, true, windowText},  // black is a colour of the program's own too
        {0xFFFFFF, buttonFace, true, buttonFace},
        {0x0000FF, window, false, 0x0000FF},
        {buttonFace, window, true, buttonFace},  // a system colour is the system's in high contrast
        {windowText, windowText, true, windowText},
        {systemColorFlag | 13, windowText, true, systemColorFlag | 13},
    };
    for (const auto& part : cases)
        EXPECT_EQ(shownColor(part.color, part.systemColor, part.highContrast), part.shown)
            << std::hex << part.color << " for " << part.systemColor << ", high contrast " << part.highContrast;
}

}  // namespace
