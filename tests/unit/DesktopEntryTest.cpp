/*
 * Checks how a desktop entry's id comes from its file name and how a value is looked up in its
 * text, then applies the id rule to the entry linked into the program.
 */
#include "platform/Resources.h"
#include "rules/DesktopEntry.h"

#include <gtest/gtest.h>

using namespace gui::rules;

TEST(DesktopEntry, IdIsTheFileNameWithoutItsEnding)
{
    EXPECT_EQ(desktopEntryId("io.github.dezovo.dezovo.desktop"), "io.github.dezovo.dezovo");
    EXPECT_EQ(desktopEntryId("dezovo"), "dezovo");
    // Nothing stands before this ending, so the name is kept whole and the id isn't empty.
    EXPECT_EQ(desktopEntryId(".desktop"), ".desktop");
}

TEST(DesktopEntry, ValueComesFromTheMainGroupOnly)
{
    // The text mixes a comment, a CRLF ending, spaces around the equals sign and a trailing space,
    // none of which may show in a value.
    const char* entry = "# StartupWMClass=comment\n"
                        "[Desktop Entry]\r\n"
                        "Name[pl] = Inna\n"
                        "Name = Dezovo \n"
                        "Exec=dezovo\n"
                        "[Desktop Action Other]\n"
                        "StartupWMClass=other\n";
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"Name", "Dezovo"}, {"Name[pl]", "Inna"}, {"Exec", "dezovo"}, {"StartupWMClass", ""}, {"Icon", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(desktopEntryValue(entry, c.key), c.expected) << c.key;
}

// The entry that is installed is the one the program links, so the program names itself on the
// desktop by the installed file's name.
TEST(DesktopEntry, TheProgramLinksItsInstalledEntry)
{
    const gui::resources::Resource entry = gui::resources::find("DESKTOPENTRY");
    // Stops here when no entry was found, before its file name is compared.
    ASSERT_FALSE(entry.name.empty());
    EXPECT_EQ(desktopEntryId(entry.fileName), DEZOVO_APP_ID);
}
