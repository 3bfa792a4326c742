#pragma once

// Keeps the program's windows on screens that can draw them while they show. The start-up checks
// (StartupChecks.h) see the screens that there are at the start; screens come, go and change after
// it: a monitor plugged in, one that QT_SCREEN_SCALE_FACTORS gives a scale by its name connected,
// a density that Qt follows. Where Qt puts a window on a screen that cannot draw it, it goes back
// to the drawable screen it was on (rules/ScreenChoice.h); where none is left, the program says
// why, in the start's words, and ends (platform::Host::cannotGoOn).

#include "platform/Platform.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QScreen;
class QWidget;

namespace gui::qt {

// From the window's first showing on, for as long as the caller holds what it returns, which must
// go before the window does. It is not a child of the window: Qt keeps a widget's children in one
// list, and a form frees its controls first made first, which Qt takes off the front of that list
// at once; a child before them would make each control's removal move all the others.
std::unique_ptr<QObject> keepOnDrawableScreens(QWidget& window, platform::Host& host);

// The screen whose work area and density a window placed at a point takes: the one there where it
// can draw the window, else the first drawable one, else the primary one.
const QScreen& drawableScreenAt(QPoint point);

}  // namespace gui::qt
