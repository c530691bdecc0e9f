/*
 * Reads cursor files into a process-wide map from index to QCursor and hands them to widgets. load
 * either stores a cursor or removes the entry, so get and apply need no separate error state. The
 * cursors are built from pixmaps, so a GUI application must exist before load is called.
 */
#include "platform/Cursors.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>
#include <map>

namespace platform {

namespace {
std::map<int, QCursor>& table() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

// Reads a Windows cursor file: its picture and the hot spot of its first entry.
std::optional<QCursor> readCursor(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Directory header (6 bytes) and the first entry (16 bytes).
    if (bytes.size() < 22)
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    // The header must start with 0, then type 2 for a cursor, then a count of at least one entry.
    if (qFromLittleEndian<quint16>(raw) != 0 || qFromLittleEndian<quint16>(raw + 2) != 2 ||
        qFromLittleEndian<quint16>(raw + 4) == 0)
        return std::nullopt;
    // The hot spot sits 4 and 6 bytes into the first entry, which follows the 6-byte header:
    // offsets 10 and 12.
    const int hotX = qFromLittleEndian<quint16>(raw + 10);
    const int hotY = qFromLittleEndian<quint16>(raw + 12);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "cur");
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // The hot spot is clamped into the picture: with a width of 32, an x of 40 becomes 31.
    return QCursor(QPixmap::fromImage(image), qBound(0, hotX, image.width() - 1),
                   qBound(0, hotY, image.height() - 1));
}
} // namespace

namespace Cursors {

void load(int index, const QString& path) {
    if (auto cursor = readCursor(path))
        table()[index] = *cursor;
    else
        table().erase(index);
}

std::optional<QCursor> get(int index) {
    const auto it = table().find(index);
    if (it == table().end())
        return std::nullopt;
    return it->second;
}

void apply(QWidget& widget, int index) {
    if (auto cursor = get(index))
        widget.setCursor(*cursor);
    else
        widget.unsetCursor();
}

void clear() {
    table().clear();
}

} // namespace Cursors

} // namespace platform
