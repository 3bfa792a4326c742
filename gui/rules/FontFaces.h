#pragma once

// Which face draws a font where the face that a layout names is missing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gui::rules {

// The face of a font that names none of its own.
inline constexpr std::string_view defaultFontFace = "MS Sans Serif";

// The face asked for, then the faces that stand in for it, best first: the system's TrueType face
// of the same design, then a free face with the same advance widths, for systems that have
// neither. A face with no stand-ins gives itself alone. A window system takes the first of them
// that it has and that draws every character it must show.
std::vector<std::string_view> facesToTry(std::string_view face);

// The face that draws a font asked for as `asked`: the first of facesToTry(asked), then the
// system's message face, that the window system has and that draws every character the program
// shows; else the face asked for, left to the window system's own substitution. An empty
// messageFace means the system has none. Faces installed under their own names come first: a name
// that the window system only makes stand for another face (a fontconfig alias) is taken after
// them, since the stand-ins keep the widths and design the layout was made for, and an alias need
// not. Each face is asked whether it draws at most once.
std::string chooseFace(std::string_view asked, std::string_view messageFace,
                       const std::function<bool(std::string_view face)>& installedUnderItsName,
                       const std::function<bool(std::string_view face)>& drawsEveryCharacter);

}  // namespace gui::rules
