// The meaning of form descriptions: a tree of objects and properties applied to a form through
// the run-time type information of its classes.

#include "FormReader.h"

#include "ClassRegistry.h"
#include "FormParser.h"
#include "Forms.h"
#include "rules/SameText.h"

#include <stdexcept>
#include <unordered_map>

namespace gui {
namespace {

class Reader {
public:
    Reader(TForm& form, const ClassInfo& formClass, std::string_view sourceName)
        : form_(form), formClass_(formClass), sourceName_(sourceName)
    {
    }

    void read(const ObjectNode& root)
    {
        if (!rules::sameText(root.className, formClass_.name))
            fail(root.position, root.name, "", "expected an object of class " + formClass_.name);
        form_.SetName(root.name);
        for (TComponent* component : form_.Components())
            components_.emplace(rules::sameTextKey(component->Name()), component);
        for (const PropertyNode& property : root.properties) assign(form_, formClass_, root.name, property);
        for (const ObjectNode& child : root.children) readComponent(child);
        // A reference may name a component that the description makes further down.
        for (const Reference& reference : references_) resolve(reference);
    }

private:
    // A property naming another component, set once every component exists.
    struct Reference {
        TPersistent* object;
        const PropertyInfo* property;
        std::string objectName;
        const PropertyNode* node;
    };

    void resolve(const Reference& reference)
    {
        const PropertyValue& value = reference.node->value;
        const auto failHere = [&](const std::string& what) {
            fail(value.position, reference.objectName, reference.node->name, what);
        };
        const auto found = components_.find(rules::sameTextKey(value.text));
        if (found == components_.end()) failHere("no component named " + value.text);
        TComponent* target = found->second;
        try {
            reference.property->assignComponent(*reference.object, *target);
        } catch (const std::invalid_argument& error) {
            failHere(error.what());
        }
    }

    void readComponent(const ObjectNode& node)
    {
        if (!node.children.empty())
            fail(node.children.front().position, node.children.front().name, "", "only the form can hold controls");
        const ClassInfo* info = findComponentClass(node.className);
        if (info == nullptr) fail(node.position, node.name, "", "unknown class " + node.className);
        // Names are told apart without regard to case, as a description's names are looked up.
        const auto [named, isNew] = components_.emplace(rules::sameTextKey(node.name), nullptr);
        if (!isNew)
            fail(node.position, node.name, "", "a component named " + named->second->Name() + " already exists");
        const FieldInfo* field = formClass_.findField(node.name);
        if (field == nullptr) fail(node.position, node.name, "", formClass_.name + " has no published field " + node.name);

        TComponent* component = info->create(&form_);  // owned by the form from here on
        component->SetName(node.name);
        named->second = component;
        if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(&form_);
        if (!field->assign(form_, *component))
            fail(node.position, node.name, "", "the field " + node.name + " cannot hold a " + info->name);
        for (const PropertyNode& property : node.properties) assign(*component, *info, node.name, property);
    }

    void assign(TPersistent& target, const ClassInfo& targetClass, const std::string& objectName,
                const PropertyNode& property)
    {
        const auto failHere = [&](const std::string& what, SourcePosition at) {
            fail(at, objectName, property.name, what);
        };
        TPersistent* object = &target;
        const ClassInfo* info = &targetClass;
        const PropertyInfo* found = nullptr;
        std::string_view rest = property.name;
        for (;;) {
            const std::size_t dot = rest.find('.');
            found = info->findProperty(rest.substr(0, dot));
            if (found == nullptr) failHere("unknown property", property.position);
            if (dot == std::string_view::npos) break;
            if (!found->subObject) failHere("not an object property", property.position);
            object = &found->subObject(*object);
            info = found->subObjectClass;
            rest.remove_prefix(dot + 1);
        }

        const PropertyValue& value = property.value;
        if (found->assign) {
            try {
                found->assign(*object, value);
            } catch (const std::invalid_argument& error) {
                failHere(error.what(), value.position);
            }
        } else if (found->assignEvent) {
            if (value.kind != PropertyValue::Kind::Identifier) failHere("expected a method name", value.position);
            const MethodInfo* method = formClass_.findMethod(value.text);
            if (method == nullptr)
                failHere(formClass_.name + " has no published method " + value.text, value.position);
            found->assignEvent(*object, method->bind(form_));
        } else if (found->assignComponent) {
            if (value.kind != PropertyValue::Kind::Identifier) failHere("expected a component name", value.position);
            references_.push_back({object, found, objectName, &property});
        } else {
            failHere("expected a property of " + found->name, value.position);
        }
    }

    [[noreturn]] void fail(SourcePosition at, std::string_view objectName, std::string_view propertyName,
                           const std::string& what) const
    {
        throw EReadError(formatReadError(sourceName_, at, objectName, propertyName, what));
    }

    TForm& form_;
    const ClassInfo& formClass_;
    std::string_view sourceName_;
    std::vector<Reference> references_;
    // The form's components by sameTextKey of their names, as the description makes them.
    std::unordered_map<std::string, TComponent*> components_;
};

}  // namespace

void readForm(TForm& form, const ClassInfo& formClass, std::string_view text, std::string_view sourceName)
{
    Reader(form, formClass, sourceName).read(parseFormDescription(text, sourceName));
}

}  // namespace gui
