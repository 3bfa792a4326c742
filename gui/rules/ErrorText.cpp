#include "ErrorText.h"

namespace gui::rules {

std::string errorBoxText(std::string message)
{
    // Bytes are compared unsigned, so a message ending in any non-ASCII character, whose UTF-8
    // bytes are all above 0x7F, gets its full stop as its code point says it should.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace gui::rules
