// Asks for what a window manager's title bar asks for, by the client messages that it sends:
//   wm_request close WINDOW      WM_DELETE_WINDOW to the window, as the close box does;
//   wm_request maximise WINDOW   _NET_WM_STATE to the root window, adding both maximised states;
//   wm_request minimise WINDOW   WM_CHANGE_STATE to the root window, asking for the iconic state, as
//                                a minimise button does;
//   wm_request restore WINDOW    _NET_WM_STATE to the root window, removing both maximised states.
// WINDOW is an X11 window id, decimal or 0x hex.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool maximise = argc == 3 && std::strcmp(argv[1], "maximise") == 0;
    const bool minimise = argc == 3 && std::strcmp(argv[1], "minimise") == 0;
    const bool restore = argc == 3 && std::strcmp(argv[1], "restore") == 0;
    if (!close && !maximise && !minimise && !restore) {
        std::fprintf(stderr, "usage: %s close|maximise|minimise|restore WINDOW_ID\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wm_request: cannot open the display\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    Status sent = 0;
    if (close) {
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        sent = XSendEvent(display, window, False, NoEventMask, &event);
    } else if (minimise) {
        event.xclient.message_type = XInternAtom(display, "WM_CHANGE_STATE", False);
        event.xclient.data.l[0] = IconicState;
        sent = XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                          &event);
    } else {
        event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
        event.xclient.data.l[0] = maximise ? 1 : 0; // add, or remove
        event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
        event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
        event.xclient.data.l[3] = 1; // from an application
        sent = XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                          &event);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
