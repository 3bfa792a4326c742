#include "ControlCharacters.h"

namespace gui::rules {

bool isControlCharacter(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool isEditCommand(char32_t character)
{
    return character < 0x20;
}

}  // namespace gui::rules
