#pragma once

#include <string>
#include <string_view>

namespace gui::rules {

// UTF-8 to code points and back, strictly: a malformed sequence (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, a value past U+10FFFF) decodes as one U+FFFD
// for each of its longest parts that could begin a character, so any bytes decode. A value that is
// not a character (a surrogate, past U+10FFFF) encodes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace gui::rules
