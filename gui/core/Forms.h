#pragma once

// Forms, built from their descriptions: their controls, the focus among them, and where they go
// on the screen.

#include "Controls.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gui {

class TCustomEdit;

class TForm : public TWinControl, protected platform::FormEvents {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    static const ClassInfo& StaticClass();

    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int textHeight) { textHeight_ = textHeight; }

    // The ratio by which the controls and the client area were scaled to fit the screen's font.
    platform::Ratio ClientScale() const { return clientScale_; }
    // The outer frame on the screen, as the form last placed it.
    platform::Rect PlacedFrame() const { return placedFrame_; }
    // The controls that the form owns, in the order they were made.
    std::vector<TControl*> Controls() const;

    // Fills the form from the description of formClass found among the program's resources,
    // then fits it to the screen. Throws EReadError where the description is refused.
    void ReadDescription(const ClassInfo& formClass);
    // The same from a description's text, which sourceName names in errors.
    void ReadDescription(const ClassInfo& formClass, std::string_view text, std::string_view sourceName);
    // Makes the native window, still hidden, and its controls.
    void CreateWindowHandle();
    platform::NativeForm& NativeForm() const { return *nativeForm_; }
    // Shows the window, the focus on the first control in the tab order.
    void Show(platform::WindowState state);
    void Close();

    // The control that has the focus, or had it last while the window is not active.
    TWinControl* ActiveControl() const { return activeControl_; }
    // Moves the focus to a control of the form, as a mouse press (reason Mouse), the keyboard
    // (Keyboard) or the library itself (Other) moves it: the control that had it is left first,
    // then this one entered, then the window system asked to focus it.
    void FocusControl(TWinControl& control, platform::FocusReason reason);
    // The window system gave a control the focus. A control that the window gives the focus back
    // to, as it is activated again, is not entered again: it does not select its text anew.
    void FocusArrived(TWinControl& control, platform::FocusReason reason);
    // Called by a control of the form as it is freed.
    void ControlGone(TWinControl& control);
    // A field of the form told assistive tools its new text. What it told stays for them to read
    // until the focus moves, the window is activated again, or another field's text changes, when
    // it would no longer be current.
    void Announced(TCustomEdit& edit);
    void TextChanged(const TCustomEdit& edit);

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(const platform::InitialState& state) override;
    void FontChanged() override;
    void ColorChanged() override;
    // Left, Top, Width and Height are the outer frame's as laid out, at the layout's density.
    void ShowBounds() override;
    platform::Rect InitialBounds() override;
    void HandleCreated() override;
    void nativeClose() override;
    void nativeFrameChanged() override;
    void nativeDensityChanged(int pixelsPerInch, const platform::Rect& frame,
                              std::optional<platform::Rect> suggestedFrame) override;
    void nativeSystemColorsChanged() override;
    bool nativeKey(platform::Key key) override;
    void nativeFocusIn(platform::FocusReason reason) override;

private:
    // Calls each for the form's own controls in the order that their native windows are made.
    void InMakingOrder(const std::function<void(TControl&)>& each) const;
    void ScaleToScreen(int screenPixelsPerInch);
    // Where the window opens: at Left and Top, its client area scaled with the controls inside the
    // frame of today's density, moved only as far as it takes for all of it to show.
    void PlaceFrame();
    // The same with the frame's top left corner at a point; false where the window is not in its
    // normal state, and is left as it is.
    bool PlaceFrameAt(platform::Point corner);
    // The layout's outer frame at today's density, its top left corner at a point, kept on the screen:
    // in the frame of the native window, or before it is made, in the one that it will have.
    platform::Rect LaidOutFrameAt(int left, int top);
    void ApplyFrame(const platform::Rect& frame);
    // Leaves the active control for another; enters that one unless the focus came back to it.
    void MoveFocus(TWinControl& control, std::optional<platform::FocusReason> entering);
    void SelectNext(int direction);
    void EndAnnouncement();

    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    std::string className_;
    int screenPixelsPerInch_ = 96;
    platform::Ratio clientScale_;
    platform::Rect placedFrame_;
    // The window system's frame, at today's density, when the form was last placed.
    platform::Size placedWithFrame_;
    // Whether the form was placed in the window system's own frame: it may tell it only once the
    // window shows, and the window was made as if it had none.
    bool frameKnown_ = false;
    platform::NativeForm* nativeForm_ = nullptr;
    std::vector<TWinControl*> tabOrder_;
    TWinControl* activeControl_ = nullptr;
    TCustomEdit* announcing_ = nullptr;
};

}  // namespace gui
