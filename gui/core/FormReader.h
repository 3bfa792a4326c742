#pragma once

// Builds a form from its description (FormParser.h gives the syntax).

#include "ReadError.h"
#include "TypeInfo.h"

#include <string_view>

namespace gui {

class TForm;

// Fills form, of class formClass, from a description: creates its components by class name,
// sets their properties, points the form's published fields at them and binds events to the
// form's published methods by name. Throws EReadError where the description is refused.
void readForm(TForm& form, const ClassInfo& formClass, std::string_view text, std::string_view sourceName);

}  // namespace gui
