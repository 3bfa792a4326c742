#pragma once

// What the class library needs of a window system. The library's controls own all state and make
// every decision (focus, selection, clamping, colours); a backend owns the native windows and only
// translates: it carries the library's requests to the native controls and reports native events
// back, as they happened, through ControlEvents.
// Each backend (Qt, Win32) implements these two classes and createPlatform().

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace gui::platform {

struct Rect { int left = 0, top = 0, width = 0, height = 0; };
struct Size { int width = 0, height = 0; };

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
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

// How the focus came to a control: by a mouse press on it; given back to it by its window, as the
// window was activated again or a menu or popup closed; or otherwise.
enum class FocusReason { Mouse, Restored, Other };
enum class Key { Up, Down, Enter, Tab, BackTab };
enum class ShowMode { Normal, Maximized, Minimized };
struct ValueRange { int minimum = 0, maximum = 0, increment = 0; };

// Native events, as they happened, reported to the library's control that owns the native
// control; the library decides what follows from them.
class ControlEvents {
public:
    // A button was pressed, by whatever path: the mouse, a key, an assistive tool, a program.
    virtual void nativeClick() {}
    // A typed character, before the native control takes it; false drops it.
    virtual bool nativeCharacter(char32_t) { return true; }
    // A typed character that the library let through and the native control did not take.
    virtual void nativeCharacterRefused(char32_t) {}
    // A key press before the native control sees it; true when the library handled it. Tab goes to the form.
    virtual bool nativeKey(Key) { return false; }
    // The control took the keyboard focus; a form took it itself, for one of its controls.
    virtual void nativeFocusIn(FocusReason) {}
    // An arrow of a number field was pressed (+1 up, -1 down), again at each repeat while held.
    virtual void nativeStep(int) {}
    // The user asked to close a form.
    virtual void nativeClose() {}
    // The density of the screen under a form changed (it moved to another monitor, or the user
    // chose another scale): the library lays the form out again for the new density.
    virtual void nativeDensityChanged(int /*pixelsPerInch*/) {}
    // A number field's value as the library reads it, its range and step, and a value that an
    // assistive tool sets, passed on as the tool gave it; the library clamps it into the range.
    virtual int nativeValue() { return 0; }
    virtual ValueRange nativeRange() { return {}; }
    virtual void nativeSetValue(double) {}
    // Where a form's outer frame goes: asked with the frame where the form was laid out, at its
    // size on the screen, and the work area of the screen there (the screen less its panels).
    virtual Rect nativePlaceFrame(const Rect& frame, const Rect& /*workArea*/) { return frame; }

protected:
    ~ControlEvents() = default;
};

// Text fields take text of any length, typed, pasted or set.
class NativeControl {
public:
    virtual ~NativeControl() = default;
    // Controls: relative to the parent form's client area. Forms: the outer frame on the screen.
    virtual void setBounds(const Rect& bounds) = 0;
    virtual void setText(std::string_view utf8) = 0;
    virtual std::string text() const = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setColor(Color color) = 0;
    // In a window that is not active: the focus it takes when the window is next activated.
    virtual void setFocus() = 0;
    // For assistive tools, a label names the control it stands for (where the system has names).
    virtual void setFocusControl(NativeControl* /*control*/) {}
};

class NativeEdit : public NativeControl {
public:
    virtual void selectAll() = 0;
    // A read-only field takes no edit of the user's, by any path.
    virtual void setReadOnly(bool readOnly) = 0;
    // The caret at the start of the text, nothing selected, so that the text's beginning shows.
    virtual void moveCaretToStart() = 0;
    // Tells assistive tools a new text that they would not read out of their own accord, since
    // the field that shows it does not have the focus.
    virtual void announce(std::string_view utf8) = 0;
};

class NativeForm : public NativeControl {
public:
    // Scales the client area by numerator/denominator within the outer size that setBounds set,
    // once the window system's frame is known: the client area laid out is that outer size less
    // the frame that the window system draws at the layout's density, designPixelsPerInch.
    virtual void setClientScale(int numerator, int denominator, int designPixelsPerInch) = 0;
    // Normal and Maximized activate the window; Minimized does not.
    virtual void show(ShowMode mode) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual std::unique_ptr<NativeForm> createForm(ControlEvents& events) = 0;
    virtual std::unique_ptr<NativeControl> createLabel(NativeForm& parent) = 0;
    virtual std::unique_ptr<NativeControl> createButton(NativeForm& parent, ControlEvents& events) = 0;
    // A number field is a text field with a pair of arrows.
    virtual std::unique_ptr<NativeEdit> createEdit(NativeForm& parent, ControlEvents& events, bool arrows) = 0;
    virtual int screenPixelsPerInch() const = 0;
    // The texts that the program's windows show, before any is measured or drawn: a window system
    // whose fonts may lack a character chooses faces that draw every one of them.
    virtual void useCharacters(std::string_view /*utf8*/) {}
    // The height of a line of text (ascent plus descent) and the extent of a text in a font.
    virtual int lineHeight(const FontSpec& font) const = 0;
    virtual Size textExtent(const FontSpec& font, std::string_view utf8) const = 0;
    virtual char32_t decimalSeparator() const = 0;
    // The executable's file name, without its folder.
    virtual std::string executableFileName() const = 0;
    virtual ShowMode startupShowMode() const = 0;
    // The program's icon for its windows and its taskbar button: its resource of that name.
    virtual void setIcon(std::string_view resourceName) = 0;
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

// What the library does for any backend.
// An exception escaped the handling of a native event: the application shows it, and the
// backend's loop goes on with the next event.
void reportException(std::exception_ptr exception) noexcept;
// No window can be shown here, for the reason given in plain words: the library says so and ends
// the program at once with exit code 1.
[[noreturn]] void cannotStart(std::string_view reason);

}  // namespace gui::platform
