#include "Factorial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(Factorial, GivesTheProductOneToN)
{
    const struct {
        std::int32_t n;
        std::int64_t expected;
    } cases[] = {
        {1, 1},
        {2, 2},
        {5, 120},
        {12, 479001600},
        // From 13 on, 32 bits would no longer hold the product.
        {13, 6227020800},
        {16, 20922789888000},
        {20, 2432902008176640000},
    };
    for (const auto& c : cases) EXPECT_EQ(Factorial(c.n), c.expected) << c.n << "!";
}

TEST(Factorial, IsOneForZeroAndEveryNegativeNumber)
{
    for (std::int32_t n : {0, -1, -16, std::numeric_limits<std::int32_t>::min()}) EXPECT_EQ(Factorial(n), 1) << n;
}

TEST(Factorial, WrapsModulo2To64PastTwenty)
{
    // 21! = 51090942171709440000, which is 14197454024290336768 modulo 2^64.
    EXPECT_EQ(static_cast<std::uint64_t>(Factorial(21)), 14197454024290336768u);
    // From 66 on, the product holds 2^64 as a factor, so it wraps to zero.
    EXPECT_EQ(Factorial(66), 0);
}
