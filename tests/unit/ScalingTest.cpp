#include "rules/Scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace gui::rules;

TEST(Scaling, MulDivRoundsHalvesAwayFromZeroAndSaturates)
{
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    const struct {
        int value, numerator, denominator, expected;
    } cases[] = {
        {56, 26, 29, 50},   {322, 26, 29, 289}, {-23, 120, 96, -29}, {-23, 144, 96, -35},
        {1, 1, 2, 1},       {-1, 1, 2, -1},     {3, 1, 2, 2},        {5, -1, 2, -3},
        {7, 2, -4, -4},
        {2000000000, 3, 4, 1500000000},  // the product needs more than 32 bits
        {9, 5, 0, 9},  // no denominator: unchanged
        // Past the int range: the nearer end of it, never a wrapped value.
        {max, 2, 1, max},     {min, 2, 1, min},   {max, 3, 2, max},    {min, min, 1, max},
        {min, -1, 1, max},    {min, 1, -1, max},  {max, max, -1, min},
        // The ends themselves are reached exactly.
        {min, 1, 1, min},     {max, max, max, max}, {min, -1, -1, min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
}

TEST(Scaling, ScalesTheFontByTheRatioOfScreenDensities)
{
    EXPECT_EQ(scaledFontHeight(-23, 96, 96), -23);
    EXPECT_EQ(scaledFontHeight(-23, 120, 96), -29);
    EXPECT_EQ(scaledFontHeight(-23, 192, 96), -46);
    EXPECT_EQ(scaledFontHeight(-32, 144, 96), -48);
}

TEST(Scaling, TakesOnlyDensitiesThatAScreenMayHave)
{
    const struct {
        int pixelsPerInch;
        bool taken;
    } cases[] = {
        {96, true}, {120, true}, {144, true}, {192, true}, {480, true},  // Windows' own, 100 % to 500 %
        {48, true}, {960, true},  // the ends of the margin beyond them
        {47, false}, {961, false}, {8000, false}, {0, false}, {-96, false}, {65535, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isScreenDensity(c.pixelsPerInch), c.taken) << c.pixelsPerInch;
}

TEST(Scaling, DrawsAtOneToSixteenDevicePixelsToAPixel)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double ratio;
        bool drawn;
    } cases[] = {
        {1, true}, {1.04167, true}, {1.5, true}, {2, true}, {16, true},  // Xft.dpi 100 gives 1.04167
        {0.99, false}, {0.9, false}, {0.75, false}, {0.5, false}, {0.25, false}, {0, false}, {-1, false},
        {16.01, false}, {1e9, false}, {infinity, false}, {-infinity, false},
        {std::numeric_limits<double>::quiet_NaN(), false}, {std::nextafter(1.0, 0.0), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isDrawableScale(c.ratio), c.drawn) << c.ratio;
}

TEST(Scaling, ScalesTheClientAreaInsideTheFrame)
{
    // A frame of 2 x 27 pixels around a window laid out 322 x 252, its text measuring 26 of 29.
    EXPECT_EQ(scaledOuterSize({322, 252}, {2, 27}, {2, 27}, {26, 29}), (Size{289, 229}));
    EXPECT_EQ(scaledOuterSize({322, 252}, {2, 27}, {2, 27}, {29, 29}), (Size{322, 252}));
    EXPECT_EQ(scaledOuterSize({322, 252}, {0, 0}, {0, 0}, {58, 29}), (Size{644, 504}));
    // Windows 10's frame (16 x 39 at 96 pixels per inch, 32 x 78 at 192) around the layout at twice
    // the density: the client area is the one laid out, 306 x 213, scaled; the frame is today's.
    EXPECT_EQ(scaledOuterSize({322, 252}, {16, 39}, {32, 78}, {58, 29}), (Size{612 + 32, 426 + 78}));
}
