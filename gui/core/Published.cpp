#include "Published.h"

#include "rules/SameText.h"

#include <limits>
#include <stdexcept>

namespace gui::published {

int toInteger(const PropertyValue& value)
{
    if (value.kind != PropertyValue::Kind::Integer) throw std::invalid_argument("expected an integer");
    if (value.integer < std::numeric_limits<int>::min() || value.integer > std::numeric_limits<int>::max())
        throw std::invalid_argument("integer out of range");
    return static_cast<int>(value.integer);
}

bool toBoolean(const PropertyValue& value)
{
    if (value.kind == PropertyValue::Kind::Identifier) {
        if (rules::sameText(value.text, "True")) return true;
        if (rules::sameText(value.text, "False")) return false;
    }
    throw std::invalid_argument("expected True or False");
}

std::string toString(const PropertyValue& value)
{
    if (value.kind != PropertyValue::Kind::String) throw std::invalid_argument("expected a string");
    return value.text;
}

}  // namespace gui::published
