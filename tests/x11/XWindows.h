// What the tests' X helper programs share: the top-level windows the server shows, and
// the polite request to close one.
#pragma once

#include <X11/Xlib.h>
#include <vector>

namespace xwindows {

// For XSetErrorHandler: a window may go away while it is being looked at.
inline int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

struct TopLevel {
    Window window;
    XWindowAttributes attributes;
};

// The viewable children of the root window, bottom first.
inline std::vector<TopLevel> viewableTopLevels(Display* dpy) {
    std::vector<TopLevel> found;
    Window rootReturn = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &rootReturn, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable)
            found.push_back({children[i], a});
    }
    if (children)
        XFree(children);
    return found;
}

// Asks the window to close, as its close box does; the request is flushed.
inline void askToClose(Display* dpy, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
}

} // namespace xwindows
