#pragma once

// Which face draws each of the program's fonts: the first of those that stand in for the face
// asked for that the window system has and that draws every character the windows show, chosen
// once for each face, weight and slant until the texts gain a character, and then again.

#include "platform/Platform.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace gui {

class FontChoice {
public:
    // True where the text brings a character that no text brought before: the faces chosen
    // until then are chosen again, and may differ.
    bool UseCharacters(std::string_view utf8);
    // The font asked for, in the face chosen for it.
    platform::FontSpec Native(const platform::FontSpec& asked, const platform::Platform& platform);
    // Another window system has other faces.
    void ForgetChoices() { chosen_.clear(); }

private:
    using Key = std::tuple<std::string, bool, bool>;
    std::string characters_;
    std::map<Key, std::string> chosen_;
};

}  // namespace gui
