// Any bytes as the main window's form description: they build the form, or are refused with an
// EReadError whose position lies within the text. Anything else (another exception, a crash,
// a hang, memory without bound) is a fault of the reader. No window system is made: reading a
// description only fills the library's own objects.

#include "FailWith.h"
#include "Outcome.h"
#include "Unit1.h"
#include "core/FormReader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view sourceName = "fuzz.form";

// The line and column of "fuzz.form:LINE:COLUMN: ..." must name a place in the text, or just
// past its end.
void expectPositionWithin(std::string_view message, std::string_view text)
{
    const auto fail = [&](const char* why) { failWith(std::string(why) + ": " + quoted(message)); };
    if (!message.starts_with(sourceName) || !message.substr(sourceName.size()).starts_with(':'))
        fail("the message does not start with the file's name");
    std::string_view rest = message.substr(sourceName.size() + 1);
    int line = 0;
    int column = 0;
    auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), line);
    if (parsed.ec != std::errc() || *parsed.ptr != ':') fail("no line in the message");
    parsed = std::from_chars(parsed.ptr + 1, rest.data() + rest.size(), column);
    if (parsed.ec != std::errc() || *parsed.ptr != ':') fail("no column in the message");

    std::size_t lineStart = 0;
    for (int i = 1; i < line; ++i) {
        const std::size_t newline = text.find('\n', lineStart);
        if (newline == std::string_view::npos) fail("the line lies past the text");
        lineStart = newline + 1;
    }
    const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    if (line < 1 || column < 1 || static_cast<std::size_t>(column) > lineEnd - lineStart + 1)
        fail("the column lies outside its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TForm1 form(nullptr);
    try {
        gui::readForm(form, TForm1::StaticClass(), text, sourceName);
    } catch (const gui::EReadError& error) {
        expectPositionWithin(error.what(), text);
        fuzz::outcome = "refused";
        return 0;
    }
    fuzz::outcome = "read";
    // A form that was built holds what it was given: each field refers to one of its components.
    for (gui::TComponent* field : {static_cast<gui::TComponent*>(form.Label1), static_cast<gui::TComponent*>(form.Label2),
                                   static_cast<gui::TComponent*>(form.SpinEdit1), static_cast<gui::TComponent*>(form.Button1),
                                   static_cast<gui::TComponent*>(form.Edit1)})
        if (field != nullptr && field->Owner() != &form) failWith("a field refers to a component the form does not own");
    return 0;
}
