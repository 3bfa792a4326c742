#pragma once

// The screen's density as Windows tells it for one window. Windows 10 measures it, and the frame
// and the system's sizes at it, for each monitor; those functions are looked up when the program
// runs, and where they are missing (Windows 7 to 8.1) the one density of the whole system stands.

#include <windows.h>

namespace gui::win32::density {

// The density of the monitor that the window is on, or the system's.
int ofWindow(HWND window);
int ofSystem();
// The frame (borders and caption) around a client area, for a window of this style, at a density.
SIZE frameAt(DWORD style, DWORD extendedStyle, int pixelsPerInch);
// A system metric (GetSystemMetrics' index) at a density.
int metricAt(int index, int pixelsPerInch);

}  // namespace gui::win32::density
