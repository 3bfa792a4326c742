#pragma once

// The standard controls: a label that sizes itself to its caption, a push button, and a text field.

#include "Controls.h"
#include "rules/TextLength.h"

namespace gui {

// A label's FocusControl is the control its caption names, as a screen reader tells it.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    static const ClassInfo& StaticClass();

    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    void FormHandlesCreated() override;
    void Notification(TComponent& removed) override;

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(const platform::InitialState& state) override;
    void AdjustSize() override;

private:
    void ShowFocusControl();

    TWinControl* focusControl_ = nullptr;
};

// Pressed with the mouse, or with Enter or the space bar while it has the focus.
class TButton : public TWinControl, protected platform::ButtonEvents {
public:
    using TWinControl::TWinControl;
    static const ClassInfo& StaticClass();

    // Whatever pressed it, the focus comes to the button first, as a mouse press brings it: the
    // control that had it is left (a number field clamped) before the handler runs.
    void Click() override;

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(const platform::InitialState& state) override;
    bool ShowsColor() const override { return false; }
    bool nativeKey(platform::Key key) override;
    void nativeClick() override;
};

// A one-line text field. With AutoSelect it selects its whole text when it takes the focus
// other than by a mouse press, so that typing replaces it.
class TCustomEdit : public TWinControl, protected virtual platform::EditEvents {
public:
    using TWinControl::TWinControl;
    static const ClassInfo& StaticClass();

    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    platform::NativeEdit& Editor() const { return static_cast<platform::NativeEdit&>(*Native()); }
    // Whether the field has the focus: the form's active control, and the window's focus on it
    // (which an assistive tool may have moved while the window was not active).
    bool HasFocus() const;

protected:
    // The longest text the field takes, in UTF-16 units (rules/TextLength.h); of a longer text,
    // whatever brings it, the field keeps the beginning.
    virtual int MaxLength() const { return rules::editMaxLength; }
    std::size_t KeptLength(std::string_view text) const override;
    void HandleCreated() override;
    // Whether a typed character may go in; one that may not is dropped with a beep.
    virtual bool AcceptsCharacter(char32_t) const { return true; }
    // A field with a value (a number field) tells assistive tools its new value, not its text.
    virtual bool HoldsValue() const { return false; }
    virtual void ShowValue(bool /*tellAssistiveTools*/) {}
    // Called on every change of the text, whoever made it; false where the field replaced the text
    // it was given by another, whose own change is then the one that counts.
    virtual bool Settle() { return true; }
    void TextSet() override;

    bool nativeCharacter(char32_t character) override;
    void nativeCharacterRefused(char32_t character) override;
    void nativeTextChanged() override;
    void DoEnter(platform::FocusReason reason) override;

private:
    // Tells assistive tools of the field's new text or value, as the rule for its kind says.
    void TellOfChange(bool byTheLibrary);

    bool autoSelect_ = true;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner);
    static const ClassInfo& StaticClass();

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(const platform::InitialState& state) override;
};

}  // namespace gui
