#include "Spin.h"

#include "Application.h"
#include "Published.h"
#include "rules/NumberFieldArrows.h"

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
    SetText(std::to_string(HandleAllocated() ? rules::clampToRange(value, range()) : value));
}

void TSpinEdit::SetMinValue(int minValue)
{
    minValue_ = minValue;
    RangeChanged();
}

void TSpinEdit::SetMaxValue(int maxValue)
{
    maxValue_ = maxValue;
    RangeChanged();
}

void TSpinEdit::SetIncrement(int increment)
{
    increment_ = increment;
    RangeChanged();
}

void TSpinEdit::RangeChanged()
{
    if (!HandleComplete()) return;
    if (!HasFocus() && PutIntoRange()) return;  // the new text showed the new range too
    ShowValue(false);
}

void TSpinEdit::SetEditorEnabled(bool editorEnabled)
{
    editorEnabled_ = editorEnabled;
    if (HandleAllocated()) Editor().setReadOnly(!editorEnabled_);
}

// A native field is made taking edits.
void TSpinEdit::HandleCreated()
{
    TCustomEdit::HandleCreated();
    if (!editorEnabled_) Editor().setReadOnly(true);
    PutIntoRange();
    ShowValue(false);
}

void TSpinEdit::ShowValue(bool tellAssistiveTools)
{
    NumberField().showValue(Value(), {minValue_, maxValue_, increment_}, tellAssistiveTools);
}

int TSpinEdit::ArrowsWidth() const
{
    return rules::numberFieldArrowsWidth({Width(), Height()},
                                         Application->Platform().systemArrowWidth(ParentNative()));
}

// The arrows' width first, so that the field is placed with them.
void TSpinEdit::ShowBounds()
{
    NumberField().setArrowsWidth(ArrowsWidth());
    TCustomEdit::ShowBounds();
}

void TSpinEdit::Step(int direction)
{
    SetText(rules::steppedText(Text(), increment_, direction, range()));
}

std::unique_ptr<platform::NativeControl> TSpinEdit::CreateNative(const platform::InitialState& state)
{
    return Application->Platform().createNumberField(ParentNative(), *this, state, ArrowsWidth());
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
void TSpinEdit::TakeFocusAsTheArrowsDo()
{
    if (TForm* form = ParentForm()) form->FocusControl(*this, platform::FocusReason::Mouse);
}

void TSpinEdit::nativeStep(int direction)
{
    TakeFocusAsTheArrowsDo();
    Step(direction);
}

// The wheel is the arrows under the finger: each notch one step, with the focus brought to the
// field as a press on an arrow brings it. Once a step changes the text no more, the field stands
// at a bound (or steps by nothing), and so would every step after it.
void TSpinEdit::nativeWheel(int units)
{
    if (units == 0) return;
    TakeFocusAsTheArrowsDo();
    const int notches = wheel_.add(units);
    for (int step = 0; step != notches; step += notches > 0 ? +1 : -1) {
        const std::string before = Text();
        Step(notches > 0 ? +1 : -1);
        if (Text() == before) return;
    }
}

bool TSpinEdit::nativeSetValue(std::string_view number)
{
    const std::optional<std::int32_t> value = rules::assistiveValue(number, range());
    if (value) SetValue(*value);
    return value.has_value();
}

// Text that reaches a field without the focus, from whoever (the library's own setters, a drop,
// another program, an assistive tool), is taken as entered and left at once.
bool TSpinEdit::Settle()
{
    return HasFocus() || !PutIntoRange();
}

bool TSpinEdit::PutIntoRange()
{
    std::optional<std::string> clamped = rules::textAfterLeaving(Text(), range());
    if (clamped) SetText(std::move(*clamped));
    return clamped.has_value();
}

// Leaving for another control of the window; leaving for another window is no leaving.
void TSpinEdit::DoExit()
{
    PutIntoRange();
}

}  // namespace gui
