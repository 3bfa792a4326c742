#pragma once

// The widgets of the real window, found as a person finds them: by what they show.

#include "Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace window_widgets {

inline QWidget* window()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == "Dezovo" && widget->isVisible()) return widget;
    return nullptr;
}

// Builds the main window as the program does and shows it; its Qt window, or nothing.
inline QWidget* showMainWindow()
{
    gui::Application->CreateForm(Form1);
    gui::Application->MainForm()->Show(gui::platform::WindowState::Normal);
    return window();
}

// The number field is the text field with arrows inside it.
inline QLineEdit* numberField()
{
    for (QLineEdit* field : window()->findChildren<QLineEdit*>())
        if (!field->findChildren<QToolButton*>().isEmpty()) return field;
    return nullptr;
}

inline QLineEdit* resultField()
{
    for (QLineEdit* field : window()->findChildren<QLineEdit*>())
        if (field != numberField()) return field;
    return nullptr;
}

inline QPushButton* button()
{
    return window()->findChild<QPushButton*>();
}

inline QToolButton* arrow(Qt::ArrowType type)
{
    for (QToolButton* arrow : numberField()->findChildren<QToolButton*>())
        if (arrow->arrowType() == type) return arrow;
    return nullptr;
}

}  // namespace window_widgets
