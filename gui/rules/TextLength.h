#pragma once

// How long a text each kind of text field takes, by whatever path it comes: typed, pasted,
// dropped, set by the program, by another program or by an assistive tool. Counted in UTF-16
// units, as both window systems' fields count their text.

#include <cstddef>
#include <string_view>

namespace gui::rules {

// The number field reads a whole number: a sign, a hexadecimal prefix and ten digits at most make
// any value, and more digits make a large number no larger. This leaves room for leading spaces
// and zeros to spare, and a long run of digits cut to it is still a large number.
inline constexpr int numberFieldMaxLength = 256;

// Any other text field holds the user's own text, so it takes as much as still answers each key at
// once where the field is slowest: the Windows edit, whose work for a key grows with the square of
// its text's length (about 20 ms a key at this length, 90 ms at 10,000 units, 0.7 s at 30,000).
inline constexpr int editMaxLength = 4096;

// How many bytes of the UTF-8 text a field of maxLength UTF-16 units keeps: its beginning, as much
// as fits, cut between whole characters (one beyond U+FFFF takes two units).
std::size_t keptLength(std::string_view utf8, int maxLength);

}  // namespace gui::rules
