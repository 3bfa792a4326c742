#pragma once

// The native controls on Qt Widgets. Each widget reports its events to the library's control
// and otherwise keeps Qt's own behaviour only where it is the library's too: QLineEdit edits
// text, QPushButton takes the mouse and the space bar. Each native control owns its widget.

#include "platform/Platform.h"
#include "rules/Scaling.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <memory>

namespace gui::qt {

class FormWidget : public QWidget {
public:
    explicit FormWidget(platform::ControlEvents& events);
    void detach() { events_ = nullptr; }

    void setDesignBounds(const platform::Rect& bounds);
    void setClientScale(rules::Ratio scale);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeFrame();

    platform::ControlEvents* events_;
    platform::Rect design_;
    rules::Ratio scale_;
    QMargins placedWithFrame_{-1, -1, -1, -1};
};

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, platform::ControlEvents& events);
    void detach() { events_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    platform::ControlEvents* events_;
};

// A text field; the number field is one with a pair of arrows inside its right edge.
class LineEditWidget : public QLineEdit {
public:
    LineEditWidget(QWidget* parent, platform::ControlEvents& events, bool withArrows);
    void detach() { events_ = nullptr; }

    // For assistive tools, which see the number field as a spin button.
    bool hasArrows() const { return up_ != nullptr; }
    int value() const { return events_ != nullptr ? events_->nativeValue() : 0; }
    void setValue(double value)
    {
        if (events_ != nullptr) events_->nativeSetValue(value);
    }
    platform::ValueRange range() const { return events_ != nullptr ? events_->nativeRange() : platform::ValueRange(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* makeArrow(Qt::ArrowType type, int direction);
    void placeArrows();

    platform::ControlEvents* events_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

// Lets assistive tools see each form as a window and each number field as a spin button.
void installAccessibility();

std::unique_ptr<platform::NativeForm> makeForm(platform::ControlEvents& events);
std::unique_ptr<platform::NativeControl> makeLabel(platform::NativeForm& parent);
std::unique_ptr<platform::NativeControl> makeButton(platform::NativeForm& parent, platform::ControlEvents& events);
std::unique_ptr<platform::NativeEdit> makeEdit(platform::NativeForm& parent, platform::ControlEvents& events,
                                               bool withArrows);

}  // namespace gui::qt
