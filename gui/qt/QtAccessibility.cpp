// What assistive tools see of the library's windows. A form is a plain QWidget, which Qt shows
// as a filler; here it is a window, a frame to a screen reader. A text field's text is read and
// edited here over its QLineEdit, each offset that a tool gives held within the text before
// anything is read or allocated (an insertion far past the end would otherwise pad the text up to
// it). The number field is a text field with arrows of its own, not a QSpinBox, so Qt would show
// it as plain text; here it is a spin button whose value, range and step come from the library's
// control.

#include "QtControls.h"

#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <algorithm>

namespace gui::qt {
namespace {

class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    TextFieldAccessible(LineEditWidget* field, QAccessible::Role role) : QAccessibleWidget(field, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The name is the label's whose focus control the field is, as QAccessibleWidget finds it.
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value) return field()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The field has one selection at most.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const bool selected = selectionIndex == 0 && field()->hasSelectedText();
        *startOffset = selected ? field()->selectionStart() : 0;
        *endOffset = selected ? field()->selectionEnd() : 0;
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) field()->deselect();
    }
    // An end before the start selects backwards, the caret at the start.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0) return;
        const int start = withinText(startOffset);
        field()->setSelection(start, withinText(endOffset) - start);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(withinText(position)); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString text = field()->text();
        const int start = withinText(startOffset);
        return text.mid(start, std::max(withinText(endOffset) - start, 0));
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount()) return {};
        const QRect local = field()->characterRect(offset);
        return {field()->mapToGlobal(local.topLeft()), local.size()};
    }
    // The caret position nearest the point, as a click there would put it; none outside the field.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = field()->mapFromGlobal(point);
        return field()->rect().contains(local) ? field()->cursorPositionAt(local) : -1;
    }
    // QLineEdit scrolls to show its caret.
    void scrollToSubstring(int /*startIndex*/, int endIndex) override { setCursorPosition(endIndex); }
    // Plain text: one run over all of it, without attributes.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // A range that ends before it starts is refused; so is any edit of a read-only field.
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const int start = withinText(startOffset);
        const int end = withinText(endOffset);
        if (field()->isReadOnly() || end < start) return;
        field()->setText(field()->text().replace(start, end - start, text));
    }

protected:
    LineEditWidget* field() const { return static_cast<LineEditWidget*>(widget()); }

private:
    int withinText(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

class NumberFieldAccessible : public TextFieldAccessible, public QAccessibleValueInterface {
public:
    explicit NumberFieldAccessible(NumberFieldWidget* field) : TextFieldAccessible(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return TextFieldAccessible::interface_cast(type);
    }

    // The arrows are the value interface's steps, not controls of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QVariant currentValue() const override { return numberField()->value(); }
    void setCurrentValue(const QVariant& value) override { numberField()->setValueOfAssistiveTool(value.toString()); }
    QVariant maximumValue() const override { return numberField()->range().maximum; }
    QVariant minimumValue() const override { return numberField()->range().minimum; }
    QVariant minimumStepSize() const override { return numberField()->range().increment; }

private:
    NumberFieldWidget* numberField() const { return static_cast<NumberFieldWidget*>(widget()); }
};

QAccessibleInterface* libraryWidgetFactory(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* field = dynamic_cast<NumberFieldWidget*>(object)) return new NumberFieldAccessible(field);
    if (auto* field = dynamic_cast<LineEditWidget*>(object)) return new TextFieldAccessible(field, QAccessible::EditableText);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(&libraryWidgetFactory);
    guardAssistiveCalls();
}

}  // namespace gui::qt
