#include "ShownColor.h"

namespace gui::rules {

unsigned shownColor(unsigned color, unsigned systemColor, bool highContrast)
{
    return highContrast && (color & systemColorFlag) == 0 ? systemColor : color;
}

}  // namespace gui::rules
