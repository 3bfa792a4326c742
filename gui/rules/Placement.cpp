#include "Placement.h"

#include <algorithm>
#include <climits>

namespace gui::rules {
namespace {

// The start of a span of the given length that lies within the area from areaStart on, where
// it can; the area's start where the span is longer than the area.
int keptWithin(int start, int length, int areaStart, int areaLength)
{
    const long long areaEnd = static_cast<long long>(areaStart) + areaLength;
    const long long latest = areaEnd - length;
    return static_cast<int>(std::max<long long>(areaStart, std::min<long long>(start, latest)));
}

// Whether a length is within a quarter of the wanted one, either way.
bool closeTo(int length, int wanted)
{
    const long long difference = static_cast<long long>(length) - wanted;
    return wanted > 0 && 4 * std::max(difference, -difference) <= wanted;
}

}  // namespace

Rect keptOnScreen(Rect frame, Rect workArea)
{
    return {keptWithin(frame.left, frame.width, workArea.left, workArea.width),
            keptWithin(frame.top, frame.height, workArea.top, workArea.height), frame.width, frame.height};
}

bool takesSuggestedFrame(Rect suggested, Size laidOut, Rect workArea)
{
    const Point middle = middleOf(suggested);
    const bool onScreen = middle.x >= workArea.left && middle.x - workArea.left < workArea.width &&
                          middle.y >= workArea.top && middle.y - workArea.top < workArea.height;
    return onScreen && closeTo(suggested.width, laidOut.width) && closeTo(suggested.height, laidOut.height);
}

Point middleOf(Rect frame)
{
    const auto within = [](long long value) {
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    };
    return {within(frame.left + static_cast<long long>(frame.width) / 2),
            within(frame.top + static_cast<long long>(frame.height) / 2)};
}

Rect movedBy(Rect frame, Point offset)
{
    return {frame.left + offset.x, frame.top + offset.y, frame.width, frame.height};
}

Rect movedBack(Rect frame, Point offset)
{
    return movedBy(frame, {-offset.x, -offset.y});
}

}  // namespace gui::rules
