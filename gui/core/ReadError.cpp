/*
 * Builds the text of a refusal by putting the place before the reason, adding the object and
 * property parts only when their names are not empty.
 */
#include "ReadError.h"

namespace gui {

std::string formatReadError(std::string_view sourceName, SourcePosition at, std::string_view objectName,
                            std::string_view propertyName, std::string_view what)
{
    std::string message = std::string(sourceName) + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": ";
    if (!objectName.empty()) message += "object " + std::string(objectName) + ": ";
    if (!propertyName.empty()) message += "property " + std::string(propertyName) + ": ";
    return message + std::string(what);
}

}  // namespace gui
