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

std::string chooseFace(std::string_view asked, std::string_view messageFace,
                       const std::function<bool(std::string_view face)>& installedUnderItsName,
                       const std::function<bool(std::string_view face)>& drawsEveryCharacter)
{
    std::vector<std::string_view> faces = facesToTry(asked);
    if (!messageFace.empty()) faces.push_back(messageFace);
    std::vector<std::string_view> otherwiseNamed;
    for (const std::string_view face : faces) {
        if (!installedUnderItsName(face))
            otherwiseNamed.push_back(face);
        else if (drawsEveryCharacter(face))
            return std::string(face);
    }
    for (const std::string_view face : otherwiseNamed)
        if (drawsEveryCharacter(face)) return std::string(face);
    return std::string(asked);
}

}  // namespace gui::rules
