/*
 * Keeps mouse cursors in a table by index. load() reads a file and has decode() turn its first
 * entry into a picture and a hot spot; a file that cannot be read or decoded removes the entry, so
 * get() then finds nothing rather than the earlier cursor. Within decode(), a null image from
 * decodeDib32() means that the format is not the common one, and Qt's reader gets the whole file
 * instead.
 */
#include "platform/io/Cursors.h"

#include "platform/io/FileReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <map>

namespace platform {

namespace {
std::map<int, QCursor>& table() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

// Decodes the picture of a cursor entry stored as a 32-bit device-independent bitmap
// (header, BGRA rows bottom-up, then the AND mask), the common case, without loading an
// image plug-in. Anything else is left to Qt's reader.
QImage decodeDib32(const QByteArray& bytes, quint32 offset, quint32 size) {
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    // The size is compared with what remains after the offset, because offset + size could wrap in
    // 32 bits; the first test keeps that subtraction from going below zero. The fields read next
    // need the 40 bytes.
    if (offset > quint32(bytes.size()) || size > quint32(bytes.size()) - offset || size < 40)
        return {};
    const uchar* dib = raw + offset;
    const quint32 header = qFromLittleEndian<quint32>(dib);
    const qint32 width = qFromLittleEndian<qint32>(dib + 4);
    // The stored height counts the picture and its mask together: 64 stands for a picture of 32
    // rows.
    const qint32 doubled = qFromLittleEndian<qint32>(dib + 8);
    const quint16 bits = qFromLittleEndian<quint16>(dib + 14);
    const quint32 compression = qFromLittleEndian<quint32>(dib + 16);
    if (header != 40 || bits != 32 || compression != 0 || width <= 0 || width > 256 ||
        doubled <= 0 || doubled % 2 != 0 || doubled / 2 > 256)
        return {};
    const int height = doubled / 2;
    // With both sides at most 256 this is at most 262144, so the 32-bit sums below cannot wrap.
    const quint32 pixels = quint32(width) * quint32(height) * 4;
    if (header + pixels > size)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // The last stored row is the top one: with 32 rows, y = 0 reads stored row 31.
        const uchar* row = dib + header + quint32(height - 1 - y) * quint32(width) * 4;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
            anyAlpha = anyAlpha || row[4 * x + 3] != 0;
        }
    }
    // Without an alpha channel, the AND mask tells the transparent pixels.
    const quint32 maskStride = ((quint32(width) + 31) / 32) * 4;
    // Mask rows hold one bit per pixel and are padded to 4 bytes, so 48 pixels take 8 bytes, not
    // 6. One pixel with a non-zero alpha is enough for the mask to be ignored.
    if (!anyAlpha && header + pixels + maskStride * quint32(height) <= size) {
        for (int y = 0; y < height; ++y) {
            const uchar* mask = dib + header + pixels + quint32(height - 1 - y) * maskStride;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The highest bit is the leftmost pixel: x = 10 reads byte 1 shifted right by 5. A set
            // bit clears the pixel, a clear one makes it opaque.
            for (int x = 0; x < width; ++x)
                line[x] = (mask[x / 8] >> (7 - x % 8)) & 1 ? 0 : (line[x] | 0xff000000u);
        }
    }
    return image;
}

} // namespace

namespace Cursors {

std::optional<CursorImage> decode(const QByteArray& bytes) {
    // Directory header (6 bytes) and the first entry (16 bytes).
    if (bytes.size() < 22)
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    // A cursor file starts with a zero word, then type 2, then the number of entries, of which at
    // least one is needed.
    if (qFromLittleEndian<quint16>(raw) != 0 || qFromLittleEndian<quint16>(raw + 2) != 2 ||
        qFromLittleEndian<quint16>(raw + 4) == 0)
        return std::nullopt;
    const int hotX = qFromLittleEndian<quint16>(raw + 10);
    const int hotY = qFromLittleEndian<quint16>(raw + 12);
    QImage image = decodeDib32(bytes, qFromLittleEndian<quint32>(raw + 18),
                               qFromLittleEndian<quint32>(raw + 14));
    if (image.isNull()) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        image = QImageReader(&buffer, "cur").read();
    }
    if (image.isNull())
        return std::nullopt;
    // Keeps the hot spot inside the picture: 40 in a picture 32 pixels wide becomes 31.
    const QPoint hotSpot(qBound(0, hotX, image.width() - 1), qBound(0, hotY, image.height() - 1));
    return CursorImage{image, hotSpot};
}

void load(int index, const QString& path) {
    const FileRead read = readFile(path, MaxFileBytes);
    const auto cursor = read.ok() ? decode(read.bytes) : std::nullopt;
    if (cursor)
        table()[index] =
            QCursor(QPixmap::fromImage(cursor->image), cursor->hotSpot.x(), cursor->hotSpot.y());
    else
        table().erase(index);
}

std::optional<QCursor> get(int index) {
    const auto it = table().find(index);
    if (it == table().end())
        return std::nullopt;
    // The caller gets a copy, which stays usable when load() or clear() changes the table later.
    return it->second;
}

void clear() {
    table().clear();
}

} // namespace Cursors

} // namespace platform
