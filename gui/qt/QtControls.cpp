#include "QtControls.h"

#include "QtTranslate.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <limits>
#include <optional>

namespace gui::qt {

// ---- Widgets -----------------------------------------------------------------------------

FormWidget::FormWidget(platform::ControlEvents& events) : events_(&events)
{
    setAutoFillBackground(true);
}

void FormWidget::setDesignBounds(const platform::Rect& bounds)
{
    design_ = bounds;
    placeFrame();
}

void FormWidget::setClientScale(rules::Ratio scale)
{
    scale_ = scale;
    placeFrame();
}

// Left, Top, Width and Height are the outer frame's, while Qt sizes the client area; so the
// client is sized again whenever the window manager's frame becomes known or changes.
void FormWidget::placeFrame()
{
    if (isMaximized() || isMinimized() || isFullScreen()) return;
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    placedWithFrame_ = frame;
    const rules::Size frameSize{frame.left() + frame.right(), frame.top() + frame.bottom()};
    // Qt's sizes are independent of the density, and so is the frame it reports.
    const rules::Size outer = rules::scaledOuterSize({design_.width, design_.height}, frameSize, frameSize, scale_);
    resize(outer.width - frameSize.width, outer.height - frameSize.height);
    platform::Rect placed{design_.left, design_.top, outer.width, outer.height};
    if (events_ != nullptr) {
        const QScreen* screen = QGuiApplication::screenAt({design_.left, design_.top});
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        placed = events_->nativePlaceFrame(placed, {area.x(), area.y(), area.width(), area.height()});
    }
    move(placed.left, placed.top);
}

// Tab and Shift+Tab, which Qt hands the window whichever of its widgets has the focus.
bool FormWidget::focusNextPrevChild(bool next)
{
    if (events_ == nullptr) return QWidget::focusNextPrevChild(next);
    return events_->nativeKey(next ? platform::Key::Tab : platform::Key::BackTab);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The library decides whether the window closes; it ends the program if it is the main one.
    event->ignore();
    if (events_ != nullptr) events_->nativeClose();
}

bool FormWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && windowHandle() != nullptr &&
        windowHandle()->frameMargins() != placedWithFrame_)
        placeFrame();
    return handled;
}

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

ButtonWidget::ButtonWidget(QWidget* parent, platform::ControlEvents& events) : QPushButton(parent), events_(&events)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (events_ != nullptr) events_->nativeClick();
    });
}

namespace {

void reportFocusIn(platform::ControlEvents* events, const QFocusEvent& event)
{
    if (events != nullptr) events->nativeFocusIn(toFocusReason(event.reason()));
}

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

// The characters a key press types. Control with a letter types that letter's control character
// (Ctrl+V is 22), whatever text the keyboard layout reports; Control with any other key, and
// Delete, type nothing.
std::u32string typedCharacters(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Delete) return {};
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return {char32_t(event.key() - Qt::Key_A + 1)};
        return {};
    }
    std::u32string characters;
    for (char32_t character : event.text().toUcs4()) characters += character;
    return characters;
}

}  // namespace

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (const auto key = libraryKey(*event); key && events_ != nullptr && events_->nativeKey(*key)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonWidget::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    reportFocusIn(events_, *event);
}

LineEditWidget::LineEditWidget(QWidget* parent, platform::ControlEvents& events, bool withArrows)
    : QLineEdit(parent), events_(&events)
{
    if (withArrows) {
        up_ = makeArrow(Qt::UpArrow, +1);
        down_ = makeArrow(Qt::DownArrow, -1);
        // A spin button's value follows its text, however the text changed.
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (!QAccessible::isActive() || events_ == nullptr) return;
            QAccessibleValueChangeEvent event(this, value());
            QAccessible::updateAccessibility(&event);
        });
    }
    // Once the arrows are there: the change is told to assistive tools, which then ask for the
    // field's accessible kind, a spin button by its arrows.
    setMaxLength(std::numeric_limits<int>::max());
}

QToolButton* LineEditWidget::makeArrow(Qt::ArrowType type, int direction)
{
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(type);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setCursor(Qt::ArrowCursor);
    // Pressed again at each repeat while the arrow is held.
    arrow->setAutoRepeat(true);
    connect(arrow, &QToolButton::pressed, this, [this, direction] {
        if (events_ != nullptr) events_->nativeStep(direction);
    });
    return arrow;
}

void LineEditWidget::placeArrows()
{
    if (up_ == nullptr) return;
    const int frame = 2;
    const int width = std::max(12, height() * 2 / 5);
    const int inner = height() - 2 * frame;
    up_->setGeometry(this->width() - frame - width, frame, width, inner / 2);
    down_->setGeometry(this->width() - frame - width, frame + inner / 2, width, inner - inner / 2);
    setTextMargins(0, 0, width, 0);
}

void LineEditWidget::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeArrows();
}

void LineEditWidget::keyPressEvent(QKeyEvent* event)
{
    std::u32string typed;
    if (events_ != nullptr) {
        if (const auto key = libraryKey(*event); key && events_->nativeKey(*key)) {
            event->accept();
            return;
        }
        typed = typedCharacters(*event);
        for (char32_t character : typed) {
            if (!events_->nativeCharacter(character)) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
    // QLineEdit leaves a key press that it did nothing with unaccepted.
    if (!event->isAccepted() && events_ != nullptr)
        for (char32_t character : typed) events_->nativeCharacterRefused(character);
}

void LineEditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    if (events_ != nullptr && !event->commitString().isEmpty()) {
        QString accepted;
        for (char32_t character : event->commitString().toUcs4())
            if (events_->nativeCharacter(character)) accepted += QString::fromUcs4(&character, 1);
        event->setCommitString(accepted, event->replacementStart(), event->replacementLength());
    }
    QLineEdit::inputMethodEvent(event);
}

void LineEditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    reportFocusIn(events_, *event);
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

// What every native control does the same way, over its widget W; Base is NativeControl or
// NativeForm.
template <class Base, class W>
class QtControl : public Base, public WidgetHolder {
public:
    explicit QtControl(W* widget, QPalette::ColorRole background) : widget_(widget), background_(background) {}
    ~QtControl() override
    {
        if constexpr (requires { widget_->detach(); }) widget_->detach();
        delete widget_;
    }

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
    void setFont(const platform::FontSpec& wanted) override
    {
        widget_->setFont(toQFont(wanted));
        QPalette palette = widget_->palette();
        const QColor color = toQColor(wanted.color);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, color);
        widget_->setPalette(palette);
    }
    void setColor(platform::Color color) override
    {
        QPalette palette = widget_->palette();
        palette.setColor(background_, toQColor(color));
        widget_->setPalette(palette);
    }
    void setFocus() override { widget_->setFocus(Qt::OtherFocusReason); }
    // A label's buddy names it to assistive tools, and gives a mnemonic where a caption has one.
    void setFocusControl(platform::NativeControl* control) override
    {
        if constexpr (std::is_base_of_v<QLabel, W>)
            widget_->setBuddy(control != nullptr ? dynamic_cast<WidgetHolder&>(*control).qwidget() : nullptr);
    }
private:
    W* widget_;
    QPalette::ColorRole background_;
};

class QtForm : public QtControl<platform::NativeForm, FormWidget> {
public:
    explicit QtForm(platform::ControlEvents& events)
        : QtControl(new FormWidget(events), QPalette::Window)
    {
    }

    void setBounds(const platform::Rect& bounds) override { widget()->setDesignBounds(bounds); }
    void setClientScale(int numerator, int denominator, int /*designPixelsPerInch*/) override
    {
        widget()->setClientScale({numerator, denominator});
    }
    // Activated as it is shown, also where no window manager would activate it.
    void show(platform::ShowMode mode) override
    {
        switch (mode) {
        case platform::ShowMode::Normal: widget()->show(); break;
        case platform::ShowMode::Maximized: widget()->showMaximized(); break;
        case platform::ShowMode::Minimized: widget()->showMinimized(); return;
        }
        widget()->activateWindow();
    }
};

class QtEdit : public QtControl<platform::NativeEdit, LineEditWidget> {
public:
    using QtControl::QtControl;
    void selectAll() override { widget()->selectAll(); }
    void setReadOnly(bool readOnly) override { widget()->setReadOnly(readOnly); }
    void moveCaretToStart() override { widget()->setCursorPosition(0); }
    // Qt 6.4 has no announcement event. A screen reader follows the focused control and reads out
    // a change of its accessible description, so the text becomes that description. Qt tells of
    // a new description itself; the same one again is told here.
    void announce(std::string_view utf8) override
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) focused = widget()->window();
        const QString text = toQString(utf8);
        if (focused->accessibleDescription() != text) {
            focused->setAccessibleDescription(text);
            return;
        }
        QAccessibleEvent event(focused, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
};

}  // namespace

std::unique_ptr<platform::NativeForm> makeForm(platform::ControlEvents& events)
{
    return std::make_unique<QtForm>(events);
}

std::unique_ptr<platform::NativeControl> makeLabel(platform::NativeForm& parent)
{
    return std::make_unique<QtControl<platform::NativeControl, LabelWidget>>(
        new LabelWidget(dynamic_cast<QtForm&>(parent).widget()), QPalette::Window);
}

std::unique_ptr<platform::NativeControl> makeButton(platform::NativeForm& parent, platform::ControlEvents& events)
{
    return std::make_unique<QtControl<platform::NativeControl, ButtonWidget>>(
        new ButtonWidget(dynamic_cast<QtForm&>(parent).widget(), events), QPalette::Button);
}

std::unique_ptr<platform::NativeEdit> makeEdit(platform::NativeForm& parent, platform::ControlEvents& events,
                                               bool withArrows)
{
    return std::make_unique<QtEdit>(new LineEditWidget(dynamic_cast<QtForm&>(parent).widget(), events, withArrows),
                                    QPalette::Base);
}

}  // namespace gui::qt
