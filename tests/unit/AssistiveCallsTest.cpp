#include "rules/AssistiveCalls.h"

#include <gtest/gtest.h>

#include <limits>

using namespace gui::rules;

namespace {

constexpr std::int64_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t uintMax = std::numeric_limits<std::uint32_t>::max();

AssistiveArgument n(std::int64_t number) { return {number, {}}; }
AssistiveArgument s(std::string text) { return {0, std::move(text)}; }

// A field of five characters, as the number field holding 12345.
const AssistedObject field{true, 5, true};
const AssistedObject button{true, std::nullopt, false};

}  // namespace

TEST(AssistiveCalls, LetsThroughOnlyWhatTheBridgeBoundsAndSaysWhy)
{
    const char* const through = "";
    const char* const invalid = "org.freedesktop.DBus.Error.InvalidArgs";
    const char* const unsupported = "org.freedesktop.DBus.Error.NotSupported";
    const char* const unknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
    const char* const unknownProperty = "org.freedesktop.DBus.Error.UnknownProperty";
    const struct {
        const char* interface;
        const char* member;
        const char* signature;
        std::vector<AssistiveArgument> arguments;
        AssistedObject object;
        const char* expected;  // the error, or through
    } cases[] = {
        // The bridge pads the inserted text to the length given: no more than the text holds.
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("abc"), n(3)}, field, through},
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(intMax), s("abc"), n(0)}, field, through},
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("abc"), n(4)}, field, invalid},
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("abc"), n(intMax)}, field, invalid},
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("abc"), n(-1)}, field, invalid},
        // Counted as the toolkit counts: a character past U+FFFF is two.
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("\xF0\x9F\x98\x80"), n(2)}, field, through},
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("\xF0\x9F\x98\x80"), n(3)}, field, invalid},
        // Editing an object without editable text of its own would go through its value.
        {"org.a11y.atspi.EditableText", "InsertText", "isi", {n(0), s("abc"), n(3)}, button, unsupported},
        {"org.a11y.atspi.EditableText", "PasteText", "i", {n(intMax)}, button, unsupported},
        // The bridge loops over each offset of a range: only ranges within the text.
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(0), n(5), n(0)}, field, through},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(5), n(-1), n(2)}, field, through},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(0), n(6), n(0)}, field, invalid},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(0), n(intMax), n(0)}, field, invalid},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(intMin), n(0), n(0)}, field, invalid},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(0), n(-2), n(0)}, field, invalid},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(0), n(5), n(3)}, field, invalid},
        {"org.a11y.atspi.Text", "GetRangeExtents", "iiu", {n(0), n(0), n(0)}, button, unsupported},
        // The bridge cannot send its answer to bounded ranges, whatever the rectangle.
        {"org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuii", {n(0), n(0), n(1), n(1), n(0), n(0), n(0)}, field,
         unsupported},
        // Kinds of coordinates and of text units beyond those that AT-SPI has.
        {"org.a11y.atspi.Component", "GetExtents", "u", {n(2)}, button, through},
        {"org.a11y.atspi.Component", "GetExtents", "u", {n(uintMax)}, button, invalid},
        {"org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu", {n(intMin), n(intMax), n(3)}, button, invalid},
        {"org.a11y.atspi.Component", "SetExtents", "iiiiu", {n(intMax), n(intMax), n(intMax), n(intMax), n(0)}, button,
         through},
        {"org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu", {n(0), n(0), n(uintMax)}, field, invalid},
        {"org.a11y.atspi.Text", "GetCharacterExtents", "iu", {n(intMax), n(1)}, field, through},
        {"org.a11y.atspi.Text", "GetTextAtOffset", "iu", {n(intMax), n(6)}, field, through},
        {"org.a11y.atspi.Text", "GetTextAtOffset", "iu", {n(intMax), n(7)}, field, invalid},
        // Offsets that the program's own objects hold within the text go through as they are.
        {"org.a11y.atspi.Text", "GetText", "ii", {n(intMin), n(intMax)}, field, through},
        {"org.a11y.atspi.Action", "DoAction", "i", {n(intMax)}, button, through},
        // The bridge reads its arguments without looking at their number or types.
        {"org.a11y.atspi.EditableText", "InsertText", "", {}, field, invalid},
        {"org.a11y.atspi.EditableText", "InsertText", "iss", {n(0), s("a"), s("b")}, field, invalid},
        {"org.a11y.atspi.Accessible", "GetChildAtIndex", "", {}, button, invalid},
        {"org.a11y.atspi.Text", "GetCaretOffset", "", {}, field, through},
        {"org.a11y.atspi.Text", "GetCaretOffset", "i", {n(0)}, field, invalid},
        {"org.a11y.atspi.Text", "GetCaretOffset", "", {}, button, unsupported},
        {"org.a11y.atspi.Value", "SetCurrentValue", "", {}, field, unknownMethod},
        {"org.a11y.atspi.Text", "ScrollSubstringTo", "iiu", {n(0), n(0), n(0)}, field, unknownMethod},
        {"org.a11y.atspi.Table", "GetNRows", "", {}, field, unknownMethod},
        {"org.a11y.atspi.TextEvil", "GetText", "ii", {n(0), n(0)}, field, unknownMethod},
        // Properties: read one by one, and the value set.
        {"org.freedesktop.DBus.Properties", "Get", "ss", {s("org.a11y.atspi.Accessible"), s("Name")}, button, through},
        {"org.freedesktop.DBus.Properties", "Set", "ssv", {s("org.a11y.atspi.Value"), s("CurrentValue"), {}}, field,
         through},
        {"org.freedesktop.DBus.Properties", "Set", "ssv", {s("org.a11y.atspi.Accessible"), s("Name"), {}}, field,
         unknownProperty},
        {"org.freedesktop.DBus.Properties", "Get", "ss", {s("org.a11y.atspi.Text"), s("CharacterCount")}, button,
         unsupported},
        {"org.freedesktop.DBus.Properties", "Get", "ss", {s("org.a11y.atspi.Text"), s("Nonsense")}, field,
         unknownProperty},
        {"org.freedesktop.DBus.Properties", "Get", "s", {s("org.a11y.atspi.Accessible")}, field, invalid},
        {"org.freedesktop.DBus.Properties", "Set", "ss", {s("org.a11y.atspi.Value"), s("CurrentValue")}, field,
         invalid},
        {"org.freedesktop.DBus.Properties", "GetAll", "s", {s("org.a11y.atspi.Accessible")}, field, unsupported},
        {"org.freedesktop.DBus.Introspectable", "Introspect", "", {}, field, through},
        // Nothing of an object that is not there.
        {"org.a11y.atspi.Accessible", "GetRole", "", {}, AssistedObject{}, "org.freedesktop.DBus.Error.UnknownObject"},
    };
    for (const auto& c : cases) {
        const auto refusal = refusalOf({c.interface, c.member, c.signature, c.arguments}, c.object);
        EXPECT_EQ(refusal ? refusal->error : through, c.expected) << c.interface << "." << c.member << "(" << c.signature
                                                                  << ")";
        if (refusal) {
            EXPECT_NE(refusal->message, "") << c.member;
        }
    }
}

TEST(AssistiveCalls, ReadsTheBridgesPathsAndNoOthers)
{
    using Kind = AssistivePath::Kind;
    const struct {
        const char* path;
        Kind kind;
        std::uint32_t id;
    } cases[] = {
        {"/org/a11y/atspi/accessible/root", Kind::Application, 0},
        {"/org/a11y/atspi/accessible/2147483648", Kind::Object, 2147483648u},
        {"/org/a11y/atspi/accessible/4294967295", Kind::Object, 4294967295u},
        {"/org/a11y/atspi/accessible/4294967296", Kind::None, 0},  // past 32 bits
        {"/org/a11y/atspi/accessible/2147483647", Kind::None, 0},  // below the bridge's numbers
        {"/org/a11y/atspi/accessible/5", Kind::None, 0},
        {"/org/a11y/atspi/accessible/02147483648", Kind::None, 0},
        {"/org/a11y/atspi/accessible/2147483648/1", Kind::None, 0},
        {"/org/a11y/atspi/accessible/-1", Kind::None, 0},
        {"/org/a11y/atspi/accessible/", Kind::None, 0},
        {"/org/a11y/atspi/accessible", Kind::None, 0},
        {"/org/a11y/atspi/accessible/rootx", Kind::None, 0},
    };
    for (const auto& c : cases) {
        const AssistivePath path = assistivePath(c.path);
        EXPECT_EQ(path.kind, c.kind) << c.path;
        EXPECT_EQ(path.id, c.id) << c.path;
    }
}
