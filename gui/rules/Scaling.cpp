#include "Scaling.h"

namespace gui::rules {

int scaledFontHeight(int fontHeight, int screenPixelsPerInch, int designPixelsPerInch)
{
    return mulDiv(fontHeight, screenPixelsPerInch, designPixelsPerInch);
}

bool isScreenDensity(int pixelsPerInch)
{
    constexpr int leastReported = 96, mostReported = 480;
    return pixelsPerInch >= leastReported / 2 && pixelsPerInch <= mostReported * 2;
}

bool isDrawableScale(double devicePixelRatio)
{
    // Written so that a ratio that is not a number is refused too.
    return devicePixelRatio >= leastDrawableScale && devicePixelRatio <= greatestDrawableScale;
}

Size scaledOuterSize(Size designOuter, Size designFrame, Size frame, Ratio clientScale)
{
    return {clientScale.apply(designOuter.width - designFrame.width) + frame.width,
            clientScale.apply(designOuter.height - designFrame.height) + frame.height};
}

}  // namespace gui::rules
