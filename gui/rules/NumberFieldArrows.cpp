#include "NumberFieldArrows.h"

#include <algorithm>
#include <cstdint>

namespace gui::rules {

int numberFieldArrowsWidth(Size field, int systemArrowWidth)
{
    // In 64 bits, so that two fifths of the tallest field does not overflow.
    const std::int64_t twoFifthsOfHeight = std::int64_t{std::max(field.height, 0)} * 2 / 5;
    const std::int64_t wanted = std::max({std::int64_t{systemArrowWidth}, twoFifthsOfHeight, std::int64_t{1}});
    return static_cast<int>(std::min(wanted, std::int64_t{std::max(field.width, 0) / 2}));
}

}  // namespace gui::rules
