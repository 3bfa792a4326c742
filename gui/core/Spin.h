#pragma once

// The number field: a text field with up and down arrows that holds a whole number.

#include "StdCtrls.h"
#include "rules/NumberField.h"
#include "rules/WheelNotches.h"

#include <cstdint>

namespace gui {

// Its text is free text while it has the focus: typing is filtered, but nothing is checked until
// the value is read, stepped, or the focus leaves the field, when a number outside the range is
// put back into it. Without the focus, the field always holds a value in its range, or text that
// is no whole number, whatever changed it: the library's own setters (text, value, range, in any
// order), a drop, another program, an assistive tool. A range that changes while the field has
// the focus is applied as the field is left, as the user's typing is.
class TSpinEdit : public TCustomEdit, protected platform::NumberFieldEvents {
public:
    explicit TSpinEdit(TComponent* owner);
    static const ClassInfo& StaticClass();

    // The text read as a number, or MinValue where it is not one; reading changes nothing.
    std::int32_t Value() const;
    // Into the range, once the field is on the screen; while it is being loaded, the range may be
    // set after the value, and the value is put into it as the field is shown.
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int minValue);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int maxValue);
    int Increment() const { return increment_; }
    void SetIncrement(int increment);
    bool EditorEnabled() const { return editorEnabled_; }
    // Without its editor, the field takes no edit of the user's by any path (typing, deleting,
    // pasting, cutting); the arrows and the Up and Down keys still step it.
    void SetEditorEnabled(bool editorEnabled);

    void Step(int direction);

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(const platform::InitialState& state) override;
    int MaxLength() const override { return rules::numberFieldMaxLength; }
    bool AcceptsCharacter(char32_t character) const override;
    bool HoldsValue() const override { return true; }
    void ShowValue(bool tellAssistiveTools) override;
    bool Settle() override;
    void ShowBounds() override;
    bool nativeKey(platform::Key key) override;
    void nativeStep(int direction) override;
    void nativeWheel(int units) override;
    bool nativeSetValue(std::string_view number) override;
    void DoExit() override;
    void HandleCreated() override;

private:
    rules::Range range() const { return {minValue_, maxValue_}; }
    // The arrows' width, as the field's size and the system's arrows make it.
    int ArrowsWidth() const;
    platform::NativeNumberField& NumberField() const
    {
        return static_cast<platform::NativeNumberField&>(*Native());
    }
    // Puts a number outside the range back into it, as leaving the field does; true if it did.
    bool PutIntoRange();
    void RangeChanged();
    void TakeFocusAsTheArrowsDo();

    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
    bool editorEnabled_ = true;
    rules::WheelNotches wheel_;
};

}  // namespace gui
