// The end-to-end test's eyes and hands on the X server, for what xdotool does not do:
//
//   pionnade_xprobe check WINDOW TIMEOUT_MS SHOT.png EXPECTATION...
//       Grabs the window's content until every expectation holds or the time runs out,
//       saves the last grab to SHOT.png, and on failure tells which expectation failed
//       where. Coordinates are relative to the window's client area. Without any
//       expectation it only saves a grab.
//         X,Y=FILE.bmp             a pawn: the 32x32 bitmap drawn unscaled at X,Y with its
//                                  bottom-left colour transparent over the panel colour
//         X,Y,W,H=#RRGGBB          a rectangle of one colour
//         X,Y,W,H=same:REF.png     a rectangle as in an earlier grab
//         X,Y,W,H=changed:REF.png  a rectangle that differs from an earlier grab (on
//                                  success, where it differs is printed)
//   pionnade_xprobe any WINDOW TIMEOUT_MS SHOT.png EXPECTATION...
//       The same, but waits until at least one expectation holds, and prints those that
//       hold in the grab it saves, one a line: to catch a picture shown for a moment.
//   pionnade_xprobe frames WINDOW MS OUTDIR [X,Y,W,H]
//       Grabs the window (or that rectangle of it) as often as it can for MS milliseconds
//       and saves each grab that differs from the one before as OUTDIR/NNNN-TTTTT.png
//       (its rank, and the milliseconds since the first grab); prints their number.
//   pionnade_xprobe windows
//       The viewable top-level windows, one a line: id (decimal) and name.
//   pionnade_xprobe close WINDOW
//       Asks the window to close as a window manager would (WM_DELETE_WINDOW).
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <XWindows.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

const QRgb Panel = qRgb(240, 240, 240);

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

QString hex(QRgb c) {
    return QColor(c).name();
}

struct Expectation {
    enum Kind { Picture, Colour, Same, Changed };
    QString text;
    Kind kind = Colour;
    QRect area;
    QImage image; // the bitmap of a pawn, or the earlier grab
    QRgb colour = 0;
    QRgb key = 0; // the bitmap's transparent colour

    // What the screen should show at (x, y) of the area.
    QRgb expected(int x, int y) const {
        switch (kind) {
        case Picture: {
            const QRgb p = image.pixel(x, y) & RGB_MASK;
            return p == key ? (Panel & RGB_MASK) : p;
        }
        case Colour:
            return colour & RGB_MASK;
        default:
            return image.pixel(area.x() + x, area.y() + y) & RGB_MASK;
        }
    }

    // The bounding box of the pixels of the area that differ from what is expected.
    QRect differences(const QImage& shot, int& count, QString& first) const {
        QRect box;
        count = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb want = expected(x, y);
                const QRgb got = shot.pixel(area.x() + x, area.y() + y) & RGB_MASK;
                if (want == got)
                    continue;
                box |= QRect(area.x() + x, area.y() + y, 1, 1);
                if (count++ == 0)
                    first = QStringLiteral("first at (%1,%2): %3 instead of %4")
                                .arg(area.x() + x)
                                .arg(area.y() + y)
                                .arg(hex(got), hex(want));
            }
        return box;
    }

    // Empty when the grab matches, else what is wrong.
    QString mismatch(const QImage& shot) const {
        if (!shot.rect().contains(area))
            return QStringLiteral("outside the window");
        int count = 0;
        QString first;
        differences(shot, count, first);
        if (kind == Changed)
            return count ? QString() : QStringLiteral("unchanged");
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
    QString what = text.mid(eq + 1);
    if (what.startsWith(QLatin1Char('#')))
        e.kind = Expectation::Colour;
    else if (what.startsWith(QLatin1String("same:")))
        e.kind = Expectation::Same;
    else if (what.startsWith(QLatin1String("changed:")))
        e.kind = Expectation::Changed;
    else
        e.kind = Expectation::Picture;
    const auto area = parseRect(text.left(eq), e.kind != Expectation::Picture);
    if (!area)
        return std::nullopt;
    e.area = *area;
    if (e.kind == Expectation::Colour) {
        const QColor c(what);
        if (!c.isValid())
            return std::nullopt;
        e.colour = c.rgb();
        return e;
    }
    if (e.kind != Expectation::Picture)
        what = what.mid(what.indexOf(QLatin1Char(':')) + 1);
    if (!e.image.load(what)) {
        std::fprintf(stderr, "xprobe: cannot read %s\n", qPrintable(what));
        return std::nullopt;
    }
    e.image = e.image.convertToFormat(QImage::Format_RGB32);
    if (e.kind == Expectation::Picture) {
        e.key = e.image.pixel(0, e.image.height() - 1) & RGB_MASK;
        e.area.setSize(e.image.size());
    } else if (!e.image.rect().contains(e.area)) {
        return std::nullopt;
    }
    return e;
}

Window parseWindow(const char* text) {
    return static_cast<Window>(std::strtoul(text, nullptr, 0));
}

// "check" (every expectation) and "any" (at least one).
int check(Display* dpy, int argc, char** argv, bool any) {
    if (argc < 5 || (any && argc < 6))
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
        if (any && !shot.isNull()) {
            QStringList held;
            for (const Expectation& e : expectations)
                if (e.mismatch(shot).isEmpty())
                    held << e.text;
            if (!held.isEmpty()) {
                shot.save(shotPath);
                for (const QString& text : held)
                    std::printf("%s\n", qPrintable(text));
                return 0;
            }
        }
        bool all = !any && !shot.isNull();
        for (const Expectation& e : expectations)
            if (all && !e.mismatch(shot).isEmpty())
                all = false;
        if (all) {
            shot.save(shotPath);
            for (const Expectation& e : expectations) {
                if (e.kind != Expectation::Changed)
                    continue;
                int count = 0;
                QString first;
                const QRect box = e.differences(shot, count, first);
                std::printf("%s: changed within %d,%d,%d,%d\n", qPrintable(e.text), box.x(),
                            box.y(), box.width(), box.height());
            }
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
    if (any) {
        std::fprintf(stderr, "  none of the %zu expectations held\n", expectations.size());
        return 1;
    }
    for (const Expectation& e : expectations) {
        const QString why = e.mismatch(shot);
        if (!why.isEmpty())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(e.text), qPrintable(why));
    }
    return 1;
}

int frames(Display* dpy, int argc, char** argv) {
    if (argc != 5 && argc != 6)
        return 2;
    const Window w = parseWindow(argv[2]);
    const int durationMs = std::atoi(argv[3]);
    const QString dir = QString::fromLocal8Bit(argv[4]);
    const auto area = argc == 6 ? parseRect(QString::fromLocal8Bit(argv[5]), true) : QRect();
    if (!area)
        return 2;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    QImage last;
    int saved = 0;
    for (auto now = start; now < start + std::chrono::milliseconds(durationMs);
         now = Clock::now()) {
        QImage shot = grab(dpy, w);
        if (!shot.isNull() && area->isValid())
            shot = shot.copy(*area);
        if (!shot.isNull() && shot != last) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
            shot.save(QStringLiteral("%1/%2-%3.png")
                          .arg(dir)
                          .arg(saved++, 4, 10, QLatin1Char('0'))
                          .arg(ms, 5, 10, QLatin1Char('0')));
            last = shot;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("%d\n", saved);
    return 0;
}

// The UTF-8 _NET_WM_NAME when there is one, else WM_NAME (Latin-1 when of type STRING).
QString windowName(Display* dpy, Window w) {
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    XTextProperty name{};
    if (XGetTextProperty(dpy, w, &name, XInternAtom(dpy, "_NET_WM_NAME", False)) && name.value &&
        name.encoding == utf8) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char*>(name.value),
                                                static_cast<int>(name.nitems));
        XFree(name.value);
        return title;
    }
    if (name.value)
        XFree(name.value);
    name = XTextProperty{};
    if (!XGetWMName(dpy, w, &name) || !name.value)
        return {};
    const auto* text = reinterpret_cast<const char*>(name.value);
    const int size = static_cast<int>(name.nitems);
    const QString title = name.encoding == XA_STRING ? QString::fromLatin1(text, size)
                                                     : QString::fromUtf8(text, size);
    XFree(name.value);
    return title;
}

int windows(Display* dpy) {
    for (const xwindows::TopLevel& t : xwindows::viewableTopLevels(dpy))
        std::printf("%lu %s\n", t.window, qPrintable(windowName(dpy, t.window)));
    return 0;
}

int close(Display* dpy, int argc, char** argv) {
    if (argc != 3)
        return 2;
    xwindows::askToClose(dpy, parseWindow(argv[2]));
    XSync(dpy, False);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: pionnade_xprobe check WINDOW TIMEOUT_MS SHOT.png EXPECTATION...\n"
                         "       pionnade_xprobe any WINDOW TIMEOUT_MS SHOT.png EXPECTATION...\n"
                         "       pionnade_xprobe frames WINDOW MS OUTDIR [X,Y,W,H]\n"
                         "       pionnade_xprobe windows\n"
                         "       pionnade_xprobe close WINDOW\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command != QLatin1String("check") && command != QLatin1String("any") &&
        command != QLatin1String("windows") && command != QLatin1String("close") &&
        command != QLatin1String("frames"))
        return usage();
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(xwindows::ignoreErrors);
    int code = 2;
    if (command == QLatin1String("check") || command == QLatin1String("any"))
        code = check(dpy, argc, argv, command == QLatin1String("any"));
    else if (command == QLatin1String("frames"))
        code = frames(dpy, argc, argv);
    else if (command == QLatin1String("windows"))
        code = windows(dpy);
    else
        code = close(dpy, argc, argv);
    XCloseDisplay(dpy);
    return code == 2 ? usage() : code;
}
