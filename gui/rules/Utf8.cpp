#include "Utf8.h"

namespace gui::rules {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// How many continuation bytes a lead byte takes; 0 for a byte that begins no character: a
// continuation byte, C0 and C1 (they could only begin overlong forms), F5 and above (past U+10FFFF).
int continuationsAfter(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return 0;
}

// The bytes that may follow a lead byte as its first continuation. Narrower than 80..BF after
// E0 and F0 (which would make overlong forms), ED (surrogates) and F4 (past U+10FFFF).
struct SecondByte {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

SecondByte secondByteAfter(unsigned char lead)
{
    switch (lead) {
    case 0xE0: return {0xA0, 0xBF};
    case 0xED: return {0x80, 0x9F};
    case 0xF0: return {0x90, 0xBF};
    case 0xF4: return {0x80, 0x8F};
    default: return {};
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            out += lead;
            continue;
        }
        const int continuations = continuationsAfter(lead);
        if (continuations == 0) {
            out += replacement;
            continue;
        }
        char32_t c = lead & (0x3F >> continuations);
        SecondByte allowed = secondByteAfter(lead);
        int missing = continuations;
        for (; missing > 0 && i < text.size(); --missing) {
            const auto next = static_cast<unsigned char>(text[i]);
            if (next < allowed.low || next > allowed.high) break;
            c = (c << 6) | (next & 0x3F);
            ++i;
            allowed = {};
        }
        // A sequence cut short is one U+FFFD; the byte that cut it starts afresh.
        out += missing == 0 ? c : replacement;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string out;
    for (char32_t c : characters) {
        if (!isScalarValue(c)) c = replacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace gui::rules
