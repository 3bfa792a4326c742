#pragma once

// Visible controls: a place in their parent form, a text, a colour and a font, and a native
// counterpart made by the platform once the form is built.

#include "Classes.h"
#include "Graphics.h"
#include "platform/Platform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace gui {

class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    static const ClassInfo& StaticClass();

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(const platform::Rect& bounds);

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent) { parent_ = parent; }

    // Caption and Text are two names for the one text a control shows; while the control is on
    // the screen, the native control holds it, since the user may edit it there.
    std::string Text() const;
    void SetText(std::string text);
    std::string Caption() const { return Text(); }
    void SetCaption(std::string caption) { SetText(std::move(caption)); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The colour and the font's colour as the window system shows them: in high contrast, the
    // system's for the control's kind where they are the program's own.
    platform::Color NativeColor() const;
    // Shows the colour and the font again, after a change of the system's colours.
    void SystemColorsChanged();

    // A control with ParentFont shows its parent's font; setting its own font clears ParentFont.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    // Shows the font again, whose face may have been chosen anew.
    void ShowFont() { FontChanged(); }
    void ShowColor();
    void SetParentFont(bool parentFont);
    const TFont& ShownFont() const;
    // The shown font as the window system draws it, in the face chosen for it.
    platform::FontSpec NativeFont() const;

    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    virtual void Click();

    // Keeps the place, size and own font as the form description set them, to scale from.
    void RememberDesign();
    // Places the control as designed, scaled by the ratio, with a font of its own scaled too; a
    // control on the screen that sizes itself to its content measures it again.
    void ScaleFromDesign(platform::Ratio ratio);
    int DesignFontHeight() const { return designFontHeight_; }

    // Makes the native control and shows the control's state in it.
    void CreateHandle();
    // Frees the native control; the control keeps its state.
    void DestroyHandle();
    // Called once every control of the form has its native control, for the links between them.
    virtual void FormHandlesCreated() {}
    bool HandleAllocated() const { return native_ != nullptr; }
    // Whether the native control has been made and shows the control's whole state.
    bool HandleComplete() const { return handleComplete_; }
    platform::NativeControl* Native() const { return native_.get(); }

protected:
    // Made showing its whole state, in one go.
    virtual std::unique_ptr<platform::NativeControl> CreateNative(const platform::InitialState& state) = 0;
    // Where the native control is made: Left, Top, Width and Height; a form's outer frame.
    virtual platform::Rect InitialBounds() { return bounds_; }
    // The native window of the form the control is placed on.
    platform::NativeForm& ParentNative() const;
    // Called once the native control exists and shows the state every control has, for the
    // state of a control's own kind, and for what the window system could not tell before.
    virtual void HandleCreated() {}
    // Called once the native control exists, to fit the size to the content where the control
    // sizes itself.
    virtual void AdjustSize() {}
    virtual void FontChanged();
    virtual void ColorChanged() { ShowColor(); }
    // Whether the control shows its Color; a button keeps the system's face whatever it says.
    virtual bool ShowsColor() const { return true; }
    // The system's colour for the control's kind, which the control starts with.
    void SetSystemColor(TColor color);
    // How many bytes of a text set through SetText the control keeps: all, but in a text field.
    virtual std::size_t KeptLength(std::string_view text) const { return text.size(); }
    // Called once a text set through SetText shows in the native control.
    virtual void TextSet() {}
    // Whether the native control shows the text that SetText set last, rather than one that
    // came from elsewhere (the user, another program, an assistive tool).
    bool ShowsTextSet() const { return native_ && native_->text() == text_; }
    // Shows Left, Top, Width and Height in the native control; a form places its frame from them.
    virtual void ShowBounds();

private:
    platform::Rect bounds_;
    platform::Rect designBounds_;
    int designFontHeight_ = 0;
    TWinControl* parent_ = nullptr;
    std::string text_;
    unsigned long textsSet_ = 0;
    TColor color_ = clWindow;
    TColor systemColor_ = clWindow;
    TFont font_;
    bool parentFont_ = true;
    TNotifyEvent onClick_;
    std::unique_ptr<platform::NativeControl> native_;
    bool handleComplete_ = false;
};

class TForm;

// A control that can take the focus and has a place in the tab order. Its form keeps track of
// which control has the focus and tells each when it is entered and left.
class TWinControl : public TControl, protected virtual platform::FocusEvents {
public:
    using TControl::TControl;
    ~TWinControl() override;

    static const ClassInfo& StaticClass();

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
    // The form the control is placed on; nothing for a form or a control not placed yet.
    TForm* ParentForm() const;

protected:
    // Called by the form. Entered: the focus came from another control, or into the window for
    // the first time; a mouse press brought it, or otherwise. Left: the focus went on to another
    // control of the window.
    virtual void DoEnter(platform::FocusReason) {}
    virtual void DoExit() {}
    void nativeFocusIn(platform::FocusReason reason) override;
    bool nativeKey(platform::Key) override { return false; }
    friend class TForm;

private:
    int tabOrder_ = -1;
};

}  // namespace gui
