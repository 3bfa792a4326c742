#include "QtControls.h"

#include "QtTranslate.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <optional>

namespace gui::qt {

// ---- Widgets -----------------------------------------------------------------------------

FormWidget::FormWidget(platform::FormEvents& events) : events_(events)
{
    setAutoFillBackground(true);
}

void FormWidget::setFrame(const platform::Rect& frame)
{
    const platform::Size around = frameSize();
    resize(frame.width - around.width, frame.height - around.height);
    move(frame.left, frame.top);
}

// Qt's sizes are independent of the density, and so is the frame it reports; it knows the window
// manager's frame once the window shows.
platform::Size FormWidget::frameSize() const
{
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

platform::WindowState FormWidget::state() const
{
    if (isMinimized()) return platform::WindowState::Minimized;
    if (isMaximized() || isFullScreen()) return platform::WindowState::Maximized;
    return platform::WindowState::Normal;
}

// Tab and Shift+Tab, which Qt hands the window whichever of its widgets has the focus.
bool FormWidget::focusNextPrevChild(bool next)
{
    return events_.nativeKey(next ? platform::Key::Tab : platform::Key::BackTab);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The library decides whether the window closes; it ends the program if it is the main one.
    event->ignore();
    events_.nativeClose();
}

bool FormWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) events_.nativeFrameChanged();
    return handled;
}

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

ButtonWidget::ButtonWidget(QWidget* parent, platform::ButtonEvents& events) : QPushButton(parent), events_(events)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { events_.nativeClick(); });
}

namespace {


std::optional<platform::Key> libraryKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up: return platform::Key::Up;
    case Qt::Key_Down: return platform::Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return platform::Key::Enter;
    default: return std::nullopt;
    }
}

// The characters a key press types, as QLineEdit would insert them. Control, alone or with Shift,
// with a letter types that letter's control character (Ctrl+V is 22), whatever text the keyboard
// layout reports, and with any other key nothing but a formatting character (a joiner, a mark of
// direction); with Alt, as AltGr reports itself, it types its text. Delete types nothing.
std::u32string typedCharacters(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Delete) return {};
    const QList<uint> characters = event.text().toUcs4();
    const std::u32string text(characters.begin(), characters.end());
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return {char32_t(event.key() - Qt::Key_A + 1)};
        if (!text.empty() && QChar::category(text.front()) == QChar::Other_Format) return text;
        return {};
    }
    return text;
}

}  // namespace

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (const auto key = libraryKey(*event); key && events_.nativeKey(*key)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonWidget::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    events_.nativeFocusIn(toFocusReason(event->reason()));
}

LineEditWidget::LineEditWidget(QWidget* parent, platform::EditEvents& events) : QLineEdit(parent), events_(events)
{
    // Whatever brought it: typing, a paste, a drop, the library, an assistive tool.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!dropHalfCharacter()) events_.nativeTextChanged();
    });
}

// QLineEdit cuts what it inserts at its maximum length even between the halves of a character
// beyond U+FFFF; the first half, left before the caret, goes, and that change is the one told.
bool LineEditWidget::dropHalfCharacter()
{
    QString shown = text();
    const int at = cursorPosition() - 1;
    if (shown.size() < maxLength() || at < 0 || !shown[at].isHighSurrogate() ||
        (at + 1 < shown.size() && shown[at + 1].isLowSurrogate()))
        return false;
    setText(shown.remove(at, 1));
    setCursorPosition(at);
    return true;
}

// Measured from the caret, which QLineEdit places where its scrolling shows it.
QRect LineEditWidget::characterRect(int offset) const
{
    const QString shown = displayText();
    const QFontMetrics metrics = fontMetrics();
    const QRect caret = cursorRect();
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {left, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height()};
}

void LineEditWidget::keyPressEvent(QKeyEvent* event)
{
    if (const auto key = libraryKey(*event); key && events_.nativeKey(*key)) {
        event->accept();
        return;
    }
    const std::u32string typed = typedCharacters(*event);
    for (char32_t character : typed) {
        if (!events_.nativeCharacter(character)) {
            event->accept();
            return;
        }
    }
    const bool full = isFull(typed);
    QLineEdit::keyPressEvent(event);
    // QLineEdit leaves a key press that it did nothing with unaccepted, and takes one whose
    // characters find no room without a word.
    if (!event->isAccepted() || full)
        for (char32_t character : typed) events_.nativeCharacterRefused(character);
}

// No room for the typed characters, whole, but over a selection.
bool LineEditWidget::isFull(const std::u32string& typed) const
{
    const qsizetype units = QString::fromStdU32String(typed).size();
    return text().size() - selectedText().size() + units > maxLength();
}

void LineEditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) {
        QString accepted;
        for (char32_t character : event->commitString().toUcs4()) {
            if (!events_.nativeCharacter(character)) continue;
            if (isFull(accepted.toStdU32String() + character)) events_.nativeCharacterRefused(character);
            else accepted += QString::fromUcs4(&character, 1);
        }
        event->setCommitString(accepted, event->replacementStart(), event->replacementLength());
    }
    QLineEdit::inputMethodEvent(event);
}

void LineEditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    events_.nativeFocusIn(toFocusReason(event->reason()));
}

NumberFieldWidget::NumberFieldWidget(QWidget* parent, platform::NumberFieldEvents& events)
    : LineEditWidget(parent, events), events_(events), up_(makeArrow(Qt::UpArrow, +1)),
      down_(makeArrow(Qt::DownArrow, -1))
{
}

// A spin button's new value, as assistive tools hear it.
void NumberFieldWidget::showValue(int value, platform::ValueRange range, bool tellAssistiveTools)
{
    value_ = value;
    range_ = range;
    if (!tellAssistiveTools || !QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
}

void NumberFieldWidget::setValueOfAssistiveTool(const QString& number)
{
    events_.nativeSetValue(toUtf8(number));
}

void NumberFieldWidget::setArrowsWidth(int width)
{
    arrowsWidth_ = width;
    placeArrows();
}

namespace {

// One of a number field's arrows. Activating the window repaints the field, and the arrows over
// it with it; where the palette shows an active window as an inactive one, the arrow is drawn
// as in an active window either way, so that the style takes its bevel and glyph again from the
// pixmaps it drew them into, which it keys by the window's state.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override
    {
        QToolButton::initStyleOption(option);
        if (option->palette.isEqual(QPalette::Active, QPalette::Inactive)) option->state |= QStyle::State_Active;
    }
};

}  // namespace

QToolButton* NumberFieldWidget::makeArrow(Qt::ArrowType type, int direction)
{
    auto* arrow = new ArrowButton(this);
    arrow->setArrowType(type);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setCursor(Qt::ArrowCursor);
    // Pressed again at each repeat while the arrow is held.
    arrow->setAutoRepeat(true);
    // A button passes no wheel on to the field that it is part of.
    arrow->installEventFilter(this);
    connect(arrow, &QToolButton::pressed, this, [this, direction] { events_.nativeStep(direction); });
    return arrow;
}

// Inside the field's frame, at its right edge; the text keeps clear of them.
void NumberFieldWidget::placeArrows()
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int inner = height() - 2 * frame;
    const int left = width() - frame - arrowsWidth_;
    up_->setGeometry(left, frame, arrowsWidth_, inner / 2);
    down_->setGeometry(left, frame + inner / 2, arrowsWidth_, inner - inner / 2);
    setTextMargins(0, 0, arrowsWidth_, 0);
}

void NumberFieldWidget::resizeEvent(QResizeEvent* event)
{
    LineEditWidget::resizeEvent(event);
    placeArrows();
}

// The library steps the field by the wheel's turn; Qt gives it in eighths of a degree, 120 a
// notch. Where the desktop inverts the wheel for scrolling, the field follows the wheel itself,
// as a value set by turning it should.
void NumberFieldWidget::wheelEvent(QWheelEvent* event)
{
    const int units = event->angleDelta().y();
    events_.nativeWheel(event->inverted() ? -units : units);
    event->accept();
}

bool NumberFieldWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return LineEditWidget::eventFilter(watched, event);
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
}

// ---- Native controls ---------------------------------------------------------------------

namespace {

// Gives any native control's widget, for the form's tab chain.
class WidgetHolder {
public:
    virtual QWidget* qwidget() const = 0;

protected:
    ~WidgetHolder() = default;
};

Qt::FocusReason toQtFocusReason(platform::FocusReason reason)
{
    switch (reason) {
    case platform::FocusReason::Mouse: return Qt::MouseFocusReason;
    // A move by the keyboard makes the style show where the focus went (a button's frame).
    case platform::FocusReason::Keyboard: return Qt::TabFocusReason;
    case platform::FocusReason::Restored: return Qt::ActiveWindowFocusReason;
    case platform::FocusReason::Other: break;
    }
    return Qt::OtherFocusReason;
}

// What every native control does the same way, over its widget W; Base is the native control's
// interface.
template <class Base, class W>
class QtControl : public Base, public WidgetHolder {
public:
    explicit QtControl(W* widget, QPalette::ColorRole background) : widget_(widget), background_(background) {}
    ~QtControl() override { delete widget_; }

    W* widget() const { return widget_; }
    QWidget* qwidget() const override { return widget_; }

    void setBounds(const platform::Rect& bounds) override
    {
        widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }
    // A form's text is its title.
    void setText(std::string_view utf8) override
    {
        if constexpr (std::is_same_v<W, FormWidget>) widget_->setWindowTitle(toQString(utf8));
        else widget_->setText(toQString(utf8));
    }
    std::string text() const override
    {
        if constexpr (std::is_same_v<W, FormWidget>) return toUtf8(widget_->windowTitle());
        else return toUtf8(widget_->text());
    }
    // Each only where the widget does not show it already, as it may through its window's: setting
    // a font or palette tells the widget and every child of it. The library shows every control's
    // font and colour again after its form's change, as the form's would pass down to the children.
    void setFont(const platform::FontSpec& wanted) override
    {
        const QFont font = toQFont(wanted);
        if (widget_->font() != font) widget_->setFont(font);
        QPalette palette = widget_->palette();
        const QColor color = toQColor(wanted.color);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, color);
        if (palette != widget_->palette()) widget_->setPalette(palette);
    }
    void setColor(platform::Color color) override
    {
        QPalette palette = widget_->palette();
        palette.setColor(background_, toQColor(color));
        if (palette != widget_->palette()) widget_->setPalette(palette);
    }
    void setFocus(platform::FocusReason reason) override { widget_->setFocus(toQtFocusReason(reason)); }
    // Qt keeps the focus of a window that is not active as its focus widget.
    bool holdsFocus() const override { return widget_->window()->focusWidget() == widget_; }
    // Disabled itself or within a disabled window.
    bool takesInput() const override { return widget_->isEnabled(); }

private:
    W* widget_;
    QPalette::ColorRole background_;
};

class QtForm : public QtControl<platform::NativeForm, FormWidget> {
public:
    explicit QtForm(platform::FormEvents& events) : QtControl(new FormWidget(events), QPalette::Window) {}

    void setBounds(const platform::Rect& frame) override { widget()->setFrame(frame); }
    // The window manager's frame, which does not follow the density that Qt lays windows out at.
    platform::Size frameSize(int /*pixelsPerInch*/) const override { return widget()->frameSize(); }
    platform::Size designedFrameSize(int /*pixelsPerInch*/) const override { return widget()->frameSize(); }
    platform::Rect frame() const override { return toRect(widget()->frameGeometry()); }
    platform::WindowState state() const override { return widget()->state(); }
    // Qt reports no change of density; it scales what it draws on its own.
    void showAtDensity(int /*pixelsPerInch*/) override {}
    // Activated as it is shown, also where no window manager would activate it.
    void show(platform::WindowState state) override
    {
        switch (state) {
        case platform::WindowState::Normal: widget()->show(); break;
        case platform::WindowState::Maximized: widget()->showMaximized(); break;
        case platform::WindowState::Minimized: widget()->showMinimized(); return;
        }
        widget()->activateWindow();
    }
};

class QtLabel : public QtControl<platform::NativeLabel, LabelWidget> {
public:
    using QtControl::QtControl;
    // A label's buddy names it to assistive tools, and gives a mnemonic where a caption has one.
    void setFocusControl(platform::NativeControl* control) override
    {
        widget()->setBuddy(control != nullptr ? dynamic_cast<WidgetHolder&>(*control).qwidget() : nullptr);
    }
};

// A text field over W, a LineEditWidget; Base is NativeEdit or NativeNumberField.
template <class Base, class W>
class QtEdit : public QtControl<Base, W> {
public:
    using QtControl<Base, W>::QtControl;
    void selectAll() override { this->widget()->selectAll(); }
    void setReadOnly(bool readOnly) override { this->widget()->setReadOnly(readOnly); }
    // QLineEdit keeps to it on every path, setText and insert included, and keeps a text's
    // beginning; the widget drops a half character that its cut leaves, and reports a key that
    // finds no room as refused.
    void setMaxLength(int units) override { this->widget()->setMaxLength(units); }
    void moveCaretToStart() override { this->widget()->setCursorPosition(0); }
    // Qt 6.4 has no announcement event. A screen reader follows the focused control and reads out
    // a change of its accessible description, so the text becomes that description until the
    // announcement ends, when the control's own description comes back. Qt tells of a new
    // description itself; the same one again is told here.
    void announce(std::string_view utf8) override
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) focused = this->widget()->window();
        if (focused != announcedOn_) {
            endAnnouncement();
            announcedOn_ = focused;
            ownDescription_ = focused->accessibleDescription();
        }
        const QString text = toQString(utf8);
        if (focused->accessibleDescription() != text) {
            focused->setAccessibleDescription(text);
            return;
        }
        QAccessibleEvent event(focused, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    void endAnnouncement() override
    {
        if (announcedOn_ != nullptr) announcedOn_->setAccessibleDescription(ownDescription_);
        announcedOn_ = nullptr;
    }

private:
    QPointer<QWidget> announcedOn_;
    QString ownDescription_;
};

class QtNumberField : public QtEdit<platform::NativeNumberField, NumberFieldWidget> {
public:
    using QtEdit::QtEdit;
    void showValue(int value, platform::ValueRange range, bool tellAssistiveTools) override
    {
        widget()->showValue(value, range, tellAssistiveTools);
    }
    void setArrowsWidth(int width) override { widget()->setArrowsWidth(width); }
};

}  // namespace

FormWidget& widgetOf(const platform::NativeForm& form)
{
    return *dynamic_cast<const QtForm&>(form).widget();
}

std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events)
{
    return std::make_unique<QtForm>(events);
}

std::unique_ptr<platform::NativeLabel> makeLabel(platform::NativeForm& parent)
{
    return std::make_unique<QtLabel>(new LabelWidget(&widgetOf(parent)), QPalette::Window);
}

std::unique_ptr<platform::NativeControl> makeButton(platform::NativeForm& parent, platform::ButtonEvents& events)
{
    return std::make_unique<QtControl<platform::NativeControl, ButtonWidget>>(
        new ButtonWidget(&widgetOf(parent), events), QPalette::Button);
}

std::unique_ptr<platform::NativeEdit> makeEdit(platform::NativeForm& parent, platform::EditEvents& events)
{
    return std::make_unique<QtEdit<platform::NativeEdit, LineEditWidget>>(new LineEditWidget(&widgetOf(parent), events),
                                                                          QPalette::Base);
}

std::unique_ptr<platform::NativeNumberField> makeNumberField(platform::NativeForm& parent,
                                                             platform::NumberFieldEvents& events)
{
    return std::make_unique<QtNumberField>(new NumberFieldWidget(&widgetOf(parent), events), QPalette::Base);
}

}  // namespace gui::qt
