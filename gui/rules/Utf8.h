#pragma once

#include <string>
#include <string_view>

namespace gui::rules {

// UTF-8 to code points and back. A malformed byte decodes as U+FFFD, so any bytes decode.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace gui::rules
