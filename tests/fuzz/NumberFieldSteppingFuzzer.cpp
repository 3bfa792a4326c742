// Stepping and clamping on leaving against the plain model, for any text, range, increment and
// direction. The input's first 13 bytes give the bounds, the increment and the direction; the
// rest is the field's text.

#include "FailWith.h"
#include "FuzzInput.h"
#include "NumberFieldModel.h"
#include "rules/NumberField.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

std::string describe(std::string_view text, gui::rules::Range range)
{
    return quoted(text) + " in " + std::to_string(range.min) + ".." + std::to_string(range.max);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    auto first = input.take<std::int32_t>();
    auto second = input.take<std::int32_t>();
    const auto increment = input.take<std::int32_t>();
    const int direction = (input.take<std::uint8_t>() & 1) != 0 ? +1 : -1;
    const std::string_view text = input.rest();
    // A field's range has its minimum first; every bound the field may have is allowed.
    const gui::rules::Range range{std::min(first, second), std::max(first, second)};

    const std::string stepped = gui::rules::steppedText(text, increment, direction, range);
    const std::string expectedStep = model::stepped(text, increment, direction, range.min, range.max);
    if (stepped != expectedStep)
        failWith("stepping " + describe(text, range) + " by " + std::to_string(direction * std::int64_t{increment}) +
                 " gave " + stepped + ", the model " + expectedStep);

    const std::optional<std::string> left = gui::rules::textAfterLeaving(text, range);
    const std::optional<std::string> expectedLeft = model::afterLeaving(text, range.min, range.max);
    if (left != expectedLeft)
        failWith("leaving " + describe(text, range) + " gave " + (left ? *left : "no change") + ", the model " +
                 (expectedLeft ? *expectedLeft : "no change"));
    return 0;
}
