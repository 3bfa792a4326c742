#pragma once

// Forms, built from their descriptions, and the application object that runs them.

#include "Controls.h"

#include <exception>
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
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool oldCreateOrder) { oldCreateOrder_ = oldCreateOrder; }

    // The ratio by which the controls and the client area were scaled to fit the screen's font.
    platform::Ratio ClientScale() const { return clientScale_; }
    // The outer frame on the screen, as the form last placed it.
    platform::Rect PlacedFrame() const { return placedFrame_; }
    // The controls that the form owns, in the order they were made.
    std::vector<TControl*> Controls() const;

    // Fills the form from the description of formClass found among the program's resources,
    // then fits it to the screen. Throws EReadError where the description is refused.
    void ReadDescription(const ClassInfo& formClass, platform::Platform& platform);
    // Makes the native window, still hidden, and its controls.
    void CreateWindowHandle(platform::Platform& platform);
    platform::NativeForm& NativeForm() const { return *nativeForm_; }
    // Shows the window, the focus on the first control in the tab order.
    void Show(platform::WindowState state);
    void Close();

    // The control that has the focus, or had it last while the window is not active.
    TWinControl* ActiveControl() const { return activeControl_; }
    // Moves the focus to a control of the form, as a mouse press (reason Mouse) or the keyboard
    // moves it: the control that had it is left first, then this one entered, then the window
    // system asked to focus it.
    void FocusControl(TWinControl& control, platform::FocusReason reason);
    // The window system gave a control the focus. A control that the window gives the focus back
    // to, as it is activated again, is not entered again: it does not select its text anew.
    void FocusArrived(TWinControl& control, platform::FocusReason reason);
    // Called by a control of the form as it is freed.
    void ControlGone(TWinControl& control);
    // A field of the form told assistive tools its new text. What it told stays for them to read
    // until the focus moves or another field's text changes, when it would no longer be current.
    void Announced(TCustomEdit& edit);
    void TextChanged(const TCustomEdit& edit);

protected:
    std::unique_ptr<platform::NativeControl> CreateNative(platform::Platform& platform) override;
    void FontChanged() override;
    // Left, Top, Width and Height are the outer frame's as laid out, at the layout's density.
    void ShowBounds() override;
    void nativeClose() override;
    void nativeFrameChanged() override;
    void nativeDensityChanged(int pixelsPerInch, const platform::Rect& suggestedFrame) override;
    platform::Rect nativePlacedFrame() override { return placedFrame_; }
    bool nativeKey(platform::Key key) override;
    void nativeFocusIn(platform::FocusReason reason) override;

private:
    void ScaleToScreen(platform::Platform& platform, int screenPixelsPerInch);
    // Where the window opens: at Left and Top, its client area scaled with the controls inside the
    // frame of today's density, moved only as far as it takes for all of it to show.
    void PlaceFrame();
    void ApplyFrame(const platform::Rect& frame);
    // Leaves the active control for another; enters that one unless the focus came back to it.
    void MoveFocus(TWinControl& control, std::optional<platform::FocusReason> entering);
    void SelectNext(int direction);
    void EndAnnouncement();

    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    bool oldCreateOrder_ = false;
    std::string className_;
    int screenPixelsPerInch_ = 96;
    platform::Ratio clientScale_;
    platform::Rect placedFrame_;
    // The window system's frame, at today's density, when the form was last placed.
    platform::Size placedWithFrame_;
    platform::NativeForm* nativeForm_ = nullptr;
    std::vector<TWinControl*> tabOrder_;
    TWinControl* activeControl_ = nullptr;
    TCustomEdit* announcing_ = nullptr;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    static const ClassInfo& StaticClass();

    // The program installs no start-up hook, so there is nothing to run before the forms are made.
    void Initialize() {}

    // Makes a form of class T owned by the application: reference points at it from before its
    // description is read, and back at nothing if that fails. The first form made becomes the
    // main form. A form that cannot be built is reported, and the program ends with exit code 1.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = nullptr;
        BuildForm(T::StaticClass(), [&reference](TApplication* owner) { return reference = new T(owner); },
                  [&reference] { reference = nullptr; });
    }

    // Shows the main form and dispatches events until it closes, then frees the forms.
    void Run();
    void Terminate();
    // Frees the owned components, then the connection to the window system.
    void Shutdown();

    TForm* MainForm() const { return mainForm_; }
    // Called by a form as it is freed, so that the application holds no dangling main form.
    void FormDestroyed(TForm* form);
    // Made from the executable's file name.
    std::string Title() const;

    // Runs an event handler; an exception escaping it is shown in the error box, and the program
    // goes on.
    void Guard(const std::function<void()>& handler);
    // Shows an exception that escaped, whatever its type, in the error box.
    void HandleException(const std::exception_ptr& exception);
    void ShowException(std::string_view message);

    void Beep();
    char32_t DecimalSeparator();

    // The window system, made on first use unless one was given first (tests give their own).
    platform::Platform& Platform();
    void UsePlatform(std::unique_ptr<platform::Platform> platform);

private:
    void BuildForm(const ClassInfo& formClass, const std::function<TForm*(TApplication*)>& make,
                   const std::function<void()>& forget);

    std::unique_ptr<platform::Platform> platform_;
    TForm* mainForm_ = nullptr;
};

// The one application object, made before the program's code runs.
extern TApplication* const Application;

}  // namespace gui
