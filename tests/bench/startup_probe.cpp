// Times the start of a program from the X server's side, without touching the program:
// it starts the program, then polls the server every millisecond for a viewable
// top-level window of the program (_NET_WM_PID) of the given size, and then for a pixel
// of that window that no longer shows the root's colour (black unless --background says
// otherwise): Qt gives its windows no background of their own, so that pixel changes
// only when the program's first frame reaches the screen. The colour is given, not read
// from the screen, so that no window left anywhere can hide a frame. Then it asks the window to
// close as a window manager would (WM_DELETE_WINDOW), waits for the program and reads its peak
// resident memory from the kernel's accounting of the child (ru_maxrss).
//
// Usage: pionnade_startup_probe [--size WxH] [--pixel X,Y] [--background RRGGBB]
//                               [--timeout SECONDS] -- PROGRAM [ARGS]
// Prints one line: first_frame_ms=... mapped_ms=... pixel=#RRGGBB (the one that changed)
// peak_rss_kb=... cpu_ms=... (user and system time of the whole run, closing included)
// exit=...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <XWindows.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

unsigned long pixelAt(Display* dpy, Window root, int x, int y) {
    XImage* image = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

long windowPid(Display* dpy, Window w, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// The viewable top-level window of that process and size, or None.
Window findWindow(Display* dpy, pid_t pid, int width, int height, Atom netWmPid, int& x, int& y) {
    for (const xwindows::TopLevel& t : xwindows::viewableTopLevels(dpy)) {
        if (t.attributes.width != width || t.attributes.height != height ||
            windowPid(dpy, t.window, netWmPid) != pid)
            continue;
        x = t.attributes.x;
        y = t.attributes.y;
        return t.window;
    }
    return None;
}

int usage() {
    std::fprintf(stderr, "usage: pionnade_startup_probe [--size WxH] [--pixel X,Y] "
                         "[--background RRGGBB] [--timeout SECONDS] -- PROGRAM [ARGS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int width = 500, height = 378, px = -1, py = -1;
    double timeout = 20;
    unsigned long background = 0x000000;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc)
            return usage();
        if (!std::strcmp(argv[i], "--size") &&
            std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2)
            ++i;
        else if (!std::strcmp(argv[i], "--pixel") &&
                 std::sscanf(argv[i + 1], "%d,%d", &px, &py) == 2)
            ++i;
        else if (!std::strcmp(argv[i], "--background") &&
                 std::sscanf(argv[i + 1], "%lx", &background) == 1)
            ++i;
        else if (!std::strcmp(argv[i], "--timeout") &&
                 std::sscanf(argv[i + 1], "%lf", &timeout) == 1)
            ++i;
        else
            return usage();
    }
    if (i + 1 >= argc)
        return usage();
    std::vector<char*> command(argv + i + 1, argv + argc);
    command.push_back(nullptr);
    if (px < 0) {
        px = width / 2;
        py = height / 2;
    }

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(xwindows::ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(command[0], command.data());
        std::perror(command[0]);
        _exit(127);
    }

    Window window = None;
    int wx = 0, wy = 0;
    double mapped = -1, frame = -1;
    unsigned long seen = 0;
    int status = 0;
    struct rusage usage {};
    bool exited = false;
    while (msSince(t0) < timeout * 1000) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            exited = true;
            break;
        }
        if (window == None) {
            window = findWindow(dpy, pid, width, height, netWmPid, wx, wy);
            if (window != None)
                mapped = msSince(t0);
        }
        if (window != None) {
            const unsigned long pixel = pixelAt(dpy, root, wx + px, wy + py);
            if ((pixel & 0xffffff) != background && pixel != ~0UL) {
                frame = msSince(t0);
                seen = pixel;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    if (!exited) {
        if (window != None)
            xwindows::askToClose(dpy, window);
        const Clock::time_point closing = Clock::now();
        for (;;) {
            const pid_t done = wait4(pid, &status, WNOHANG, &usage);
            if (done == pid || (done < 0 && errno != EINTR))
                break;
            if (msSince(closing) > 10000) {
                kill(pid, SIGKILL);
                wait4(pid, &status, 0, &usage);
                std::fprintf(stderr, "startup_probe: the program did not close; killed\n");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    XCloseDisplay(dpy);

    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("first_frame_ms=%.1f mapped_ms=%.1f pixel=#%06lx peak_rss_kb=%ld cpu_ms=%.1f "
                "exit=%d\n",
                frame, mapped, seen & 0xffffff, usage.ru_maxrss, cpu, code);
    if (frame < 0) {
        std::fprintf(stderr, "startup_probe: %s\n",
                     exited ? "the program ended before its first frame"
                            : "no first frame before the time-out");
        return 1;
    }
    return 0;
}
