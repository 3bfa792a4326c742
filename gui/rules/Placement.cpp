#include "Placement.h"

#include <algorithm>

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

}  // namespace

Rect keptOnScreen(Rect frame, Rect workArea)
{
    return {keptWithin(frame.left, frame.width, workArea.left, workArea.width),
            keptWithin(frame.top, frame.height, workArea.top, workArea.height), frame.width, frame.height};
}

}  // namespace gui::rules
