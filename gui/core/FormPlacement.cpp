// Where a form goes on the screen, and at what scale: laid out from its design for the density of
// the screen it is on, kept within the work area, and laid out again as it moves to another density.

#include "Forms.h"

#include "Application.h"
#include "rules/Placement.h"
#include "rules/Scaling.h"

namespace gui {

// Always from the designed values, so that moving between densities leaves no rounding behind.
void TForm::ScaleToScreen(int screenPixelsPerInch)
{
    screenPixelsPerInch_ = screenPixelsPerInch;
    const int fontHeight = rules::scaledFontHeight(DesignFontHeight(), screenPixelsPerInch, pixelsPerInch_);
    if (Font().Height() != fontHeight) Font().SetHeight(fontHeight);

    const int measured = Application->Platform().lineHeight(NativeFont());
    clientScale_ = textHeight_ > 0 && measured != textHeight_ ? platform::Ratio{measured, textHeight_} : platform::Ratio{};
    for (TControl* control : Controls()) control->ScaleFromDesign(clientScale_);
}

void TForm::ShowBounds()
{
    PlaceFrame();
}

// The window is made where it opens, at its size.
platform::Rect TForm::InitialBounds()
{
    frameKnown_ = Application->Platform().newFormFrameSize(screenPixelsPerInch_).has_value();
    placedFrame_ = LaidOutFrameAt(Left(), Top());
    return placedFrame_;
}

// A window system that could not tell the frame before the window was made places it again.
void TForm::HandleCreated()
{
    nativeFrameChanged();
}

void TForm::PlaceFrame()
{
    PlaceFrameAt({Left(), Top()});
}

bool TForm::PlaceFrameAt(platform::Point corner)
{
    if (nativeForm_ == nullptr || nativeForm_->state() != platform::WindowState::Normal) return false;
    ApplyFrame(LaidOutFrameAt(corner.x, corner.y));
    return true;
}

platform::Rect TForm::LaidOutFrameAt(int left, int top)
{
    const platform::Platform& platform = Application->Platform();
    const platform::Size designFrame = nativeForm_ != nullptr ? nativeForm_->designedFrameSize(pixelsPerInch_)
                                                              : platform.newFormDesignedFrameSize(pixelsPerInch_);
    const platform::Size frame = nativeForm_ != nullptr
                                     ? nativeForm_->frameSize(screenPixelsPerInch_)
                                     : platform.newFormFrameSize(screenPixelsPerInch_).value_or(platform::Size{});
    const platform::Size outer = rules::scaledOuterSize({Width(), Height()}, designFrame, frame, clientScale_);
    placedWithFrame_ = frame;
    return rules::keptOnScreen({left, top, outer.width, outer.height}, platform.workAreaAt(left, top));
}

void TForm::ApplyFrame(const platform::Rect& frame)
{
    placedFrame_ = frame;
    nativeForm_->setBounds(placedFrame_);
}

// The window system's frame is known once the window shows (a window manager adds it then): the
// window is placed where it was laid out to open. The frame may change again later (a window
// manager draws other decorations, or none, or the system's metrics change), by when the user may
// have moved the window: it stays where the window system has it now. Either way the client area
// keeps its size inside the new frame.
void TForm::nativeFrameChanged()
{
    if (nativeForm_->frameSize(screenPixelsPerInch_) == placedWithFrame_) return;
    const platform::Rect now = nativeForm_->frame();
    const platform::Point corner = frameKnown_ ? platform::Point{now.left, now.top} : platform::Point{Left(), Top()};
    if (PlaceFrameAt(corner)) frameKnown_ = true;
}

// The window is laid out again for a density that a screen may have, and takes the frame that the
// window system suggests for it where that is a screen's suggestion for the new layout, which keeps
// the window where the user moved it; otherwise it stays where it is, at the new layout's size,
// within the work area. A window that is maximised or minimised is restored where it was, at the
// size of the new layout: the size that the window system kept for it is the old layout's, too
// small or too large for the new one. A layout at that density already has its frame: the window
// system tells a window that was placed on a monitor of another density of it as it is first
// placed there, laid out for that monitor.
void TForm::nativeDensityChanged(int pixelsPerInch, const platform::Rect& frame,
                                 std::optional<platform::Rect> suggestedFrame)
{
    if (!rules::isScreenDensity(pixelsPerInch) || pixelsPerInch == screenPixelsPerInch_) return;
    platform::Platform& platform = Application->Platform();
    ScaleToScreen(pixelsPerInch);
    nativeForm_->showAtDensity(pixelsPerInch);
    if (nativeForm_->state() != platform::WindowState::Normal) {
        const platform::Rect restored = rules::movedBy(frame, platform.workspaceOffsetAt(frame.left, frame.top));
        placedFrame_ = LaidOutFrameAt(restored.left, restored.top);
        nativeForm_->setBounds(
            rules::movedBack(placedFrame_, platform.workspaceOffsetAt(placedFrame_.left, placedFrame_.top)));
        return;
    }
    const platform::Rect laidOut = LaidOutFrameAt(frame.left, frame.top);
    const platform::Point middle = suggestedFrame ? rules::middleOf(*suggestedFrame) : platform::Point{};
    const bool suggestionTaken =
        suggestedFrame && rules::takesSuggestedFrame(*suggestedFrame, {laidOut.width, laidOut.height},
                                                     platform.workAreaAt(middle.x, middle.y));
    ApplyFrame(suggestionTaken ? *suggestedFrame : laidOut);
}

}  // namespace gui
