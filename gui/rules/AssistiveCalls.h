#pragma once

// Which calls an assistive tool may make on the program's accessible objects over AT-SPI, and with
// which arguments. A call is let through to the toolkit's bridge only where the bridge answers it
// at once and within bounds: a method it implements, with the arguments it reads, each within the
// range that it handles. The bridge reads arguments without checking their number or types, pads
// inserted text up to the length it is given, loops over a range of offsets however long, and
// cannot send its answer to a query of bounded ranges at all; those calls are answered here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui::rules {

// An object path of the bridge's: the application, one accessible object by its number, or
// neither (a path that names no object the bridge could have made).
struct AssistivePath {
    enum class Kind { Application, Object, None } kind = Kind::None;
    std::uint32_t id = 0;
};
AssistivePath assistivePath(std::string_view path);

// What the object that a call is made on offers.
struct AssistedObject {
    bool exists = false;  // the path names a live object
    std::optional<std::int64_t> textLength;  // in UTF-16 units, where it offers text
    bool editableText = false;
};

// One argument of a call, in the order of its signature: an integer's value, or a string.
struct AssistiveArgument {
    std::int64_t number = 0;
    std::string text;  // UTF-8
};

struct AssistiveCall {
    std::string_view interface;
    std::string_view member;
    std::string_view signature;  // of the arguments, as D-Bus gives it
    std::vector<AssistiveArgument> arguments;
};

// The D-Bus error that answers a call refused, and its message.
struct AssistiveRefusal {
    std::string error;
    std::string message;
};

// Nothing where the call may go on to the bridge.
std::optional<AssistiveRefusal> refusalOf(const AssistiveCall& call, const AssistedObject& object);

}  // namespace gui::rules
