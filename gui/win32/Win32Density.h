#pragma once

// The screen's density as Windows tells it for one window or one monitor, and the frame that the
// system draws around a window. Each Windows release since 8.1 measures more of it for each
// monitor: the functions that do are looked up when the program runs, and where they are missing
// the next best answer stands (the monitor's density on 8.1 to 10 1511, the one density of the
// whole system on 7 and 8).

#include <windows.h>

namespace gui::win32::density {

// The density of the monitor that the window is on, or the system's.
int ofWindow(HWND window);
// The density of the monitor at a point on the screen, or of the nearest one.
int atPoint(POINT point);
int ofSystem();
// The frame (borders and caption) around a client area, for a window of this style, at a density,
// where the system scales the frame with the density (the frame that a layout made at that
// density was designed in).
SIZE frameAt(DWORD style, DWORD extendedStyle, int pixelsPerInch);
// The frame that the system draws around this window while the window is at a density.
SIZE frameOf(HWND window, int pixelsPerInch);
// What frameOf will give for a window of this style that this thread makes, not minimised.
SIZE newWindowFrame(DWORD style, DWORD extendedStyle, int pixelsPerInch);
// A system metric (GetSystemMetrics' index) at a density.
int metricAt(int index, int pixelsPerInch);

}  // namespace gui::win32::density
