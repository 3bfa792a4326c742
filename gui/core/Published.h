#pragma once

// Builders for the entries of a class's run-time type information: each turns a setter, a getter
// or a member into an entry that the form description reader can use by name.

#include "Classes.h"

#include <stdexcept>
#include <string>
#include <utility>

// Defines Class::StaticClass(), the run-time type information of Class, derived from Parent: its
// name and its parent, then whatever else it publishes, as ClassInfo's members in their order:
//
//   GUI_PUBLISHED_CLASS(TButton, TWinControl, .create = &published::create<TButton>,
//                       .properties = {published::string("Caption", &TButton::SetCaption)})
#define GUI_PUBLISHED_CLASS(Class, Parent, ...)                                                          \
    const ::gui::ClassInfo& Class::StaticClass()                                                         \
    {                                                                                                    \
        static const ::gui::ClassInfo info{.name = #Class, .parent = &Parent::StaticClass() __VA_OPT__(, ) \
                                               __VA_ARGS__};                                             \
        return info;                                                                                     \
    }

namespace gui::published {

// Conversions from a description's value; each throws std::invalid_argument with what it expected.
int toInteger(const PropertyValue& value);
bool toBoolean(const PropertyValue& value);
std::string toString(const PropertyValue& value);
// The colours', character sets' and font styles' own, which take their names too (GraphicsNames.cpp).
unsigned toColor(const PropertyValue& value);
int toCharset(const PropertyValue& value);
unsigned toFontStyle(const PropertyValue& value);

template <class T, class V>
PropertyInfo valueProperty(std::string name, void (T::*setter)(V), V (*convert)(const PropertyValue&))
{
    return {.name = std::move(name), .assign = [setter, convert](TPersistent& object, const PropertyValue& value) {
                (static_cast<T&>(object).*setter)(convert(value));
            }};
}

// A property that the description's format has and the library has no use for: its value is
// checked as any other, so that a description that is wrong there is refused, and then dropped.
template <class V>
PropertyInfo accepted(std::string name, V (*convert)(const PropertyValue&))
{
    return {.name = std::move(name), .assign = [convert](TPersistent&, const PropertyValue& value) { convert(value); }};
}

template <class T>
PropertyInfo integer(std::string name, void (T::*setter)(int))
{
    return valueProperty(std::move(name), setter, &toInteger);
}

template <class T>
PropertyInfo boolean(std::string name, void (T::*setter)(bool))
{
    return valueProperty(std::move(name), setter, &toBoolean);
}

template <class T>
PropertyInfo string(std::string name, void (T::*setter)(std::string))
{
    return valueProperty(std::move(name), setter, &toString);
}

template <class T>
PropertyInfo color(std::string name, void (T::*setter)(unsigned))
{
    return valueProperty(std::move(name), setter, &toColor);
}

template <class T>
PropertyInfo event(std::string name, void (T::*setter)(TNotifyEvent))
{
    return {.name = std::move(name), .assignEvent = [setter](TPersistent& object, TNotifyEvent handler) {
                (static_cast<T&>(object).*setter)(std::move(handler));
            }};
}

// A reference to another component of the form, of class Component or derived from it.
template <class T, class Component>
PropertyInfo component(std::string name, void (T::*setter)(Component*), const char* expected)
{
    return {.name = std::move(name), .assignComponent = [setter, expected](TPersistent& object, TComponent& target) {
                auto* typed = dynamic_cast<Component*>(&target);
                if (typed == nullptr) throw std::invalid_argument(std::string("expected ") + expected);
                (static_cast<T&>(object).*setter)(typed);
            }};
}

template <class T, class Sub>
PropertyInfo object(std::string name, Sub& (T::*getter)())
{
    return {.name = std::move(name),
            .subObject = [getter](TPersistent& object) -> TPersistent& { return (static_cast<T&>(object).*getter)(); },
            .subObjectClass = &Sub::StaticClass()};
}

template <class Form, class Component>
FieldInfo field(std::string name, Component* Form::*member)
{
    return {.name = std::move(name), .assign = [member](TPersistent& form, TComponent& component) {
                auto* typed = dynamic_cast<Component*>(&component);
                if (typed != nullptr) static_cast<Form&>(form).*member = typed;
                return typed != nullptr;
            }};
}

template <class Form>
MethodInfo method(std::string name, void (Form::*handler)(TObject*))
{
    return {.name = std::move(name), .bind = [handler](TPersistent& form) -> TNotifyEvent {
                auto* self = &static_cast<Form&>(form);
                return [self, handler](TObject* sender) { (self->*handler)(sender); };
            }};
}

template <class T>
TComponent* create(TComponent* owner)
{
    return new T(owner);
}

}  // namespace gui::published
