// The focus among a form's controls: which control has it, the tab order, and entering and
// leaving a control as the focus moves.

#include "Forms.h"

#include "StdCtrls.h"

#include <algorithm>
#include <utility>

namespace gui {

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

}  // namespace gui
