#include "ScreenChoice.h"

#include "Placement.h"
#include "Scaling.h"

namespace gui::rules {

std::optional<ScreenPlace> drawablePlace(std::span<const ScreenShape> screens, std::optional<std::size_t> on,
                                         std::optional<std::size_t> drawnOn, Rect frame)
{
    const auto drawable = [&](std::optional<std::size_t> screen) {
        return screen && *screen < screens.size() && isDrawableScale(screens[*screen].devicePixelRatio);
    };
    if (drawable(on)) return ScreenPlace{*on, frame};
    std::optional<std::size_t> chosen = drawnOn;
    for (std::size_t screen = 0; !drawable(chosen) && screen < screens.size(); ++screen) chosen = screen;
    if (!drawable(chosen)) return std::nullopt;
    return ScreenPlace{*chosen, keptOnScreen(frame, screens[*chosen].workArea)};
}

}  // namespace gui::rules
