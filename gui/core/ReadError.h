#pragma once

// A form description refused, and how its message names the place.

#include "TypeInfo.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace gui {

// The message names the file, line, column, object and property.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Unit1.form:12:5: object Label1: property Font.Heigth: unknown property"; the object and the
// property are left out where there is none.
std::string formatReadError(std::string_view sourceName, SourcePosition at, std::string_view objectName,
                            std::string_view propertyName, std::string_view what);

}  // namespace gui
