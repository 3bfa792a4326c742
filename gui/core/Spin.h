#pragma once

// The number field: a text field with up and down arrows that holds a whole number.

#include "StdCtrls.h"
#include "rules/NumberField.h"

#include <cstdint>

namespace gui {

// Its text is free text: typing is filtered, but nothing is checked until the value is read,
// stepped, or the focus leaves the field, when a number outside the range is put back into it.
class TSpinEdit : public TCustomEdit, protected platform::NumberFieldEvents {
public:
    explicit TSpinEdit(TComponent* owner);
    static const ClassInfo& StaticClass();

    // The text read as a number, or MinValue where it is not one; reading changes nothing.
    std::int32_t Value() const;
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int minValue) { minValue_ = minValue; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int maxValue) { maxValue_ = maxValue; }
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool EditorEnabled() const { return editorEnabled_; }
    // Without its editor, the field takes no edit of the user's by any path (typing, deleting,
    // pasting, cutting); the arrows and the Up and Down keys still step it.
    void SetEditorEnabled(bool editorEnabled);

    void Step(int direction);

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(platform::Platform& platform) override;
    bool AcceptsCharacter(char32_t character) const override;
    // Its new values reach assistive tools as a spin button's value changes.
    bool AnnouncesNewText() const override { return false; }
    bool nativeKey(platform::Key key) override;
    void nativeStep(int direction) override;
    void nativeTextChanged() override;
    void DoExit() override;
    int nativeValue() override { return Value(); }
    platform::ValueRange nativeRange() override { return {minValue_, maxValue_, increment_}; }
    void nativeSetValue(double value) override;
    void HandleCreated() override;

private:
    rules::Range range() const { return {minValue_, maxValue_}; }

    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
    bool editorEnabled_ = true;
};

}  // namespace gui
