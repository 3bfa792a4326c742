#pragma once

// The class library's run-time type information, in plain C++. Each class lists its name, its
// parent, a factory and its published properties; a form class lists its published fields and
// methods. A form description is applied through nothing else, so it can name only what is
// published here.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gui {

class TObject;
class TPersistent;
class TComponent;
struct ClassInfo;

using TNotifyEvent = std::function<void(TObject* sender)>;

struct SourcePosition {
    int line = 0;
    int column = 0;
};

// A value as a form description writes it.
struct PropertyValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    std::string text{};                // a String (UTF-8) or an Identifier
    std::vector<std::string> items{};  // a Set
    SourcePosition position{};
};

// A published property: either it takes a value, or it takes a method of the form by name
// (an event), or another component of the form by name (a reference), or it is an object whose
// own properties follow a dot (Font.Height).
struct PropertyInfo {
    std::string name;
    // Throws std::invalid_argument, saying what was expected, where the value does not fit.
    std::function<void(TPersistent& object, const PropertyValue& value)> assign{};
    std::function<void(TPersistent& object, TNotifyEvent handler)> assignEvent{};
    // Throws std::invalid_argument where the component is not of the class the property takes.
    std::function<void(TPersistent& object, TComponent& component)> assignComponent{};
    std::function<TPersistent&(TPersistent& object)> subObject{};
    const ClassInfo* subObjectClass = nullptr;
};

struct FieldInfo {
    std::string name;
    // Points the form's field at the component; false where the component's class does not fit.
    std::function<bool(TPersistent& form, TComponent& component)> assign{};
};

struct MethodInfo {
    std::string name;
    std::function<TNotifyEvent(TPersistent& form)> bind{};
};

struct ClassInfo {
    std::string name;
    const ClassInfo* parent = nullptr;
    std::function<TComponent*(TComponent* owner)> create{};  // empty for classes not made by name
    std::vector<PropertyInfo> properties{};
    std::vector<FieldInfo> fields{};
    std::vector<MethodInfo> methods{};

    // Each looks in this class first, then in its ancestors.
    const PropertyInfo* findProperty(std::string_view propertyName) const;
    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;

    // This class's own fields by sameTextKey, made at the first look-up: a form class publishes a
    // field for each of its components, and a description looks each of them up.
    mutable std::unordered_map<std::string, const FieldInfo*> fieldIndex{};
};

}  // namespace gui
