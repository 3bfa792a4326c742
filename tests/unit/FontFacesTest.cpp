#include "rules/FontFaces.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using Faces = std::vector<std::string_view>;

TEST(FontFaces, AFaceIsTriedFirstThenItsStandInsBestFirst)
{
    const struct {
        std::string_view asked;
        Faces tried;
    } cases[] = {
        {"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"}},
        {"ms sans serif", {"ms sans serif", "Microsoft Sans Serif", "Liberation Sans"}},  // any case, as asked
        {"Courier", {"Courier", "Courier New", "Liberation Mono"}},
        {"Arial", {"Arial"}},
        {"MS Sans", {"MS Sans"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(gui::rules::facesToTry(c.asked), c.tried) << c.asked;
    EXPECT_EQ(gui::rules::facesToTry(gui::rules::defaultFontFace).front(), "MS Sans Serif");
}
