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

struct CodeRange {
    char32_t first;
    char32_t last;
};

#include "LowerCaseTable.inc"

// The last entry of a table sorted by first that starts at or before c, or nullptr.
template <class Entry, std::size_t size>
const Entry* entryAtOrBefore(const Entry (&table)[size], char32_t c)
{
    const Entry* entry = std::upper_bound(std::begin(table), std::end(table), c,
                                          [](char32_t code, const Entry& e) { return code < e.first; });
    return entry == std::begin(table) ? nullptr : entry - 1;
}

template <std::size_t size>
bool inRanges(const CodeRange (&ranges)[size], char32_t c)
{
    const CodeRange* range = entryAtOrBefore(ranges, c);
    return range != nullptr && c <= range->last;
}

// Whether the characters from `from` towards `end` reach a cased letter with only case-ignorable
// ones on the way. A cased character ends the search even where it is case-ignorable too.
template <class Iterator>
bool reachesCasedLetter(Iterator from, Iterator end)
{
    for (; from != end; ++from) {
        if (isCased(*from)) return true;
        if (!isCaseIgnorable(*from)) return false;
    }
    return false;
}

constexpr char32_t capitalSigma = U'Σ';
constexpr char32_t finalSigma = U'ς';

}  // namespace

char32_t simpleLowerCase(char32_t c)
{
    const Run* run = entryAtOrBefore(lowerCaseRuns, c);
    if (run == nullptr || c > run->last || (c - run->first) % run->step != 0) return c;
    return static_cast<char32_t>(static_cast<int>(c) + run->delta);
}

bool isCased(char32_t c)
{
    return inRanges(casedRanges, c);
}

bool isCaseIgnorable(char32_t c)
{
    return inRanges(caseIgnorableRanges, c);
}

char32_t lowerCaseWithin(std::u32string_view text, std::size_t index)
{
    const auto at = text.begin() + static_cast<std::ptrdiff_t>(index);
    if (*at == capitalSigma && reachesCasedLetter(std::make_reverse_iterator(at), text.rend()) &&
        !reachesCasedLetter(at + 1, text.end()))
        return finalSigma;
    return simpleLowerCase(*at);
}

}  // namespace gui::rules
