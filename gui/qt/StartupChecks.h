#pragma once

// What the Qt backend checks as the program starts, so that where no window can be shown the
// user reads one line that says why, instead of a hang, a crash, or a window that cannot be used.
//
// Before Qt starts, the process's room (system/RoomToStart.h): where it has too few descriptors,
// too little address space or cannot start a thread, Qt does not say so. It aborts in GLib, waits
// for ever for a thread that it could not start, or blames the display.
//
// After Qt's window system has started and before any window is made, what it shows windows on:
// a window system with no screen (linuxfb without a frame buffer) would crash at the first look
// at it; a screen of too few colours gets nothing painted; and a scale outside what the window can be drawn at
// (QT_SCALE_FACTOR=0.5, 0, nan, 1e9) leaves a window with controls missing, of one pixel, or of
// tens of thousands.
//
// (A window system that shows no window here whatever the machine, such as vnc, is refused by its
// name before Qt loads it: WindowSystemChoice.h.)
//
// Each check gives the reason it fails in plain words, or nothing.

#include <optional>
#include <string>

namespace gui::qt {

// Before Qt starts: the room that Qt takes, the first reason found.
std::optional<std::string> reasonNotToStartQt();

// After Qt's window system started.
std::optional<std::string> noScreen();
std::optional<std::string> tooFewColours();
std::optional<std::string> unfitScale();
// All three, the first reason found.
std::optional<std::string> reasonNotToShowWindows();

// Why the window cannot be drawn on a screen of that device pixel ratio, naming what gave it; the
// same words where a screen comes to it after the start (ScreenKeeping.h).
std::string undrawableScaleReason(double scale);

}  // namespace gui::qt
