/* A panel along the top of the screen, as a desktop's would be: a dock window that reserves the
 * given height of the screen's top edge for itself, so that the window manager leaves it out of
 * the work area. Prints the window's id once it is mapped, and stays until stopped.
 *   panel HEIGHT */
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    const int height = argc > 1 ? atoi(argv[1]) : 0;
    Display *display = XOpenDisplay(NULL);
    if (display == NULL || height <= 0) {
        fprintf(stderr, "usage: panel HEIGHT, on an X display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, (unsigned)width,
                                        (unsigned)height, 0, BlackPixel(display, screen), BlackPixel(display, screen));
    Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    (unsigned char *)&dock, 1);
    /* left, right, top, bottom, then the start and end of each along its edge */
    long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, (unsigned char *)strut, 12);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    (unsigned char *)strut, 4);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            printf("%lu\n", (unsigned long)window);
            fflush(stdout);
        }
    }
}
