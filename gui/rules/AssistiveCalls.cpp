#include "AssistiveCalls.h"

#include "Utf8.h"

#include <charconv>

namespace gui::rules {
namespace {

constexpr std::string_view objectPrefix = "/org/a11y/atspi/accessible/";
constexpr std::string_view atspiPrefix = "org.a11y.atspi.";

// What a method's arguments are checked for, beyond their types.
enum class Check {
    None,
    CoordinateType,  // the argument at `at` is a kind of coordinates: screen, window or parent
    BoundaryType,    // the argument at `at` is a kind of text unit: a character to the end of a line
    RangeInText,     // the first two arguments are a range of offsets within the text, the end -1 for its end
    LengthOfText,    // the argument at `at` counts no more than the string before it holds
    NotOffered,      // the bridge cannot send its answer
};

struct Method {
    std::string_view interface;  // after "org.a11y.atspi."
    std::string_view member;
    std::string_view signature;
    Check check = Check::None;
    std::size_t at = 0;
};

// Every method that the bridge implements for the kinds of object the program has, with the
// arguments it reads. Its properties are read and set through org.freedesktop.DBus.Properties.
constexpr Method methods[] = {
    {"Accessible", "GetChildAtIndex", "i"},
    {"Accessible", "GetChildren", ""},
    {"Accessible", "GetIndexInParent", ""},
    {"Accessible", "GetRelationSet", ""},
    {"Accessible", "GetRole", ""},
    {"Accessible", "GetRoleName", ""},
    {"Accessible", "GetLocalizedRoleName", ""},
    {"Accessible", "GetState", ""},
    {"Accessible", "GetAttributes", ""},
    {"Accessible", "GetApplication", ""},
    {"Accessible", "GetInterfaces", ""},
    {"Application", "GetLocale", "u"},
    {"Component", "Contains", "iiu", Check::CoordinateType, 2},
    {"Component", "GetAccessibleAtPoint", "iiu", Check::CoordinateType, 2},
    {"Component", "GetExtents", "u", Check::CoordinateType, 0},
    {"Component", "GetPosition", "u", Check::CoordinateType, 0},
    {"Component", "GetSize", ""},
    {"Component", "GetLayer", ""},
    {"Component", "GetMDIZOrder", ""},
    {"Component", "GrabFocus", ""},
    {"Component", "GetAlpha", ""},
    {"Component", "SetExtents", "iiiiu", Check::CoordinateType, 4},
    {"Component", "SetPosition", "iiu", Check::CoordinateType, 2},
    {"Component", "SetSize", "ii"},
    {"Action", "GetDescription", "i"},
    {"Action", "GetName", "i"},
    {"Action", "GetKeyBinding", "i"},
    {"Action", "GetActions", ""},
    {"Action", "DoAction", "i"},
    {"Text", "AddSelection", "ii"},
    {"Text", "GetAttributeRun", "ib"},
    {"Text", "GetAttributeValue", "is"},
    {"Text", "GetAttributes", "i"},
    {"Text", "GetBoundedRanges", "iiiiuii", Check::NotOffered},
    {"Text", "GetCharacterAtOffset", "i"},
    {"Text", "GetCharacterExtents", "iu", Check::CoordinateType, 1},
    {"Text", "GetDefaultAttributeSet", ""},
    {"Text", "GetDefaultAttributes", ""},
    {"Text", "GetNSelections", ""},
    {"Text", "GetOffsetAtPoint", "iiu", Check::CoordinateType, 2},
    {"Text", "GetRangeExtents", "iiu", Check::RangeInText},
    {"Text", "GetSelection", "i"},
    {"Text", "GetText", "ii"},
    {"Text", "GetTextAfterOffset", "iu", Check::BoundaryType, 1},
    {"Text", "GetTextAtOffset", "iu", Check::BoundaryType, 1},
    {"Text", "GetTextBeforeOffset", "iu", Check::BoundaryType, 1},
    {"Text", "RemoveSelection", "i"},
    {"Text", "SetCaretOffset", "i"},
    {"Text", "SetSelection", "iii"},
    {"EditableText", "SetTextContents", "s"},
    {"EditableText", "InsertText", "isi", Check::LengthOfText, 2},
    {"EditableText", "CopyText", "ii"},
    {"EditableText", "CutText", "ii"},
    {"EditableText", "DeleteText", "ii"},
    {"EditableText", "PasteText", "i"},
};

struct Property {
    std::string_view interface;  // after "org.a11y.atspi."
    std::string_view name;
    bool settable = false;
};

constexpr Property properties[] = {
    {"Accessible", "Name"},          {"Accessible", "Description"},    {"Accessible", "Parent"},
    {"Accessible", "ChildCount"},    {"Application", "ToolkitName"},   {"Application", "Version"},
    {"Application", "Id", true},     {"Action", "NActions"},           {"Text", "CaretOffset"},
    {"Text", "CharacterCount"},      {"Value", "CurrentValue", true},  {"Value", "MaximumValue"},
    {"Value", "MinimumValue"},       {"Value", "MinimumIncrement"},
};

AssistiveRefusal invalidArguments(std::string message)
{
    return {"org.freedesktop.DBus.Error.InvalidArgs", std::move(message)};
}

AssistiveRefusal notSupported(std::string message)
{
    return {"org.freedesktop.DBus.Error.NotSupported", std::move(message)};
}

std::int64_t utf16Length(std::string_view text)
{
    std::int64_t units = 0;
    for (char32_t character : decodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

// Text and editable text are asked of the object itself; the bridge would edit another's text
// through its value, padding it out to an offset past its end.
std::optional<AssistiveRefusal> refusalByObject(std::string_view interface, std::string_view member,
                                                const AssistedObject& object)
{
    if (interface == "Text" && !object.textLength)
        return notSupported(std::string(member) + ": the object has no text");
    if (interface == "EditableText" && !object.editableText)
        return notSupported(std::string(member) + ": the object's text cannot be edited");
    return std::nullopt;
}

std::optional<AssistiveRefusal> refusalOfMethod(const Method& method, const AssistiveCall& call,
                                                const AssistedObject& object)
{
    if (auto refusal = refusalByObject(method.interface, method.member, object)) return refusal;
    const std::string name(call.member);
    const auto& arguments = call.arguments;
    switch (method.check) {
    case Check::None:
        break;
    case Check::CoordinateType:
        if (arguments[method.at].number > 2)
            return invalidArguments(name + ": no kind of coordinates " + std::to_string(arguments[method.at].number));
        break;
    case Check::BoundaryType:
        if (arguments[method.at].number > 6)
            return invalidArguments(name + ": no kind of text unit " + std::to_string(arguments[method.at].number));
        break;
    case Check::RangeInText: {
        const std::int64_t length = *object.textLength;
        const std::int64_t start = arguments[0].number, end = arguments[1].number;
        if (start < 0 || start > length || end < -1 || end > length)
            return invalidArguments(name + ": the range " + std::to_string(start) + " to " + std::to_string(end) +
                                    " is not within the text's " + std::to_string(length) + " characters");
        if (arguments[2].number > 2)
            return invalidArguments(name + ": no kind of coordinates " + std::to_string(arguments[2].number));
        break;
    }
    case Check::LengthOfText: {
        const std::int64_t length = arguments[method.at].number;
        const std::int64_t given = utf16Length(arguments[method.at - 1].text);
        if (length < 0 || length > given)
            return invalidArguments(name + ": the length " + std::to_string(length) + " is not within the " +
                                    std::to_string(given) + " characters of the text given");
        break;
    }
    case Check::NotOffered:
        return notSupported(name + " is not offered: ask for the extents of each character");
    }
    return std::nullopt;
}

std::optional<AssistiveRefusal> refusalOfProperty(const AssistiveCall& call, const AssistedObject& object)
{
    const bool get = call.member == "Get" && call.signature == "ss" && call.arguments.size() == 2;
    const bool set = call.member == "Set" && call.signature == "ssv" && call.arguments.size() == 3;
    if (!get && !set) {
        if (call.member == "Get" || call.member == "Set")
            return invalidArguments(std::string(call.member) + ": the arguments are not of the types it takes");
        return notSupported(std::string(call.member) + " is not offered: ask for each property with Get");
    }
    std::string_view interface = call.arguments[0].text;
    const std::string_view name = call.arguments[1].text;
    if (interface.substr(0, atspiPrefix.size()) == atspiPrefix) {
        interface.remove_prefix(atspiPrefix.size());
        for (const auto& property : properties) {
            if (property.interface != interface || property.name != name) continue;
            if (set && !property.settable) break;
            return refusalByObject(interface, name, object);
        }
    }
    return {{"org.freedesktop.DBus.Error.UnknownProperty",
             std::string(call.member) + ": no property " + std::string(name) + " of " + std::string(call.arguments[0].text) +
                 (set ? " that can be set" : "")}};
}

}  // namespace

AssistivePath assistivePath(std::string_view path)
{
    if (path.substr(0, objectPrefix.size()) != objectPrefix) return {};
    path.remove_prefix(objectPrefix.size());
    if (path == "root") return {AssistivePath::Kind::Application, 0};
    // The bridge numbers its objects from 2^31 up; a number is written in decimal, nothing after it.
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), id);
    if (path.empty() || path[0] == '0' || error != std::errc() || end != path.data() + path.size() || id < 0x80000000u)
        return {};
    return {AssistivePath::Kind::Object, id};
}

std::optional<AssistiveRefusal> refusalOf(const AssistiveCall& call, const AssistedObject& object)
{
    if (!object.exists) return {{"org.freedesktop.DBus.Error.UnknownObject", "no accessible object there"}};
    if (call.interface == "org.freedesktop.DBus.Introspectable" && call.member == "Introspect" && call.signature.empty())
        return std::nullopt;
    if (call.interface == "org.freedesktop.DBus.Properties") return refusalOfProperty(call, object);
    std::string_view interface = call.interface;
    bool named = interface.substr(0, atspiPrefix.size()) == atspiPrefix;
    if (named) interface.remove_prefix(atspiPrefix.size());
    // The bridge reads a property by "Get" and its name as a method too.
    for (const auto& property : properties) {
        if (!named || property.interface != interface || call.member != "Get" + std::string(property.name)) continue;
        if (!call.signature.empty()) return invalidArguments(std::string(call.member) + " takes no arguments");
        return refusalByObject(interface, call.member, object);
    }
    for (const auto& method : methods) {
        if (!named || method.interface != interface || method.member != call.member) continue;
        if (call.signature != method.signature || call.arguments.size() != method.signature.size())
            return invalidArguments(std::string(call.member) + " takes (" + std::string(method.signature) + "), not (" +
                                    std::string(call.signature) + ")");
        return refusalOfMethod(method, call, object);
    }
    return {{"org.freedesktop.DBus.Error.UnknownMethod",
             "no method " + std::string(call.member) + " of " + std::string(call.interface) + " is offered"}};
}

}  // namespace gui::rules
