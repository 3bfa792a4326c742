#pragma once

// What the class library needs of a window system. The library's controls own all state and make
// every decision (focus, selection, clamping, colours, where a window goes and how large it is); a
// backend owns the native windows and only translates: it carries the library's requests to the
// native controls and reports native events back, as they happened, through the events interface
// of the control's kind.
// Each backend (Qt, Win32) implements these classes and createPlatform(), and calls nothing of the
// library but the Host it is handed there.

#include "rules/Geometry.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gui::platform {

using rules::Point;
using rules::Ratio;
using rules::Rect;
using rules::Size;

// A colour that the system keeps, by what it colours, or a colour of the program's own.
enum class SystemColor { None, ButtonFace, WindowText, Window };
struct Color {
    SystemColor system = SystemColor::None;
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct FontSpec {
    std::string face;
    // In pixels: the height of the characters, or of a whole line of text where wholeLine is set.
    // Zero leaves the window system's own size.
    int pixelHeight = 0;
    bool wholeLine = false;
    Color color;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

// How the focus came to a control: by a mouse press on it; by the keyboard (Tab, Shift+Tab, or
// another key that moves it); given back to it by its window, as the window was activated again or
// a menu or popup closed; or otherwise. A window system shows a focus that the keyboard moved
// where the user looks for it (a button's focus frame).
enum class FocusReason { Mouse, Keyboard, Restored, Other };
enum class Key { Up, Down, Enter, Tab, BackTab };
enum class WindowState { Normal, Maximized, Minimized };
struct ValueRange { int minimum = 0, maximum = 0, increment = 0; };

// Native events, as they happened, reported to the library's control that owns the native
// control; the library decides what follows from them. Each kind of native control reports the
// events of its kind. The kinds share their common parts as virtual bases, so that a library
// control of several kinds (a number field is an edit) answers each event once.

// A control that takes the focus.
class FocusEvents {
public:
    // The control took the keyboard focus; a form took it itself, for one of its controls.
    virtual void nativeFocusIn(FocusReason reason) = 0;
    // A key press before the native control sees it; true when the library handled it. A form
    // hears Tab and Shift+Tab, whichever of its controls has the focus.
    virtual bool nativeKey(Key key) = 0;

protected:
    ~FocusEvents() = default;
};

class FormEvents : public virtual FocusEvents {
public:
    // The user asked to close the form.
    virtual void nativeClose() = 0;
    // The frame that the window system draws around the form may have changed (a window
    // manager's frame becomes known as the form shows, or the system's metrics change).
    virtual void nativeFrameChanged() = 0;
    // The density of the screen under the form changed (it moved to another monitor, or the user
    // chose another scale), as the message said it: another program may send any number. The form's
    // outer frame as it stands (of a form that is maximised or minimised, the frame that it is
    // restored to, in the window system's coordinates for that: see workspaceOffsetAt), and the
    // frame that the window system suggests for the new density where it gave one that could be
    // read. The library judges both. A window system whose sizes do not follow the density (Qt
    // scales on its own) reports none.
    virtual void nativeDensityChanged(int pixelsPerInch, const Rect& frame, std::optional<Rect> suggestedFrame) = 0;
    // The system's colours, or whether it shows them in high contrast, may have changed. A window
    // system that has no high contrast (highContrast() is always false) reports none.
    virtual void nativeSystemColorsChanged() = 0;

protected:
    ~FormEvents() = default;
};

class ButtonEvents : public virtual FocusEvents {
public:
    // Pressed, by whatever path: the mouse, a key, an assistive tool, a program.
    virtual void nativeClick() = 0;

protected:
    ~ButtonEvents() = default;
};

class EditEvents : public virtual FocusEvents {
public:
    // A typed character, before the native control takes it; false drops it.
    virtual bool nativeCharacter(char32_t character) = 0;
    // A typed character that the library let through and the native control did not take.
    virtual void nativeCharacterRefused(char32_t character) = 0;
    // The text changed, by whatever path: typed, pasted, dropped, set by the library, by another
    // program or by an assistive tool.
    virtual void nativeTextChanged() = 0;

protected:
    ~EditEvents() = default;
};

// A text field with a pair of arrows.
class NumberFieldEvents : public virtual EditEvents {
public:
    // An arrow was pressed (+1 up, -1 down), again at each repeat while held.
    virtual void nativeStep(int direction) = 0;
    // The mouse wheel turned over the field, in the window system's units, 120 a notch, positive
    // away from the user; a high-resolution wheel gives parts of a notch.
    virtual void nativeWheel(int units) = 0;
    // An assistive tool sets a value, given as the text of a number as the tool gave it; false
    // where the library refuses it as no number. The library clamps it into the range.
    virtual bool nativeSetValue(std::string_view number) = 0;

protected:
    ~NumberFieldEvents() = default;
};

// What a native control shows from the moment it is made: the window system makes it with all of
// it at once, before the form first shows, rather than making it empty and setting each in turn.
struct InitialState {
    Rect bounds;  // as setBounds takes them
    std::string text;
    FontSpec font;
    std::optional<Color> color;  // none: the window system's own (a button's face)
};

class NativeControl {
public:
    virtual ~NativeControl() = default;
    // Controls: relative to the parent form's client area. Forms: the outer frame on the screen;
    // of a form that is maximised or minimised, the frame that it is restored to, in the window
    // system's coordinates for that (see workspaceOffsetAt).
    virtual void setBounds(const Rect& bounds) = 0;
    virtual void setText(std::string_view utf8) = 0;
    virtual std::string text() const = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void setColor(Color color) = 0;
    // In a window that is not active: the focus it takes when the window is next activated. The
    // reason is the library's, Mouse or Keyboard or Other, for the window system to show it by.
    virtual void setFocus(FocusReason reason) = 0;
    // Whether the window's focus is on this control, in an active window or in one that is not,
    // whoever put it there (the library, the user, an assistive tool).
    virtual bool holdsFocus() const = 0;
    // Whether the window system lets the control take input: another program may disable it, or
    // its window, as a modal box disables the window it belongs to.
    virtual bool takesInput() const = 0;
};

// A label: for assistive tools, it names the control it stands for.
class NativeLabel : public NativeControl {
public:
    virtual void setFocusControl(NativeControl* control) = 0;
};

class NativeEdit : public NativeControl {
public:
    virtual void selectAll() = 0;
    // A read-only field takes no edit of the user's, by any path.
    virtual void setReadOnly(bool readOnly) = 0;
    // The longest text the field takes, in UTF-16 units, by whatever path it comes: typed, pasted,
    // dropped, set by the library, by another program or by an assistive tool. Of a longer text
    // it keeps the beginning, as many whole characters as fit; a typed character that finds no
    // room is refused (nativeCharacterRefused).
    virtual void setMaxLength(int units) = 0;
    // The caret at the start of the text, nothing selected, so that the text's beginning shows.
    virtual void moveCaretToStart() = 0;
    // Tells assistive tools a new text that they would not read out of their own accord, since
    // the field that shows it does not have the focus.
    virtual void announce(std::string_view utf8) = 0;
    // Takes back what the last announcement left for assistive tools to read, now that it has been
    // told. A window system whose announcements leave nothing behind has nothing to do.
    virtual void endAnnouncement() = 0;
};

// A text field with a pair of arrows, which stand for the library's value and range.
class NativeNumberField : public NativeEdit {
public:
    // The value that the field now holds, as the library reads it, and its range and step: for
    // the arrows and assistive tools. Where the library tells of a new value, assistive tools
    // hear it as a spin button's value change.
    virtual void showValue(int value, ValueRange range, bool tellAssistiveTools) = 0;
    // The width of the arrows, as the library decides it from the field's size and the window
    // system's arrow width.
    virtual void setArrowsWidth(int width) = 0;
};

class NativeForm : public NativeControl {
public:
    // The width and height that the window system's frame adds around this form's client area
    // while the form is at the given density. A window system may draw the same frame at every
    // density (Windows, for a program aware of each monitor's density only as Windows 8.1 was).
    virtual Size frameSize(int pixelsPerInch) const = 0;
    // The width and height of the frame in which a layout made at the given density was designed:
    // the window system's frame at that density where the frame follows the density.
    virtual Size designedFrameSize(int pixelsPerInch) const = 0;
    // The outer frame where the window system has it now, as setBounds takes it: the user, the
    // window manager or another program may have moved the form since the library placed it.
    virtual Rect frame() const = 0;
    virtual WindowState state() const = 0;
    // Normal and Maximized activate the window; Minimized does not.
    virtual void show(WindowState state) = 0;
    // The form is laid out for a new density: what the window system draws of its own at a size of
    // the density (the icons in a title bar of that density) follows it.
    virtual void showAtDensity(int pixelsPerInch) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    // A form's native window, hidden; windowClass names the kind of window to the window system,
    // where it has such names.
    virtual std::unique_ptr<NativeForm> createForm(FormEvents& events, std::string_view windowClass,
                                                   const InitialState& state) = 0;
    // The frame of a form's window that is not made yet, as frameSize and designedFrameSize of the
    // window just made would give them, so that it can be made at its size: none where the window
    // system tells the frame only once the window shows (a window manager draws it), when the
    // window is made as if it had none.
    virtual std::optional<Size> newFormFrameSize(int pixelsPerInch) const = 0;
    virtual Size newFormDesignedFrameSize(int pixelsPerInch) const = 0;
    virtual std::unique_ptr<NativeLabel> createLabel(NativeForm& parent, const InitialState& state) = 0;
    virtual std::unique_ptr<NativeControl> createButton(NativeForm& parent, ButtonEvents& events,
                                                        const InitialState& state) = 0;
    virtual std::unique_ptr<NativeEdit> createEdit(NativeForm& parent, EditEvents& events,
                                                   const InitialState& state) = 0;
    // The arrows' width as setArrowsWidth takes it.
    virtual std::unique_ptr<NativeNumberField> createNumberField(NativeForm& parent, NumberFieldEvents& events,
                                                                 const InitialState& state, int arrowsWidth) = 0;
    // The density of the screen at a point, or of the nearest one: where a form opens, the density
    // that it is first laid out at.
    virtual int pixelsPerInchAt(int left, int top) const = 0;
    // The work area of the screen at a point (the screen less its panels), or of the nearest one.
    virtual Rect workAreaAt(int left, int top) const = 0;
    // How far the coordinates in which the window system keeps the frame that a maximised or
    // minimised window is restored to lie from the screen's, on the screen at a point or the
    // nearest one: Windows' workspace coordinates leave out the panels at the screen's left and top
    // edges. A point in them plus this offset is on the screen. Zero where they are the screen's.
    virtual Point workspaceOffsetAt(int left, int top) const = 0;
    // Whether the window system has a face installed under that very name, not only as another
    // face that it puts in its place; whether it has the face of the font, under either, and it
    // draws every character of the text; and the face of the system's messages, if it has one.
    // The library chooses the faces.
    virtual bool installedUnderItsName(std::string_view face) const = 0;
    virtual bool drawsEveryCharacter(const FontSpec& font, std::string_view utf8) const = 0;
    virtual std::string messageFace() const = 0;
    // The width of the system's arrows (a scroll bar's), at the density of the given form.
    virtual int systemArrowWidth(const NativeForm& form) const = 0;
    // The height of a line of text (ascent plus descent) and the extent of a text in a font.
    virtual int lineHeight(const FontSpec& font) const = 0;
    virtual Size textExtent(const FontSpec& font, std::string_view utf8) const = 0;
    virtual char32_t decimalSeparator() const = 0;
    // Whether the user asked for high contrast, in which the system's colours replace every
    // colour of the program's own.
    virtual bool highContrast() const = 0;
    // The executable's file name, without its folder.
    virtual std::string executableFileName() const = 0;
    virtual WindowState startupState() const = 0;
    // The program's icon for its windows and its taskbar button: its resource of that name.
    virtual void setIcon(std::string_view resourceName) = 0;
    // The desktop entry that the program is installed with, by its id, and the window class that
    // the entry expects of its windows; the desktop finds the program's name and icon through it.
    // A window system without desktop entries leaves this be.
    virtual void setDesktopEntry(std::string_view id, std::string_view windowClass) = 0;
    virtual void beep() = 0;
    virtual void releaseMouseCapture() = 0;
    // A modal box with an OK button and the error icon, owned by the given form (none: no owner).
    virtual void showError(const NativeForm* owner, std::string_view title, std::string_view text) = 0;
    // Dispatches native events until quit() is called.
    virtual void run() = 0;
    virtual void quit() = 0;
};

// What the library does for a backend, handed to it as it is made.
class Host {
public:
    // An exception escaped the handling of a native event: the application shows it, and the
    // backend's loop goes on with the next event.
    virtual void reportException(std::exception_ptr exception) noexcept = 0;
    // No window can be shown here, for the reason given in plain words: the library says so and
    // ends the program at once with exit code 1.
    [[noreturn]] virtual void cannotStart(std::string_view reason) = 0;
    // The window that shows can be shown nowhere any more (no screen left can draw it), for the
    // reason given in plain words: the library says so as it would at the start, ends the loop,
    // and the program ends with exit code 1 through its bounded end.
    virtual void cannotGoOn(std::string_view reason) = 0;

protected:
    ~Host() = default;
};

// Made by the backend that the program links; the host outlives it.
std::unique_ptr<Platform> createPlatform(Host& host);

}  // namespace gui::platform
