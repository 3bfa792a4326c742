#pragma once

// The native controls on Qt Widgets. Each widget reports its events to the library's control
// and otherwise keeps Qt's own behaviour only where it is the library's too: QLineEdit edits
// text, QPushButton takes the mouse and the space bar. Each native control owns its widget.

#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <string>

namespace gui::qt {

class FormWidget : public QWidget {
public:
    explicit FormWidget(platform::FormEvents& events);

    // Left, Top, Width and Height are the outer frame's, while Qt sizes the client area.
    void setFrame(const platform::Rect& frame);
    platform::Size frameSize() const;
    platform::WindowState state() const;
    // An object that watches the window, freed just before the window is.
    void keepWhileShown(std::unique_ptr<QObject> watcher) { watcher_ = std::move(watcher); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    platform::FormEvents& events_;
    std::unique_ptr<QObject> watcher_;
};

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, platform::ButtonEvents& events);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    platform::ButtonEvents& events_;
};

// A text field.
class LineEditWidget : public QLineEdit {
public:
    LineEditWidget(QWidget* parent, platform::EditEvents& events);

    // Where the character at an offset within the text is drawn, in the widget's coordinates:
    // for assistive tools.
    QRect characterRect(int offset) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool isFull(const std::u32string& typed) const;
    bool dropHalfCharacter();

    platform::EditEvents& events_;
};

// A number field: a text field with a pair of arrows inside its right edge, which assistive tools
// see as a spin button, its value and range the library's.
class NumberFieldWidget : public LineEditWidget {
public:
    NumberFieldWidget(QWidget* parent, platform::NumberFieldEvents& events);

    int value() const { return value_; }
    platform::ValueRange range() const { return range_; }
    void showValue(int value, platform::ValueRange range, bool tellAssistiveTools);
    // A value that an assistive tool sets, as the text of a number.
    void setValueOfAssistiveTool(const QString& number);
    void setArrowsWidth(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* makeArrow(Qt::ArrowType type, int direction);
    void placeArrows();

    platform::NumberFieldEvents& events_;
    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    platform::ValueRange range_;
    int arrowsWidth_ = 0;
};

// Lets assistive tools see each form as a window and each number field as a spin button.
void installAccessibility();
// Answers itself the calls over the accessibility bus that Qt's bridge cannot bound.
void guardAssistiveCalls();

std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events);
std::unique_ptr<platform::NativeLabel> makeLabel(platform::NativeForm& parent);
std::unique_ptr<platform::NativeControl> makeButton(platform::NativeForm& parent, platform::ButtonEvents& events);
std::unique_ptr<platform::NativeEdit> makeEdit(platform::NativeForm& parent, platform::EditEvents& events);
std::unique_ptr<platform::NativeNumberField> makeNumberField(platform::NativeForm& parent,
                                                             platform::NumberFieldEvents& events);
// The widget of a form, for what the platform asks of its window.
FormWidget& widgetOf(const platform::NativeForm& form);

}  // namespace gui::qt
