#include "TypeInfo.h"

#include "rules/SameText.h"

#include <algorithm>

namespace gui {
namespace {

template <class Info>
const Info* findIn(const ClassInfo* info, std::vector<Info> ClassInfo::*list, std::string_view name)
{
    for (; info != nullptr; info = info->parent) {
        const auto& entries = info->*list;
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const Info& entry) { return rules::sameText(entry.name, name); });
        if (found != entries.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

const PropertyInfo* ClassInfo::findProperty(std::string_view propertyName) const
{
    return findIn(this, &ClassInfo::properties, propertyName);
}

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const
{
    if (fieldIndex.empty()) {
        // The first of two fields of one name, as a search in order finds.
        for (const FieldInfo& field : fields) fieldIndex.emplace(rules::sameTextKey(field.name), &field);
    }
    const auto found = fieldIndex.find(rules::sameTextKey(fieldName));
    if (found != fieldIndex.end()) return found->second;
    return parent != nullptr ? parent->findField(fieldName) : nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view methodName) const
{
    return findIn(this, &ClassInfo::methods, methodName);
}

}  // namespace gui
