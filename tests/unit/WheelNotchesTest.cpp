#include "rules/WheelNotches.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using gui::rules::WheelNotches;

// Each case is a run of turns on one field, and the notches that each turn completes.
TEST(WheelNotches, PartsOfANotchAddUpAndWholeNotchesStepAtOnce)
{
    const struct {
        const char* what;
        std::vector<int> turns;
        std::vector<int> notches;
    } cases[] = {
        {"one notch up, one down", {120, -120}, {1, -1}},
        {"several notches in one turn", {360, -240}, {3, -2}},
        {"a high-resolution wheel's eighths", {15, 15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"a notch and a part, then the part completed", {150, 90}, {1, 1}},
        {"down in parts", {-60, -60, -60}, {0, -1, 0}},
        {"a part taken back is no notch", {60, -60, 60}, {0, 0, 0}},
        {"a part up, then a notch down", {60, -120, -60}, {0, 0, -1}},
        {"no turn", {0}, {0}},
        {"the largest turns", {INT_MAX, INT_MIN}, {INT_MAX / 120, (INT_MIN + INT_MAX % 120) / 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WheelNotches wheel;
        std::vector<int> notches;
        for (int turn : c.turns) notches.push_back(wheel.add(turn));
        EXPECT_EQ(notches, c.notches);
    }
}
