/* Reports every bell rung on the X display: prints "ready" once it listens, then "bell" on a line
 * of its own for each bell, until the display closes or it is stopped. A program's beep reaches
 * the server as a bell, and the keyboard extension tells every client that asks for it. */
#include <X11/XKBlib.h>

#include <stdio.h>

int main(void)
{
    int event_base = 0;
    int error_base = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display *display = XkbOpenDisplay(NULL, &event_base, &error_base, &major, &minor, &reason);
    if (display == NULL) {
        fprintf(stderr, "bellcount: cannot open the display with its keyboard extension (reason %d)\n", reason);
        return 1;
    }
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        fprintf(stderr, "bellcount: the display does not report bells\n");
        return 1;
    }
    /* Only once the server has taken the request is a bell sure to be reported. */
    XSync(display, False);
    puts("ready");
    fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const XkbEvent *keyboard_event = (const XkbEvent *)&event;
        if (event.type == event_base && keyboard_event->any.xkb_type == XkbBellNotify) {
            puts("bell");
            fflush(stdout);
        }
    }
}
