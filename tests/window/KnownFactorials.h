#pragma once

// n! for n from 1 to 16, as known, not as the program computes it: what the window must show.

#include <QString>
#include <QtGlobal>

inline QString knownFactorial(int n)
{
    static const char* const known[] = {"1",        "2",         "6",          "24",          "120",
                                        "720",      "5040",      "40320",      "362880",      "3628800",
                                        "39916800", "479001600", "6227020800", "87178291200", "1307674368000",
                                        "20922789888000"};
    if (n < 1 || n > 16) qFatal("no known factorial of %d", n);
    return known[n - 1];
}
