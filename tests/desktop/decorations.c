/* Another program's request to the window manager to draw a window with or without its
 * decorations, as a desktop's tools make it: the window's Motif hints, of their own type, whose
 * second field says which decorations are wanted.
 *   decorations WINDOW on|off */
#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(NULL);
    if (display == NULL || argc != 3 || (strcmp(argv[2], "on") != 0 && strcmp(argv[2], "off") != 0)) {
        fprintf(stderr, "usage: decorations WINDOW on|off, on an X display\n");
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    /* flags (2: the decorations are given), functions, decorations (1: all), input mode, status */
    long fields[5] = {2, 0, strcmp(argv[2], "on") == 0, 0, 0};
    XChangeProperty(display, window, hints, hints, 32, PropModeReplace, (unsigned char *)fields, 5);
    XCloseDisplay(display);
    return 0;
}
