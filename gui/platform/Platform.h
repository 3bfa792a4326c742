#pragma once

// What the class library needs of a window system. The library's controls own all state and make
// every decision; a backend owns the native windows and only translates: it carries the library's
// requests to the native controls and reports native events back through ControlEvents.
// Each backend (Qt, Win32) implements these two classes and createPlatform().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui::platform {

enum class ControlKind { Label, Button, Edit, SpinEdit };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Colours as 0x00BBGGRR, or a system colour: SystemColor::flag plus its index.
using Color = unsigned;
namespace SystemColor {
inline constexpr Color flag = 0x80000000u;
inline constexpr Color buttonFace = flag | 15;
inline constexpr Color windowText = flag | 8;
inline constexpr Color window = flag | 5;
}  // namespace SystemColor

struct FontSpec {
    std::string name;
    int height = 0;  // negative: the character height in pixels; positive: the cell height
    Color color = SystemColor::windowText;
    int charset = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

enum class FocusReason { Mouse, Keyboard, Other };
enum class Key { Up, Down, Enter, Space };
enum class ShowMode { Normal, Maximized, Minimized };

// Native events, reported to the library's control that owns the native control.
class ControlEvents {
public:
    virtual void nativeClick() {}
    // A typed character, before the native control takes it; false drops it.
    virtual bool nativeCharacter(char32_t) { return true; }
    // A key press before the native control sees it; true when the library handled it.
    virtual bool nativeKey(Key) { return false; }
    virtual void nativeFocusIn(FocusReason) {}
    // The focus went to another control of the same window (not to another window).
    virtual void nativeFocusOut() {}
    // One step of a number field's arrows (+1 up, -1 down), repeated while an arrow is held.
    virtual void nativeStep(int) {}
    // The user asked to close a form; the library decides.
    virtual void nativeClose() {}
    // A number field's value as the library reads it, and a value that an assistive tool sets,
    // passed on as the tool gave it; the library clamps it into the field's range.
    virtual int nativeValue() { return 0; }
    virtual void nativeSetValue(double) {}
    // Where a form's outer frame goes: asked with the frame where the form was laid out, at its
    // size on the screen, and the work area of the screen there (the screen less its panels).
    virtual Rect nativePlaceFrame(const Rect& frame, const Rect& /*workArea*/) { return frame; }

protected:
    ~ControlEvents() = default;
};

class NativeControl {
public:
    virtual ~NativeControl() = default;
    // Controls: relative to the parent form's client area. Forms: the outer frame on the screen.
    virtual void setBounds(const Rect& bounds) = 0;
    virtual void setText(std::string_view utf8) = 0;
    virtual std::string text() const = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setColor(Color color) = 0;
    virtual void selectAll() = 0;
    virtual void setFocus() = 0;
    // What assistive tools are told. A label names the control it stands for, and a number field
    // gives the range of its value and its step. A window system without them may leave these be.
    virtual void setFocusControl(NativeControl* /*control*/) {}
    virtual void setRange(int /*min*/, int /*max*/, int /*increment*/) {}
    // A text field's caret at the start of its text, nothing selected, so that the text's
    // beginning shows.
    virtual void moveCaretToStart() {}
    // Whether the control has the keyboard focus.
    virtual bool hasFocus() const = 0;
    // Tells assistive tools a new text that they would not read out of their own accord, since
    // the control that shows it does not have the focus.
    virtual void announce(std::string_view /*utf8*/) {}
};

class NativeForm : public NativeControl {
public:
    // Scales the client area by numerator/denominator within the outer size that setBounds set,
    // once the window system's frame is known.
    virtual void setClientScale(int numerator, int denominator) = 0;
    // The order of Tab and Shift+Tab; the first control takes the focus when the form shows.
    virtual void setTabChain(const std::vector<NativeControl*>& controls) = 0;
    virtual void show(ShowMode mode) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual std::unique_ptr<NativeForm> createForm(ControlEvents& events) = 0;
    virtual std::unique_ptr<NativeControl> createControl(ControlKind kind, NativeForm& parent,
                                                         ControlEvents& events) = 0;
    virtual int screenPixelsPerInch() const = 0;
    // The height of a line of text (ascent plus descent) and the extent of a text in a font.
    virtual int lineHeight(const FontSpec& font) const = 0;
    virtual Size textExtent(const FontSpec& font, std::string_view utf8) const = 0;
    virtual char32_t decimalSeparator() const = 0;
    virtual std::string executablePath() const = 0;
    virtual ShowMode startupShowMode() const = 0;
    // The program's icon, given as XPM text, for its windows and its taskbar button.
    virtual void setIcon(std::string_view xpm) = 0;
    // The desktop entry that the program is installed with, by its id, and the window class that
    // the entry expects of its windows; the desktop finds the program's name and icon through it.
    // A window system without desktop entries leaves this be.
    virtual void setDesktopEntry(std::string_view /*id*/, std::string_view /*windowClass*/) {}
    virtual void beep() = 0;
    virtual void releaseMouseCapture() = 0;
    // A modal box with an OK button and the error icon, owned by the given form (none: no owner).
    virtual void showError(const NativeForm* owner, std::string_view title, std::string_view text) = 0;
    // Dispatches native events until quit() is called.
    virtual void run() = 0;
    virtual void quit() = 0;
};

// Made by the backend that the program links.
std::unique_ptr<Platform> createPlatform();

}  // namespace gui::platform
