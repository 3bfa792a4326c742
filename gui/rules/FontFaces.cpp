#include "FontFaces.h"

#include "SameText.h"

#include <array>

namespace gui::rules {
namespace {

struct StandIns {
    std::string_view face;
    std::string_view trueType;
    std::string_view sameWidths;
};

constexpr std::array standIns{
    StandIns{defaultFontFace, "Microsoft Sans Serif", "Liberation Sans"},
    StandIns{"Courier", "Courier New", "Liberation Mono"},
};

}  // namespace

std::vector<std::string_view> facesToTry(std::string_view face)
{
    for (const StandIns& known : standIns)
        if (sameText(face, known.face)) return {face, known.trueType, known.sameWidths};
    return {face};
}

}  // namespace gui::rules
