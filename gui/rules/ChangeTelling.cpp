#include "ChangeTelling.h"

namespace gui::rules {

Telling tellingOfChange(bool numberField, bool fieldHasFocus, bool changedByTheLibrary)
{
    if (numberField) return Telling::NewValue;
    return changedByTheLibrary && !fieldHasFocus ? Telling::NewText : Telling::Nothing;
}

}  // namespace gui::rules
