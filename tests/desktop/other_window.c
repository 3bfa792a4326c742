/* Another program's window that takes the keyboard focus, as a window the user turned to would
 * where no window manager gives the focus: it maps a small window at the screen's bottom right,
 * sets the input focus on it, prints the window's id once the focus is there, and stays until
 * stopped. */
#include <X11/Xlib.h>

#include <stdio.h>

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "other_window: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int size = 100;
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), DisplayWidth(display, screen) - size,
                                        DisplayHeight(display, screen) - size, size, size, 0,
                                        BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "another window");
    XSelectInput(display, window, StructureNotifyMask | FocusChangeMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        if (event.type == FocusIn) {
            printf("%lu\n", (unsigned long)window);
            fflush(stdout);
        }
    }
}
