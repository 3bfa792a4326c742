#include "LowerCase.h"

#include <algorithm>
#include <iterator>

namespace gui::rules {
namespace {

// Every step-th character from first to last lowers to itself plus delta.
struct Run {
    char32_t first;
    char32_t last;
    char32_t step;
    int delta;
};

constexpr Run runs[] = {
#include "LowerCaseTable.inc"
};

}  // namespace

char32_t simpleLowerCase(char32_t c)
{
    // The last run that starts at or before c.
    const Run* run = std::upper_bound(std::begin(runs), std::end(runs), c,
                                      [](char32_t code, const Run& r) { return code < r.first; });
    if (run == std::begin(runs)) return c;
    --run;
    if (c > run->last || (c - run->first) % run->step != 0) return c;
    return static_cast<char32_t>(static_cast<int>(c) + run->delta);
}

}  // namespace gui::rules
