// The end-to-end test's eyes and hands on the X server, for what xdotool does not do:
//
//   pionnade_xprobe check WINDOW TIMEOUT_MS SHOT.png EXPECTATION...
//       Grabs the window's content until every expectation holds or the time runs out,
//       saves the last grab to SHOT.png, and on failure tells which expectation failed
//       where. Coordinates are relative to the window's client area. Without any
//       expectation it only saves a grab.
//         X,Y=FILE.bmp       a pawn: the 32x32 bitmap drawn unscaled at X,Y with its
//                            bottom-left colour transparent over the panel colour
//         X,Y,W,H=#RRGGBB    a rectangle of one colour
//   pionnade_xprobe same A.png B.png X,Y,W,H
//       Whether two grabs show the same pixels in that rectangle (exit 0) or not (1).
//   pionnade_xprobe close WINDOW
//       Asks the window to close as a window manager would (WM_DELETE_WINDOW).
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

const QRgb Panel = qRgb(240, 240, 240);

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

int shiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The window's content as the screen shows it, or a null image when it is not viewable.
QImage grab(Display* dpy, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable)
        return {};
    XImage* x = XGetImage(dpy, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!x)
        return {};
    const int rs = shiftOf(x->red_mask), gs = shiftOf(x->green_mask), bs = shiftOf(x->blue_mask);
    QImage image(a.width, a.height, QImage::Format_RGB32);
    for (int y = 0; y < a.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < a.width; ++i) {
            const unsigned long p = XGetPixel(x, i, y);
            line[i] = qRgb(int((p & x->red_mask) >> rs), int((p & x->green_mask) >> gs),
                           int((p & x->blue_mask) >> bs));
        }
    }
    XDestroyImage(x);
    return image;
}

QString hex(QRgb c) { return QColor(c).name(); }

struct Expectation {
    QString text;
    QRect area;
    QImage bitmap; // null: the area is all `colour`
    QRgb colour = 0;
    QRgb key = 0; // the bitmap's transparent colour

    // What the screen should show at (x, y) of the area.
    QRgb expected(int x, int y) const {
        if (bitmap.isNull())
            return colour;
        const QRgb p = bitmap.pixel(x, y) & RGB_MASK;
        return p == key ? Panel : (p | 0xff000000u);
    }

    // Empty when the grab matches, else what differs.
    QString mismatch(const QImage& shot) const {
        if (!shot.rect().contains(area))
            return QStringLiteral("outside the window");
        int count = 0;
        QString first;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb want = expected(x, y) & RGB_MASK;
                const QRgb got = shot.pixel(area.x() + x, area.y() + y) & RGB_MASK;
                if (want == got)
                    continue;
                if (count++ == 0)
                    first = QStringLiteral("first at (%1,%2): %3 instead of %4")
                                .arg(area.x() + x)
                                .arg(area.y() + y)
                                .arg(hex(got), hex(want));
            }
        if (count == 0)
            return {};
        return QStringLiteral("%1 of %2 pixels differ, %3")
            .arg(count)
            .arg(area.width() * area.height())
            .arg(first);
    }
};

std::optional<QRect> parseRect(const QString& text, bool sizeRequired) {
    const QStringList n = text.split(QLatin1Char(','));
    if (n.size() != 2 && n.size() != 4)
        return std::nullopt;
    if (sizeRequired && n.size() != 4)
        return std::nullopt;
    int v[4] = {0, 0, 32, 32};
    for (int i = 0; i < n.size(); ++i) {
        bool ok = false;
        v[i] = n[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

std::optional<Expectation> parseExpectation(const QString& text) {
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    Expectation e;
    e.text = text;
    const QString what = text.mid(eq + 1);
    const auto area = parseRect(text.left(eq), what.startsWith(QLatin1Char('#')));
    if (!area)
        return std::nullopt;
    e.area = *area;
    if (what.startsWith(QLatin1Char('#'))) {
        const QColor c(what);
        if (!c.isValid())
            return std::nullopt;
        e.colour = c.rgb();
        return e;
    }
    if (!e.bitmap.load(what)) {
        std::fprintf(stderr, "xprobe: cannot read %s\n", qPrintable(what));
        return std::nullopt;
    }
    e.bitmap = e.bitmap.convertToFormat(QImage::Format_RGB32);
    e.key = e.bitmap.pixel(0, e.bitmap.height() - 1) & RGB_MASK;
    e.area.setSize(e.bitmap.size());
    return e;
}

Window parseWindow(const char* text) { return static_cast<Window>(std::strtoul(text, nullptr, 0)); }

int check(Display* dpy, int argc, char** argv) {
    if (argc < 5)
        return 2;
    const Window w = parseWindow(argv[2]);
    const int timeoutMs = std::atoi(argv[3]);
    const QString shotPath = QString::fromLocal8Bit(argv[4]);
    std::vector<Expectation> expectations;
    for (int i = 5; i < argc; ++i) {
        const auto e = parseExpectation(QString::fromLocal8Bit(argv[i]));
        if (!e) {
            std::fprintf(stderr, "xprobe: bad expectation %s\n", argv[i]);
            return 2;
        }
        expectations.push_back(*e);
    }

    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    QImage shot;
    for (;;) {
        shot = grab(dpy, w);
        bool all = !shot.isNull();
        for (const Expectation& e : expectations)
            if (all && !e.mismatch(shot).isEmpty())
                all = false;
        if (all) {
            shot.save(shotPath);
            return 0;
        }
        if (Clock::now() >= end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    if (shot.isNull()) {
        std::fprintf(stderr, "xprobe: window 0x%lx is not viewable\n", w);
        return 1;
    }
    shot.save(shotPath);
    for (const Expectation& e : expectations) {
        const QString why = e.mismatch(shot);
        if (!why.isEmpty())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(e.text), qPrintable(why));
    }
    return 1;
}

int same(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const QImage a(QString::fromLocal8Bit(argv[2])), b(QString::fromLocal8Bit(argv[3]));
    const auto area = parseRect(QString::fromLocal8Bit(argv[4]), true);
    if (a.isNull() || b.isNull() || !area) {
        std::fprintf(stderr, "xprobe: cannot compare %s and %s\n", argv[2], argv[3]);
        return 2;
    }
    QRect diff;
    for (int y = area->top(); y <= area->bottom(); ++y)
        for (int x = area->left(); x <= area->right(); ++x)
            if (!a.valid(x, y) || !b.valid(x, y) ||
                (a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK))
                diff |= QRect(x, y, 1, 1);
    if (diff.isNull())
        return 0;
    std::printf("differ within %d,%d,%d,%d\n", diff.x(), diff.y(), diff.width(), diff.height());
    return 1;
}

int close(Display* dpy, int argc, char** argv) {
    if (argc != 3)
        return 2;
    const Window w = parseWindow(argv[2]);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XSync(dpy, False);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: pionnade_xprobe check WINDOW TIMEOUT_MS SHOT.png EXPECTATION...\n"
                         "       pionnade_xprobe same A.png B.png X,Y,W,H\n"
                         "       pionnade_xprobe close WINDOW\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("same")) {
        const int code = same(argc, argv);
        return code == 2 ? usage() : code;
    }
    if (command != QLatin1String("check") && command != QLatin1String("close"))
        return usage();
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const int code = command == QLatin1String("check") ? check(dpy, argc, argv) : close(dpy, argc, argv);
    XCloseDisplay(dpy);
    return code == 2 ? usage() : code;
}
