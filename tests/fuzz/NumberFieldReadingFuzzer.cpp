// The number field's reading rule against the plain model: any text reads the same by both.

#include "FailWith.h"
#include "NumberFieldModel.h"
#include "rules/NumberField.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> parsed = gui::rules::parseInteger(text);
    const std::optional<std::int64_t> expected = model::read(text);
    if (parsed.has_value() != expected.has_value() || (parsed && *parsed != *expected))
        failWith("parseInteger(" + quoted(text) + ") gave " + (parsed ? std::to_string(*parsed) : "nothing") +
                 ", the model " + (expected ? std::to_string(*expected) : "nothing"));
    // Text that is not a number reads as the field's minimum, whatever that is.
    for (std::int32_t minValue : {1, 0, -5, INT32_MIN, INT32_MAX}) {
        if (gui::rules::readValue(text, minValue) != model::readValue(text, minValue))
            failWith("readValue(" + quoted(text) + ", " + std::to_string(minValue) + ") differs from the model");
    }
    return 0;
}
