/* The floor of the platform: the least a program can do to show a window with text on X11. It
 * maps one window of Dezovo's client size and draws one anti-aliased caption in the window's
 * font with Xft, and ends when the window is asked to close. */

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <stdlib.h>
#include <string.h>

enum { clientWidth = 289, clientHeight = 226 };

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) return 1;
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);

    /* No background of the server's: the first damage on the window is this program's drawing. */
    XSetWindowAttributes attributes = {.background_pixmap = None, .event_mask = ExposureMask};
    const Window window = XCreateWindow(display, DefaultRootWindow(display), 192, 81, clientWidth, clientHeight, 0,
                                        CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap | CWEventMask,
                                        &attributes);
    XStoreName(display, window, "Dezovo");
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);

    XftFont* font = XftFontOpenName(display, screen, "Liberation Sans:pixelsize=23:antialias=true");
    XftDraw* draw = XftDrawCreate(display, window, visual, colormap);
    XftColor face;
    XftColor ink;
    XftColorAllocName(display, visual, colormap, "#efefef", &face);
    XftColorAllocName(display, visual, colormap, "black", &ink);
    XMapWindow(display, window);

    static const char caption[] = "Licz silni\xc4\x99";
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XftDrawRect(draw, &face, 0, 0, clientWidth, clientHeight);
            if (font != NULL)
                XftDrawStringUtf8(draw, &ink, font, 90, 160, (const FcChar8*)caption, (int)strlen(caption));
            XFlush(display);
        } else if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == deleteWindow) {
            break;
        }
    }
    XftColorFree(display, visual, colormap, &face);
    XftColorFree(display, visual, colormap, &ink);
    XftDrawDestroy(draw);
    if (font != NULL) XftFontClose(display, font);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}
