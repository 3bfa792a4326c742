#pragma once

// What a fuzzer's check made of the input it was last given ("read", "refused"), for the replay of
// the seed corpus to compare with what the input's file name expects. A fuzzer whose inputs have
// no outcomes to tell apart leaves it empty.

#include <string_view>

namespace fuzz {

inline std::string_view outcome;

}  // namespace fuzz
