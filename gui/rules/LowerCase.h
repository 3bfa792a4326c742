#pragma once

namespace gui::rules {

// Unicode's simple lower-case mapping: one character for one, the same in every locale
// (U+0130, I with a dot above, lowers to i). A character without a lower case stays as it is.
char32_t simpleLowerCase(char32_t c);

}  // namespace gui::rules
