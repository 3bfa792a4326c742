#pragma once

#include <cstddef>
#include <string_view>

namespace gui::rules {

// Unicode's simple lower-case mapping: one character for one, the same in every locale
// (U+0130, I with a dot above, lowers to i). A character without a lower case stays as it is.
char32_t simpleLowerCase(char32_t c);

// Unicode's properties Cased (letters with a case, and the few marks and symbols counted as
// such) and Case_Ignorable (marks, format characters, modifiers, apostrophes and the like, which
// a word's case looks through). A character may have both.
bool isCased(char32_t c);
bool isCaseIgnorable(char32_t c);

// The lower case of text[index] where it stands: the simple mapping, but for Unicode's final
// sigma rule. A capital sigma with a cased letter before it and none after it, looking through
// case-ignorable characters on both sides, ends a word and lowers to ς instead of σ.
char32_t lowerCaseWithin(std::u32string_view text, std::size_t index);

}  // namespace gui::rules
