#include "StdCtrls.h"

#include "Application.h"
#include "Published.h"
#include "rules/ChangeTelling.h"
#include "rules/ControlCharacters.h"

namespace gui {

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetSystemColor(clBtnFace);
}

GUI_PUBLISHED_CLASS(TLabel, TControl,
    .create = &published::create<TLabel>,
    .properties = {
        published::string("Caption", &TLabel::SetCaption),
        published::component("FocusControl", &TLabel::SetFocusControl, "a control that takes the focus")
    })

void TLabel::SetFocusControl(TWinControl* control)
{
    focusControl_ = control;
    ShowFocusControl();
}

void TLabel::FormHandlesCreated()
{
    ShowFocusControl();
}

void TLabel::Notification(TComponent& removed)
{
    TControl::Notification(removed);
    if (&removed == focusControl_) SetFocusControl(nullptr);
}

void TLabel::ShowFocusControl()
{
    if (!HandleAllocated()) return;
    auto& label = static_cast<platform::NativeLabel&>(*Native());
    if (focusControl_ == nullptr) label.setFocusControl(nullptr);
    else if (focusControl_->HandleAllocated()) label.setFocusControl(focusControl_->Native());
}

std::unique_ptr<platform::NativeControl> TLabel::CreateNative(const platform::InitialState& state)
{
    return Application->Platform().createLabel(ParentNative(), state);
}

void TLabel::AdjustSize()
{
    const platform::Size extent = Application->Platform().textExtent(NativeFont(), Caption());
    SetBounds({Left(), Top(), extent.width, extent.height});
}

GUI_PUBLISHED_CLASS(TButton, TWinControl,
    .create = &published::create<TButton>,
    .properties = {published::string("Caption", &TButton::SetCaption)})

std::unique_ptr<platform::NativeControl> TButton::CreateNative(const platform::InitialState& state)
{
    return Application->Platform().createButton(ParentNative(), *this, state);
}

void TButton::Click()
{
    if (TForm* form = ParentForm()) form->FocusControl(*this, platform::FocusReason::Mouse);
    TWinControl::Click();
}

// A button that the window system keeps from input presses by no path, as the system's own do not:
// a press that was on its way as it was disabled included.
void TButton::nativeClick()
{
    if (HandleAllocated() && !Native()->takesInput()) return;
    Application->Guard([this] { Click(); });
}

bool TButton::nativeKey(platform::Key key)
{
    // The native button takes the space bar itself; Enter presses it too, as it has the focus.
    if (key != platform::Key::Enter) return false;
    nativeClick();
    return true;
}

GUI_PUBLISHED_CLASS(TCustomEdit, TWinControl,
    .properties = {
        published::string("Text", &TCustomEdit::SetText),
        published::boolean("AutoSelect", &TCustomEdit::SetAutoSelect)
    })

std::size_t TCustomEdit::KeptLength(std::string_view text) const
{
    return rules::keptLength(text, MaxLength());
}

// The bound holds before the field shows any text but the library's own, which was kept to it.
void TCustomEdit::HandleCreated()
{
    Editor().setMaxLength(MaxLength());
}

bool TCustomEdit::nativeCharacter(char32_t character)
{
    if (AcceptsCharacter(character)) return true;
    Application->Beep();
    return false;
}

void TCustomEdit::nativeCharacterRefused(char32_t character)
{
    // A control character is a command to the field; one it has not loses no text.
    if (!rules::isControlCharacter(character)) Application->Beep();
}

bool TCustomEdit::HasFocus() const
{
    const TForm* form = ParentForm();
    return form != nullptr && form->ActiveControl() == this && HandleAllocated() && Native()->holdsFocus();
}

// A new text shows from its beginning, the leading digits of a long number first, as the system's
// edit shows it.
void TCustomEdit::TextSet()
{
    Editor().moveCaretToStart();
    TellOfChange(true);
}

// A text that the library set is told as it is set; one from elsewhere, as it arrives. The
// field's first text, as its native control is made, is no change.
void TCustomEdit::nativeTextChanged()
{
    if (TForm* form = ParentForm()) form->TextChanged(*this);
    if (Settle() && !ShowsTextSet()) TellOfChange(false);
}

void TCustomEdit::TellOfChange(bool byTheLibrary)
{
    if (!HandleComplete()) return;
    switch (rules::tellingOfChange(HoldsValue(), HasFocus(), byTheLibrary)) {
    case rules::Telling::Nothing: break;
    case rules::Telling::NewText:
        Editor().announce(Text());
        if (TForm* form = ParentForm()) form->Announced(*this);
        break;
    case rules::Telling::NewValue: ShowValue(true); break;
    }
}

void TCustomEdit::DoEnter(platform::FocusReason reason)
{
    if (autoSelect_ && reason != platform::FocusReason::Mouse && HandleAllocated()) Editor().selectAll();
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}

GUI_PUBLISHED_CLASS(TEdit, TCustomEdit,
    .create = &published::create<TEdit>)

std::unique_ptr<platform::NativeControl> TEdit::CreateNative(const platform::InitialState& state)
{
    return Application->Platform().createEdit(ParentNative(), *this, state);
}

}  // namespace gui
