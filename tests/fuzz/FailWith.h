#pragma once

// Ends a fuzzer's run with what went wrong, so that the input that led there is kept.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The text in quotes, with every byte outside printable ASCII as \xNN.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out + "\"";
}

[[noreturn]] inline void failWith(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}
