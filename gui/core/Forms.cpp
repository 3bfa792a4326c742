#include "Forms.h"

#include "Application.h"
#include "FormReader.h"
#include "Published.h"
#include "StdCtrls.h"
#include "platform/Resources.h"
#include "rules/Placement.h"
#include "rules/Scaling.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gui {

GUI_PUBLISHED_CLASS(TForm, TWinControl,
    .properties = {
        published::string("Caption", &TForm::SetCaption),
        published::integer("PixelsPerInch", &TForm::SetPixelsPerInch),
        published::integer("TextHeight", &TForm::SetTextHeight),
        published::boolean("OldCreateOrder", &TForm::SetOldCreateOrder)
    })

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetSystemColor(clBtnFace);
}

TForm::~TForm()
{
    // The controls' native windows go before the form's, which holds them.
    tabOrder_.clear();
    DestroyComponents();
    Application->FormDestroyed(this);
}

std::vector<TControl*> TForm::Controls() const
{
    std::vector<TControl*> controls;
    for (TComponent* component : Components())
        if (auto* control = dynamic_cast<TControl*>(component)) controls.push_back(control);
    return controls;
}

void TForm::ReadDescription(const ClassInfo& formClass, platform::Platform& platform)
{
    std::string resourceName = formClass.name;
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const resources::Resource description = resources::find(resourceName);
    if (description.name.empty()) throw EReadError("no form description for " + formClass.name);
    readForm(*this, formClass, description.data, description.fileName);
    className_ = formClass.name;
    RememberDesign();
    std::string texts = Caption();
    for (TControl* control : Controls()) {
        control->RememberDesign();
        texts += control->Text();
    }
    Application->UseCharacters(texts);
    // At the density of the monitor that it opens on, which need not be the system's.
    ScaleToScreen(platform, platform.pixelsPerInchAt(Left(), Top()));
}

// Always from the designed values, so that moving between densities leaves no rounding behind.
void TForm::ScaleToScreen(platform::Platform& platform, int screenPixelsPerInch)
{
    screenPixelsPerInch_ = screenPixelsPerInch;
    const int fontHeight = rules::scaledFontHeight(DesignFontHeight(), screenPixelsPerInch, pixelsPerInch_);
    if (Font().Height() != fontHeight) Font().SetHeight(fontHeight);

    const int measured = platform.lineHeight(NativeFont());
    clientScale_ = textHeight_ > 0 && measured != textHeight_ ? platform::Ratio{measured, textHeight_} : platform::Ratio{};
    for (TControl* control : Controls()) control->ScaleFromDesign(clientScale_, platform);
}

void TForm::ShowBounds()
{
    PlaceFrame();
}

// The window is made where it opens, at its size.
platform::Rect TForm::InitialBounds()
{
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
    if (nativeForm_ == nullptr || nativeForm_->state() != platform::WindowState::Normal) return;
    ApplyFrame(LaidOutFrameAt(Left(), Top()));
}

platform::Rect TForm::LaidOutFrameAt(int left, int top)
{
    const platform::Platform& platform = Application->Platform();
    const platform::Size designFrame = nativeForm_ != nullptr ? nativeForm_->designedFrameSize(pixelsPerInch_)
                                                              : platform.newFormDesignedFrameSize(pixelsPerInch_);
    const platform::Size frame = nativeForm_ != nullptr ? nativeForm_->frameSize(screenPixelsPerInch_)
                                                        : platform.newFormFrameSize(screenPixelsPerInch_);
    const platform::Size outer = rules::scaledOuterSize({Width(), Height()}, designFrame, frame, clientScale_);
    placedWithFrame_ = frame;
    return rules::keptOnScreen({left, top, outer.width, outer.height}, Application->Platform().workAreaAt(left, top));
}

void TForm::ApplyFrame(const platform::Rect& frame)
{
    placedFrame_ = frame;
    nativeForm_->setBounds(placedFrame_);
}

// The window system's frame is known once the window shows (a window manager adds it then); the
// client area keeps its size inside it.
void TForm::nativeFrameChanged()
{
    if (nativeForm_->frameSize(screenPixelsPerInch_) != placedWithFrame_) PlaceFrame();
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
    ScaleToScreen(platform, pixelsPerInch);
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

// High contrast may have come or gone: every colour shows as the rule has it now.
void TForm::nativeSystemColorsChanged()
{
    SystemColorsChanged();
    for (TControl* control : Controls()) control->SystemColorsChanged();
}

std::unique_ptr<platform::NativeControl> TForm::CreateNative(platform::Platform& platform,
                                                             const platform::InitialState& state)
{
    auto native = platform.createForm(*this, className_, state);
    nativeForm_ = native.get();
    return native;
}

void TForm::CreateWindowHandle(platform::Platform& platform)
{
    CreateHandle(platform);

    // In the order they were made, but for a label's focus control, made right after the label: a
    // window system that names a control after the window before it (Windows, in z-order) then
    // has nothing to move.
    const auto make = [&](TControl& control) {
        if (control.Parent() == this && !control.HandleAllocated()) control.CreateHandle(platform);
    };
    tabOrder_.clear();
    for (TControl* control : Controls()) {
        make(*control);
        if (auto* label = dynamic_cast<TLabel*>(control); label != nullptr && label->FocusControl() != nullptr)
            make(*label->FocusControl());
    }
    for (TControl* control : Controls())
        if (auto* focusable = dynamic_cast<TWinControl*>(control); focusable != nullptr && control->Parent() == this)
            tabOrder_.push_back(focusable);
    for (TControl* control : Controls())
        if (control->HandleAllocated()) control->FormHandlesCreated();
    // Controls without a tab order of their own keep their place in the order they were made.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(), [](const TWinControl* a, const TWinControl* b) {
        const auto key = [](const TWinControl* c) { return c->TabOrder() < 0 ? INT32_MAX : c->TabOrder(); };
        return key(a) < key(b);
    });
}

void TForm::Show(platform::WindowState state)
{
    if (activeControl_ == nullptr && !tabOrder_.empty()) FocusControl(*tabOrder_.front(), platform::FocusReason::Other);
    nativeForm_->show(state);
}

void TForm::FocusControl(TWinControl& control, platform::FocusReason reason)
{
    MoveFocus(control, reason);
    if (control.HandleAllocated()) control.Native()->setFocus(reason);
}

// A result told while the window was not active stays for assistive tools only until the window
// is activated: from then on they follow the focused control, which tells what is current.
void TForm::FocusArrived(TWinControl& control, platform::FocusReason reason)
{
    const bool givenBack = reason == platform::FocusReason::Restored && activeControl_ != nullptr;
    if (givenBack) EndAnnouncement();
    MoveFocus(control, givenBack ? std::nullopt : std::optional(reason));
}

void TForm::MoveFocus(TWinControl& control, std::optional<platform::FocusReason> entering)
{
    // The same move reported again, as the window system carries out what the form asked.
    if (activeControl_ == &control) return;
    EndAnnouncement();
    TWinControl* left = std::exchange(activeControl_, &control);
    if (left != nullptr) left->DoExit();
    if (entering) control.DoEnter(*entering);
}

void TForm::ControlGone(TWinControl& control)
{
    std::erase(tabOrder_, &control);
    if (activeControl_ == &control) activeControl_ = nullptr;
    if (announcing_ == &control) announcing_ = nullptr;
}

void TForm::Announced(TCustomEdit& edit)
{
    if (announcing_ != &edit) EndAnnouncement();
    announcing_ = &edit;
}

void TForm::TextChanged(const TCustomEdit& edit)
{
    if (announcing_ != &edit) EndAnnouncement();
}

void TForm::EndAnnouncement()
{
    if (TCustomEdit* edit = std::exchange(announcing_, nullptr); edit != nullptr && edit->HandleAllocated())
        edit->Editor().endAnnouncement();
}

// Tab and Shift+Tab move the focus along the tab order, round from its end to its start.
bool TForm::nativeKey(platform::Key key)
{
    if (key != platform::Key::Tab && key != platform::Key::BackTab) return false;
    SelectNext(key == platform::Key::Tab ? +1 : -1);
    return true;
}

void TForm::SelectNext(int direction)
{
    if (tabOrder_.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto current = std::find(tabOrder_.begin(), tabOrder_.end(), activeControl_);
    std::ptrdiff_t next = direction > 0 ? 0 : count - 1;
    if (current != tabOrder_.end()) next = ((current - tabOrder_.begin()) + direction + count) % count;
    FocusControl(*tabOrder_[static_cast<std::size_t>(next)], platform::FocusReason::Keyboard);
}

// The window took the focus itself, as it was activated: what was told while it was not active is
// taken back, and the control that had the focus takes it back, or at first the first control in
// the tab order.
void TForm::nativeFocusIn(platform::FocusReason)
{
    EndAnnouncement();
    TWinControl* control = activeControl_ != nullptr ? activeControl_ : tabOrder_.empty() ? nullptr : tabOrder_.front();
    if (control != nullptr) FocusControl(*control, platform::FocusReason::Other);
}

void TForm::Close()
{
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::FontChanged()
{
    TWinControl::FontChanged();
    for (TControl* control : Controls())
        if (control->ParentFont()) control->SetParentFont(true);
}

void TForm::nativeClose()
{
    Close();
}

}  // namespace gui
