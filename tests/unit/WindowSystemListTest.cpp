#include "rules/WindowSystemList.h"

#include <gtest/gtest.h>

using namespace gui::rules;

TEST(WindowSystemList, ReadsEachEntryInOrderAsQtDoes)
{
    using List = std::vector<WindowSystemEntry>;
    const struct {
        const char* list;
        List entries;
    } cases[] = {
        {"xcb", {{"xcb", "xcb"}}},
        {"eglfs;xcb", {{"eglfs", "eglfs"}, {"xcb", "xcb"}}},
        {"linuxfb;vkkhrdisplay;vnc;xcb", {{"linuxfb", "linuxfb"}, {"vkkhrdisplay", "vkkhrdisplay"}, {"vnc", "vnc"},
                                          {"xcb", "xcb"}}},
        {"nonsense;;xcb;", {{"nonsense", "nonsense"}, {"xcb", "xcb"}}},
        {";", {}},
        {";;", {}},
        {"", {}},
        {":", {}},
        {":;::", {}},
        {"XCB;Wayland", {{"xcb", "XCB"}, {"wayland", "Wayland"}}},
        {"vnc:size=800x600:depth=16;xcb", {{"vnc", "vnc:size=800x600:depth=16"}, {"xcb", "xcb"}}},
        {"::xcb", {{"xcb", "::xcb"}}},
        {" xcb", {{" xcb", " xcb"}}},
        {"two\nlines", {{"two\nlines", "two\nlines"}}},
        {"\xc3\x89GLFS", {{"\xc3\x89glfs", "\xc3\x89GLFS"}}},  // only ASCII is lowered
    };
    for (const auto& c : cases) EXPECT_EQ(windowSystemList(c.list), c.entries) << '"' << c.list << '"';
}

// Passed over by the name that the list gives, in whatever case it is written and with whatever
// arguments; every other name is Qt's to try.
TEST(WindowSystemList, KnowsTheWindowSystemsThatShowNoWindowHereByName)
{
    const struct {
        const char* entry;
        bool showsNone;
    } cases[] = {
        {"vnc", true},     {"VNC:size=800x600", true}, {"vkkhrdisplay", true}, {"::vnc", true},
        {"xcb", false},    {"wayland", false},         {"offscreen", false},   {"minimal", false},
        {"eglfs", false},  {"linuxfb", false},         {"vncx", false},        {"nonsense", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(showsNoWindowHere(windowSystemList(c.entry).front().name), c.showsNone) << c.entry;
}
