// The names that a form description may give colours, character sets and font styles by, and the
// conversions of the description's values that take them.

#include "Graphics.h"
#include "Published.h"
#include "rules/SameText.h"

#include <stdexcept>

namespace gui::published {
namespace {

struct NamedValue {
    const char* name;
    unsigned value;
};

const NamedValue colors[] = {
    {"clBlack", 0x000000},   {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},    {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},  {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText}, {"clWindow", clWindow},
};

const NamedValue charsets[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"EASTEUROPE_CHARSET", 238},
};

const NamedValue fontStyles[] = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut},
};

template <std::size_t N>
const NamedValue* findNamed(const NamedValue (&table)[N], std::string_view name)
{
    for (const NamedValue& entry : table)
        if (rules::sameText(entry.name, name)) return &entry;
    return nullptr;
}

template <std::size_t N>
unsigned integerOrNamed(const PropertyValue& value, const NamedValue (&table)[N], const char* expected)
{
    if (value.kind == PropertyValue::Kind::Integer) return static_cast<unsigned>(toInteger(value));
    if (value.kind == PropertyValue::Kind::Identifier)
        if (const NamedValue* entry = findNamed(table, value.text)) return entry->value;
    throw std::invalid_argument(std::string("expected ") + expected);
}

}  // namespace

unsigned toColor(const PropertyValue& value)
{
    return integerOrNamed(value, colors, "a colour");
}

int toCharset(const PropertyValue& value)
{
    return static_cast<int>(integerOrNamed(value, charsets, "a character set"));
}

unsigned toFontStyle(const PropertyValue& value)
{
    if (value.kind != PropertyValue::Kind::Set) throw std::invalid_argument("expected a set of font styles");
    unsigned style = 0;
    for (const std::string& item : value.items) {
        const NamedValue* entry = findNamed(fontStyles, item);
        if (entry == nullptr) throw std::invalid_argument("unknown font style " + item);
        style |= entry->value;
    }
    return style;
}

}  // namespace gui::published
