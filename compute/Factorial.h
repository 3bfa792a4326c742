#pragma once

#include <cstdint>

// n! for any whole number n: 1 for n of 0 or less, otherwise the product 1 * 2 * ... * n.
// The product is 64 bits wide, so it is exact up to 20!; beyond that it wraps modulo 2^64.
std::int64_t Factorial(std::int32_t n);
