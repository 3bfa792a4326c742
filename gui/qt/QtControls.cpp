#include "QtControls.h"

#include "QtTranslate.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <limits>
#include <optional>

namespace gui::qt {

// ---- Widgets -----------------------------------------------------------------------------

FormWidget::FormWidget(platform::FormEvents& events) : events_(&events)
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
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && events_ != nullptr)
        events_->nativeFrameChanged();
    return handled;
}

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

ButtonWidget::ButtonWidget(QWidget* parent, platform::ButtonEvents& events) : QPushButton(parent), events_(&events)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (events_ != nullptr) events_->nativeClick();
    });
}

namespace {

void reportFocusIn(platform::FocusEvents* events, const QFocusEvent& event)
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

LineEditWidget::LineEditWidget(QWidget* parent, platform::EditEvents& events,
                               platform::NumberFieldEvents* numberField)
    : QLineEdit(parent), events_(&events), numberField_(numberField)
{
    if (numberField != nullptr) {
        up_ = makeArrow(Qt::UpArrow, +1);
        down_ = makeArrow(Qt::DownArrow, -1);
    }
    // Whatever brought it: typing, a paste, a drop, the library, an assistive tool. The library
    // hears of it first; then a spin button's new value is told to assistive tools, unless the
    // library changed the text again meanwhile (putting it into the range), which was told itself.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& changed) {
        if (events_ != nullptr) events_->nativeTextChanged();
        if (numberField_ == nullptr || changed != text() || !QAccessible::isActive()) return;
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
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
        if (numberField_ != nullptr) numberField_->nativeStep(direction);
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
    explicit QtForm(platform::FormEvents& events) : QtControl(new FormWidget(events), QPalette::Window) {}

    void setBounds(const platform::Rect& frame) override { widget()->setFrame(frame); }
    platform::Size frameSize(int /*pixelsPerInch*/) const override { return widget()->frameSize(); }
    platform::WindowState state() const override { return widget()->state(); }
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

class QtEdit : public QtControl<platform::NativeEdit, LineEditWidget> {
public:
    using QtControl::QtControl;
    void selectAll() override { widget()->selectAll(); }
    void setReadOnly(bool readOnly) override { widget()->setReadOnly(readOnly); }
    void moveCaretToStart() override { widget()->setCursorPosition(0); }
    // Qt 6.4 has no announcement event. A screen reader follows the focused control and reads out
    // a change of its accessible description, so the text becomes that description until the
    // announcement ends, when the control's own description comes back. Qt tells of a new
    // description itself; the same one again is told here.
    void announce(std::string_view utf8) override
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) focused = widget()->window();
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

}  // namespace

std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events)
{
    return std::make_unique<QtForm>(events);
}

std::unique_ptr<platform::NativeControl> makeLabel(platform::NativeForm& parent)
{
    return std::make_unique<QtControl<platform::NativeControl, LabelWidget>>(
        new LabelWidget(dynamic_cast<QtForm&>(parent).widget()), QPalette::Window);
}

std::unique_ptr<platform::NativeControl> makeButton(platform::NativeForm& parent, platform::ButtonEvents& events)
{
    return std::make_unique<QtControl<platform::NativeControl, ButtonWidget>>(
        new ButtonWidget(dynamic_cast<QtForm&>(parent).widget(), events), QPalette::Button);
}

std::unique_ptr<platform::NativeEdit> makeEdit(platform::NativeForm& parent, platform::EditEvents& events,
                                               platform::NumberFieldEvents* numberField)
{
    return std::make_unique<QtEdit>(new LineEditWidget(dynamic_cast<QtForm&>(parent).widget(), events, numberField),
                                    QPalette::Base);
}

}  // namespace gui::qt
