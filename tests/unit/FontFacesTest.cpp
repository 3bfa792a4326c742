#include "rules/FontFaces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

using gui::rules::chooseFace;

namespace {

// A window system that has the faces it is given, each drawing every character, installed under
// their own names or only as names that stand for other faces (aliases), and that remembers which
// faces it was asked to draw with.
struct FakeFaces {
    std::set<std::string, std::less<>> present;
    std::vector<std::string> asked;
    std::set<std::string, std::less<>> aliases{};

    std::string choose(std::string_view face, std::string_view messageFace = "Tahoma")
    {
        return chooseFace(
            face, messageFace, [this](std::string_view candidate) { return present.contains(candidate); },
            [this](std::string_view candidate) {
                asked.emplace_back(candidate);
                return present.contains(candidate) || aliases.contains(candidate);
            });
    }
};

}  // namespace

TEST(FaceChoice, TakesTheFirstFaceThatDrawsTheAskedOneItsStandInsBestFirstThenTheMessageFace)
{
    const struct {
        std::string_view asked;
        std::set<std::string, std::less<>> present;
        std::string_view messageFace;
        std::string expected;
    } cases[] = {
        {"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Tahoma"}, "Tahoma",
         "MS Sans Serif"},
        // The system's TrueType face of the same design before the free face of the same widths.
        {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Tahoma"}, "Tahoma", "Microsoft Sans Serif"},
        {"MS Sans Serif", {"Liberation Sans", "Tahoma"}, "Tahoma", "Liberation Sans"},
        {"MS Sans Serif", {"Tahoma"}, "Tahoma", "Tahoma"},
        // With none of them, the face asked for, for the window system to substitute.
        {"MS Sans Serif", {}, "Tahoma", "MS Sans Serif"},
        {"MS Sans Serif", {"Tahoma"}, "", "MS Sans Serif"},  // a system with no message face
        {"Courier", {"Courier New", "Liberation Mono", "Liberation Sans"}, "Tahoma", "Courier New"},
        {"Courier", {"Liberation Mono", "Liberation Sans"}, "Tahoma", "Liberation Mono"},
        // A face with no stand-ins goes straight to the message face; so does a name that only
        // begins like one that has them, and a font that names no face at all.
        {"Arial", {"Microsoft Sans Serif", "Liberation Sans", "Tahoma"}, "Tahoma", "Tahoma"},
        {"Arial", {"Arial", "Tahoma"}, "Tahoma", "Arial"},
        {"MS Sans", {"Microsoft Sans Serif", "Liberation Sans"}, "Tahoma", "MS Sans"},
        {"", {"Liberation Sans"}, "", ""},
        // The stand-ins are found in any case of the name, and the name is kept as it was asked.
        {"ms sans serif", {"Liberation Sans"}, "Tahoma", "Liberation Sans"},
        {"COURIER", {"Liberation Mono"}, "Tahoma", "Liberation Mono"},
        {"ms sans serif", {}, "", "ms sans serif"},
        // The default face has the stand-ins of its name.
        {gui::rules::defaultFontFace, {"Liberation Sans"}, "", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        FakeFaces system{c.present, {}};
        EXPECT_EQ(system.choose(c.asked, c.messageFace), c.expected) << '"' << c.asked << '"';
    }
}

TEST(FaceChoice, AsksTheWindowSystemNoFurtherThanTheFirstFaceThatDraws)
{
    // Finding out whether a face draws every character measures it, so the faces after the one
    // chosen are not tried, nor those that the system has under no name.
    FakeFaces system{{"Microsoft Sans Serif", "Liberation Sans", "Tahoma"}, {}};
    EXPECT_EQ(system.choose("MS Sans Serif"), "Microsoft Sans Serif");
    EXPECT_EQ(system.asked, std::vector<std::string>{"Microsoft Sans Serif"});

    FakeFaces empty{{}, {}};
    EXPECT_EQ(empty.choose("MS Sans Serif"), "MS Sans Serif");
    EXPECT_EQ(empty.asked,
              (std::vector<std::string>{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Tahoma"}));

    FakeFaces noMessageFace{{}, {}};
    noMessageFace.choose("Arial", "");
    EXPECT_EQ(noMessageFace.asked, std::vector<std::string>{"Arial"});  // no empty face is asked about
}

TEST(FaceChoice, TakesAFaceInstalledUnderItsOwnNameBeforeANameThatOnlyStandsForAnother)
{
    const struct {
        std::set<std::string, std::less<>> installed, aliases;
        std::string expected;
    } cases[] = {
        {{"Liberation Sans"}, {"MS Sans Serif"}, "Liberation Sans"},
        {{"Tahoma"}, {"MS Sans Serif"}, "Tahoma"},  // the message face
        {{}, {"MS Sans Serif"}, "MS Sans Serif"},
        {{}, {"Liberation Sans", "Tahoma"}, "Liberation Sans"},
        {{}, {"Tahoma"}, "Tahoma"},
    };
    for (const auto& c : cases) {
        FakeFaces system{c.installed, {}, c.aliases};
        EXPECT_EQ(system.choose("MS Sans Serif"), c.expected) << c.expected;
    }
}
