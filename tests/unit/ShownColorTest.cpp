// The colour shown for a part of a control: the program's own, or in high contrast the system's.

#include "core/Graphics.h"

#include <gtest/gtest.h>

namespace {

using namespace gui;

TEST(ShownColor, TheProgramsOwnYieldsToTheSystemsInHighContrast)
{
    const struct {
        TColor color, systemColor;
        bool highContrast;
        TColor shown;
    } cases[] = {
        {clGreen, clWindowText, false, clGreen},
        {clGreen, clWindowText, true, clWindowText},
        {0x000000, clWindowText, true, clWindowText},  // black is a colour of the program's own too
        {0xFFFFFF, clBtnFace, true, clBtnFace},
        {0x0000FF, clWindow, false, 0x0000FF},
        {clBtnFace, clWindow, true, clBtnFace},  // a system colour is the system's in high contrast
        {clWindowText, clWindowText, true, clWindowText},
        {clSystemColor | 13, clWindowText, true, clSystemColor | 13},
    };
    for (const auto& part : cases)
        EXPECT_EQ(ShownColor(part.color, part.systemColor, part.highContrast), part.shown)
            << std::hex << part.color << " for " << part.systemColor << ", high contrast " << part.highContrast;
}

}  // namespace
