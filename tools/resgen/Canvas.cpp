/*
 * Paints pictures on transparent layers with QPainter, combines the layers and writes them as BMP,
 * PNG or Windows cursor files. A picture starts in newLayer() or drawScaled(), is painted with the
 * ball, shine and shadow helpers, which take their colours from tone() and withAlpha(), and can be
 * put over a glowAround() of itself with stack(). No state is kept between calls, and those three
 * helpers restore the painter they are given. A painter should have ended before its layer is read
 * or written. A failed check or write leaves through fail() as a std::runtime_error.
 */
#include "Canvas.h"

#include "LittleEndian.h"
#include "Palette.h"

#include <QFile>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace resgen {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// One pass of a box blur of the given radius, first along the rows then along the columns.
void boxBlur(std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> pass(values.size());
    // The divisor is the full span even where the window hangs over the border, so pixels outside
    // count as 0 and the result fades there. With radius 1, a lone 1.0 becomes 1/3 over three
    // pixels of its row, then 1/9 over a 3 x 3 square. Radius 0 leaves the values unchanged.
    const float span = float(2 * radius + 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int xx = x + k;
                if (xx >= 0 && xx < width)
                    sum += values[size_t(y * width + xx)];
            }
            pass[size_t(y * width + x)] = sum / span;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int yy = y + k;
                if (yy >= 0 && yy < height)
                    sum += pass[size_t(yy * width + x)];
            }
            values[size_t(y * width + x)] = sum / span;
        }
}

} // namespace

QImage newLayer(int width, int height) {
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill the layer would start with
    // garbage.
    layer.fill(Qt::transparent);
    return layer;
}

QImage drawScaled(int width, int height, int scale, const std::function<void(QPainter&)>& draw) {
    QImage layer = newLayer(width * scale, height * scale);
    QPainter painter(&layer);
    prepare(painter);
    painter.scale(scale, scale);
    draw(painter);
    // The painter has to let go of the layer before the layer is returned.
    painter.end();
    return layer;
}

QString scaledName(const char* name, int scale) {
    QString file = QString::fromLatin1(name);
    if (scale != 1)
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    return file;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// Works on value and saturation and keeps hue and alpha. With s = 0.5 and v = 0.8, factor 1.5 asks
// for 0.4 more value but has room for 0.2: v becomes 1, the spill is 0.2, and s falls to 0.5 *
// 0.68 - 0.03 = 0.31. Factor 0.5 gives v = 0.4 and s = 0.5 * 1.125 = 0.5625, so dark tones stay
// rich instead of turning grey.
QColor tone(const QColor& colour, qreal factor) {
    float h, s, v, a;
    colour.getHsvF(&h, &s, &v, &a);
    if (factor >= 1) {
        const float extra = float(factor - 1);
        const float room = 1.0f - v;
        const float grow = std::min(extra * v, room);
        // Whatever does not fit in the value washes the colour towards white.
        const float spill = std::max(0.0f, extra * v - room);
        v += grow;
        s = std::max(0.0f, s * (1.0f - spill * 1.6f) - grow * 0.15f);
    } else {
        v *= float(factor);
        s = std::min(1.0f, s * (1.0f + float(1 - factor) * 0.25f));
    }
    // Greys have no hue and report a negative one; 0 can stand in because their saturation is 0
    // and stays so above.
    return QColor::fromHsvF(h < 0 ? 0 : h, s, v, a);
}

QColor withAlpha(const QColor& colour, qreal alpha) {
    QColor result = colour;
    result.setAlphaF(float(alpha));
    return result;
}

void drawSoftShadow(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, qreal strength) {
    painter.save();
    painter.translate(centre);
    // Squashing the y axis flattens the circle and its gradient together, so the fade reaches zero
    // exactly on the ellipse's edge. rx must not be 0.
    painter.scale(1.0, ry / rx);
    QRadialGradient gradient(QPointF(0, 0), rx);
    gradient.setColorAt(0.0, withAlpha(palette::Shadow, strength));
    gradient.setColorAt(0.5, withAlpha(palette::Shadow, strength * 0.6));
    gradient.setColorAt(1.0, withAlpha(palette::Shadow, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

void drawShine(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, qreal angle,
               qreal strength) {
    painter.save();
    painter.translate(centre);
    // The painter applies the last transform to the points first: the circle is squashed, then
    // turned, then moved. Scaling before rotating would skew the ellipse. Positive angles turn
    // clockwise on the screen.
    painter.rotate(angle);
    painter.scale(1.0, ry / rx);
    QRadialGradient shine(QPointF(0, 0), rx);
    shine.setColorAt(0.0, withAlpha(Qt::white, strength));
    shine.setColorAt(0.45, withAlpha(Qt::white, strength * 0.7));
    shine.setColorAt(1.0, withAlpha(Qt::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

void drawGlossyBall(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour) {
    painter.save();
    const QPointF light = centre + QPointF(-0.35 * radius, -0.4 * radius);
    // The focal point lies about 0.53 radius from the centre, inside the ball, so the bright stops
    // crowd towards the upper left while the dark ones still end on the rim.
    QRadialGradient body(centre, radius, light);
    body.setColorAt(0.0, tone(colour, 1.9));
    body.setColorAt(0.22, tone(colour, 1.3));
    body.setColorAt(0.6, colour);
    body.setColorAt(0.88, tone(colour, 0.6));
    body.setColorAt(1.0, tone(colour, 0.48));
    painter.setPen(QPen(tone(colour, 0.42), radius > 6 ? 0.8 : 0.6));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // Light bounced back from the table along the lower edge.
    QPainterPath ball;
    // Slightly smaller than the ball, so the bounced light does not paint over the dark outline.
    ball.addEllipse(centre, radius * 0.96, radius * 0.96);
    painter.setClipPath(ball);
    // The glow's centre is below the ball's edge, at 1.08 radius down, and its own radius is 0.7,
    // so the clip lets only its upper part show, up to about 0.38 radius under the middle.
    const QPointF bounce = centre + QPointF(0.13 * radius, 1.08 * radius);
    QRadialGradient glow(bounce, 0.7 * radius);
    glow.setColorAt(0.0, withAlpha(tone(colour, 1.5), 0.45));
    glow.setColorAt(1.0, withAlpha(tone(colour, 1.5), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(bounce, 0.7 * radius, 0.7 * radius);
    painter.setClipping(false);

    drawShine(painter, centre + QPointF(-0.37 * radius, -0.46 * radius), 0.37 * radius,
              0.25 * radius, -35, 0.95);
    // A second, smaller spot sharpens the highlight; at radius 5 it would be only 0.7 pixels to
    // each side, so small balls go without.
    if (radius > 5)
        drawShine(painter, centre + QPointF(-0.42 * radius, -0.5 * radius), 0.14 * radius,
                  0.1 * radius, -35, 1.0);
    painter.restore();
}

QImage glowAround(const QImage& layer, const QColor& colour, int radius, qreal strength) {
    const int width = layer.width();
    const int height = layer.height();
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
    std::vector<float> alpha(size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alpha[size_t(y * width + x)] = float(qAlpha(source.pixel(x, y))) / 255.0f;

    // Grow the silhouette by half the radius, then blur it over the other half.
    const int grow = radius / 2;
    // The grown silhouette needs its own buffer: writing into alpha would let pixels already grown
    // feed their neighbours, and the shape would spread too far.
    std::vector<float> grown(alpha.size(), 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    // The extra grow in the limit rounds the disc. For grow 2 the limit is 6, so
                    // the offset (2, 1) with 5 counts and (2, 2) with 8 does not.
                    if (dx * dx + dy * dy > grow * grow + grow || xx < 0 || yy < 0 || xx >= width ||
                        yy >= height)
                        continue;
                    best = std::max(best, alpha[size_t(yy * width + xx)]);
                }
            grown[size_t(y * width + x)] = best;
        }
    // Radius 4 gives grow 2 and blur 2, hence two passes of radius 1; radius 5 gives grow 2 and
    // blur 3, hence passes of 2 and 1. The two pass radii add up to blur, and blurring twice makes
    // a smoother slope than one box.
    const int blur = std::max(1, radius - grow);
    boxBlur(grown, width, height, (blur + 1) / 2);
    boxBlur(grown, width, height, blur / 2 + 0);

    QImage glow(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A strength above 1 widens the solid part: at 1.6, coverage from 0.625 up is already
            // opaque. The cap keeps the alpha within a byte.
            const float a = std::min(1.0f, grown[size_t(y * width + x)] * float(strength));
            glow.setPixel(x, y,
                          qRgba(colour.red(), colour.green(), colour.blue(), int(a * 255 + 0.5f)));
        }
    return glow.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Places both layers at their top-left corners, so they should have the same size; what sticks out
// of the lower one is lost.
void stack(QImage& below, const QImage& above) {
    QPainter painter(&below);
    painter.drawImage(0, 0, above);
}

void writeBitmap(const QImage& layer, const QString& path) {
    QImage flat(layer.size(), QImage::Format_RGB32);
    flat.fill(palette::Panel);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, layer);
    }
    // A pixel inside a shape that happens to come out in the panel colour would turn into a
    // hole in the game: move it by one step.
    const QRgb panel = palette::Panel.rgb();
    // The flat picture no longer tells shape from background, so coverage is read from the layer
    // itself. Pixels less than half covered may keep the panel colour; the others go from 240 to
    // 241 in each channel.
    const QImage straight = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            if (qAlpha(straight.pixel(x, y)) >= 128 &&
                (flat.pixel(x, y) & 0xffffff) == (panel & 0xffffff))
                flat.setPixel(x, y, qRgb(qRed(panel) + 1, qGreen(panel) + 1, qBlue(panel) + 1));

    const QImage bitmap = flat.convertToFormat(QImage::Format_RGB888);
    // Checked before saving, so a picture whose shadow, glow or shape touches that corner leaves
    // no new file behind.
    if (bitmap.pixelColor(0, bitmap.height() - 1) != palette::Panel)
        fail(path + ": the bottom-left pixel is not the panel colour");
    if (!bitmap.save(path, "BMP"))
        fail(path + ": cannot write the file");
}

void writePng(const QImage& layer, const QString& path) {
    if (!layer.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
        fail(path + ": cannot write the file");
}

void writeCursor(const QImage& layer, const QPoint& hotspot, const QString& path) {
    constexpr int Side = 32;
    if (layer.width() != Side || layer.height() != Side)
        fail(path + ": a cursor is 32 x 32");
    const QImage pixels = layer.convertToFormat(QImage::Format_ARGB32);

    QByteArray colours;
    QByteArray mask;
    // The rows go from the bottom up, as Windows bitmaps store them, for the colours and the mask
    // alike.
    for (int y = Side - 1; y >= 0; --y) {
        quint32 maskRow = 0;
        for (int x = 0; x < Side; ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            // Only alpha 0 counts as clear. Such a pixel gets black and a set mask bit, which
            // together leave the screen as it is; a faint pixel with alpha 1 keeps its colour and
            // a clear mask bit.
            const bool clear = qAlpha(pixel) == 0;
            colours.append(char(clear ? 0 : qBlue(pixel)));
            colours.append(char(clear ? 0 : qGreen(pixel)));
            colours.append(char(clear ? 0 : qRed(pixel)));
            colours.append(char(qAlpha(pixel)));
            if (clear)
                maskRow |= 0x80000000u >> x;
        }
        char raw[4];
        qToBigEndian(maskRow, raw); // the leftmost pixel is the high bit of the first byte
        mask.append(raw, 4);
    }

    constexpr quint32 HeaderSize = 40;
    // 32 * 32 * 4 = 4096 bytes of colour and 32 * 4 = 128 of mask make 4224. A mask row is exactly
    // four bytes, so it needs no padding.
    const quint32 imageSize = quint32(colours.size() + mask.size());
    constexpr quint32 DataOffset = 6 + 16;

    QByteArray file;
    appendLe16(file, 0); // reserved
    appendLe16(file, 2); // a cursor
    appendLe16(file, 1); // one picture
    file.append(char(Side));
    file.append(char(Side));
    file.append(char(0)); // no palette
    file.append(char(0));
    // In a cursor the hotspot takes the place of an icon's planes and bit depth. It counts from
    // the top-left corner, although the rows are stored upside down.
    appendLe16(file, quint16(hotspot.x()));
    appendLe16(file, quint16(hotspot.y()));
    appendLe32(file, HeaderSize + imageSize);
    appendLe32(file, DataOffset);

    appendLe32(file, HeaderSize);
    appendLe32(file, Side);
    // The height is doubled, 64 for a 32-pixel cursor, because the mask follows the colours in the
    // same bitmap.
    appendLe32(file, 2 * Side); // colours and mask
    appendLe16(file, 1);        // planes
    appendLe16(file, 32);       // bits a pixel
    appendLe32(file, 0);        // no compression
    appendLe32(file, imageSize);
    appendLe32(file, 0);
    appendLe32(file, 0);
    appendLe32(file, 0);
    appendLe32(file, 0);
    file.append(colours);
    file.append(mask);

    QFile out(path);
    // A short write counts as a failure too, not just a file that cannot be opened.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        fail(path + ": cannot write the file");
}

} // namespace resgen
