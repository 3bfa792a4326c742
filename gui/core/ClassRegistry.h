#pragma once

// The component classes that a form description may create by name.

#include "TypeInfo.h"

#include <string_view>

namespace gui {

// The class of that name, in any case, or nullptr.
const ClassInfo* findComponentClass(std::string_view className);

}  // namespace gui
