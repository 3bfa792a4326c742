#include "Spin.h"

#include "Forms.h"
#include "Published.h"

namespace gui {

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner)
{
    SetText("0");
}

GUI_PUBLISHED_CLASS(TSpinEdit, TCustomEdit,
    .create = &published::create<TSpinEdit>,
    .properties = {
        published::integer("MinValue", &TSpinEdit::SetMinValue),
        published::integer("MaxValue", &TSpinEdit::SetMaxValue),
        published::integer("Value", &TSpinEdit::SetValue),
        published::integer("Increment", &TSpinEdit::SetIncrement),
        published::boolean("EditorEnabled", &TSpinEdit::SetEditorEnabled)
    })

std::int32_t TSpinEdit::Value() const
{
    return rules::readValue(Text(), minValue_);
}

void TSpinEdit::SetValue(int value)
{
    SetText(std::to_string(rules::clampToRange(value, range())));
}

void TSpinEdit::SetEditorEnabled(bool editorEnabled)
{
    editorEnabled_ = editorEnabled;
    if (HandleAllocated()) Editor().setReadOnly(!editorEnabled_);
}

void TSpinEdit::HandleCreated()
{
    Editor().setReadOnly(!editorEnabled_);
}

void TSpinEdit::Step(int direction)
{
    SetText(rules::steppedText(Text(), increment_, direction, range()));
}

std::unique_ptr<platform::NativeControl> TSpinEdit::CreateNative(platform::Platform& platform)
{
    return platform.createNumberField(ParentNative(), *this);
}

bool TSpinEdit::AcceptsCharacter(char32_t character) const
{
    return editorEnabled_ && rules::acceptsTypedCharacter(character, Application->DecimalSeparator());
}

bool TSpinEdit::nativeKey(platform::Key key)
{
    if (key != platform::Key::Up && key != platform::Key::Down) return false;
    Step(key == platform::Key::Up ? +1 : -1);
    return true;
}

// Pressing an arrow brings the focus to the field, as a press on its text does.
void TSpinEdit::nativeStep(int direction)
{
    if (TForm* form = ParentForm()) form->FocusControl(*this, platform::FocusReason::Mouse);
    Step(direction);
}

void TSpinEdit::nativeSetValue(double value)
{
    SetValue(rules::clampRealToRange(value, range()));
}

// Text that reaches the field while another control has the focus (a drop, another program, an
// assistive tool) is taken as entered and left at once, so that a field without the focus always
// holds a value in its range, or text that is no whole number.
void TSpinEdit::nativeTextChanged()
{
    TCustomEdit::nativeTextChanged();
    const TForm* form = ParentForm();
    if (!SettingText() && (form == nullptr || form->ActiveControl() != this)) DoExit();
}

// Leaving for another control of the window; leaving for another window is no leaving.
void TSpinEdit::DoExit()
{
    if (auto clamped = rules::textAfterLeaving(Text(), range())) SetText(std::move(*clamped));
}

}  // namespace gui
