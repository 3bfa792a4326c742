#include "Factorial.h"

std::int64_t Factorial(std::int32_t n)
{
    // The product runs in unsigned arithmetic, which wraps modulo 2^64 by definition, so that
    // factors past 20 give a defined result instead of signed overflow; up to 20! its bits are
    // those of the exact value. The counter is wider than n so that it cannot overflow either.
    std::uint64_t product = 1;
    for (std::int64_t factor = 1; factor <= n; ++factor)
        product *= static_cast<std::uint64_t>(factor);
    return static_cast<std::int64_t>(product);
}
