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

namespace gui::qt {

class FormWidget : public QWidget {
public:
    explicit FormWidget(platform::FormEvents& events);
    void detach() { events_ = nullptr; }

    // Left, Top, Width and Height are the outer frame's, while Qt sizes the client area.
    void setFrame(const platform::Rect& frame);
    platform::Size frameSize() const;
    platform::WindowState state() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    platform::FormEvents* events_;
};

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, platform::ButtonEvents& events);
    void detach() { events_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    platform::ButtonEvents* events_;
};

// A text field; the number field (given its events) is one with a pair of arrows inside its right edge.
class LineEditWidget : public QLineEdit {
public:
    LineEditWidget(QWidget* parent, platform::EditEvents& events, platform::NumberFieldEvents* numberField);
    void detach()
    {
        events_ = nullptr;
        numberField_ = nullptr;
    }

    // For assistive tools, which see the number field as a spin button.
    bool hasArrows() const { return up_ != nullptr; }
    int value() const { return numberField_ != nullptr ? numberField_->nativeValue() : 0; }
    void setValue(double value)
    {
        if (numberField_ != nullptr) numberField_->nativeSetValue(value);
    }
    platform::ValueRange range() const
    {
        return numberField_ != nullptr ? numberField_->nativeRange() : platform::ValueRange();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* makeArrow(Qt::ArrowType type, int direction);
    void placeArrows();

    platform::EditEvents* events_;
    platform::NumberFieldEvents* numberField_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

// Lets assistive tools see each form as a window and each number field as a spin button.
void installAccessibility();

std::unique_ptr<platform::NativeForm> makeForm(platform::FormEvents& events);
std::unique_ptr<platform::NativeControl> makeLabel(platform::NativeForm& parent);
std::unique_ptr<platform::NativeControl> makeButton(platform::NativeForm& parent, platform::ButtonEvents& events);
// A number field, where numberField is given.
std::unique_ptr<platform::NativeEdit> makeEdit(platform::NativeForm& parent, platform::EditEvents& events,
                                               platform::NumberFieldEvents* numberField);

}  // namespace gui::qt
