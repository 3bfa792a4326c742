#include "rules/ScreenChoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace gui::rules;

// Two screens side by side, 1000 x 800 each, and a window of 300 x 200 frame.
TEST(ScreenChoice, KeepsTheWindowOnADrawableScreen)
{
    const Rect left{0, 0, 1000, 800};
    const Rect right{1000, 0, 1000, 800};
    const Rect onRight{1200, 100, 300, 200};
    const double nan = std::nan("");
    using Screens = std::vector<ScreenShape>;
    const struct {
        const char* what;
        Screens screens;
        std::optional<std::size_t> on, drawnOn;
        Rect frame;
        std::optional<ScreenPlace> place;
    } cases[] = {
        {"on a drawable screen, it stays", {{left, 1}, {right, 2}}, 1, 0, onRight, ScreenPlace{1, onRight}},
        {"on the greatest scale, it stays", {{left, 1}, {right, 16}}, 1, 0, onRight, ScreenPlace{1, onRight}},
        {"moved onto half a pixel, back to the right edge of the screen it was on",
         {{left, 1}, {right, 0.5}}, 1, 0, onRight, ScreenPlace{0, {700, 100, 300, 200}}},
        {"the same with the drawable screen listed second", {{right, 0.5}, {left, 1}}, 0, 1, onRight,
         ScreenPlace{1, {700, 100, 300, 200}}},
        {"just below one", {{left, 1}, {right, 0.99}}, 1, 0, onRight, ScreenPlace{0, {700, 100, 300, 200}}},
        {"above sixteen", {{left, 1}, {right, 16.5}}, 1, 0, onRight, ScreenPlace{0, {700, 100, 300, 200}}},
        {"not a number", {{left, 1}, {right, nan}}, 1, 0, onRight, ScreenPlace{0, {700, 100, 300, 200}}},
        {"the screen it was on is gone: the first drawable one",
         {{right, 0.5}, {{0, 900, 800, 600}, 0.25}, {{-800, 0, 800, 600}, 1.5}}, 0, std::nullopt, onRight,
         ScreenPlace{2, {-300, 100, 300, 200}}},
        {"the screen it was on is undrawable now: the first drawable one",
         {{left, 0.5}, {right, 1}}, 0, 0, {100, 100, 300, 200}, ScreenPlace{1, {1000, 100, 300, 200}}},
        {"on no screen, back to the one it was on", {{left, 1}, {right, 0.5}}, std::nullopt, 0,
         {5000, 100, 300, 200}, ScreenPlace{0, {700, 100, 300, 200}}},
        {"an index past the screens is none", {{left, 0.5}, {right, 1}}, 7, 9, {100, 100, 300, 200},
         ScreenPlace{1, {1000, 100, 300, 200}}},
        {"no drawable screen left", {{left, 0.5}, {right, 0.5}}, 1, 0, onRight, std::nullopt},
        {"no screen at all", {}, std::nullopt, std::nullopt, onRight, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(drawablePlace(c.screens, c.on, c.drawnOn, c.frame), c.place) << c.what;
}
