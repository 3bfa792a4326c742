// What assistive tools see of the library's windows. A form is a plain QWidget, which Qt shows
// as a filler; here it is a window, a frame to a screen reader. The number field is a text field
// with arrows of its own, not a QSpinBox, so Qt would show it as plain text; here it is a spin
// button whose value, range and step come from the library's control.

#include "QtControls.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace gui::qt {
namespace {

class NumberFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NumberFieldAccessible(NumberFieldWidget* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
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
        return state;
    }

    // The arrows are the value interface's steps, not controls of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QVariant currentValue() const override { return field()->value(); }
    void setCurrentValue(const QVariant& value) override { field()->setValueOfAssistiveTool(value.toString()); }
    QVariant maximumValue() const override { return field()->range().maximum; }
    QVariant minimumValue() const override { return field()->range().minimum; }
    QVariant minimumStepSize() const override { return field()->range().increment; }

private:
    NumberFieldWidget* field() const { return static_cast<NumberFieldWidget*>(widget()); }
};

QAccessibleInterface* libraryWidgetFactory(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    auto* field = dynamic_cast<NumberFieldWidget*>(object);
    return field != nullptr ? new NumberFieldAccessible(field) : nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(&libraryWidgetFactory);
}

}  // namespace gui::qt
