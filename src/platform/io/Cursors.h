// The process-wide table of custom cursors, indexed by small integers.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace platform {

namespace Cursors {
// No cursor file is larger: the cap of the file's read.
constexpr qint64 MaxFileBytes = qint64(1) << 20;

struct CursorImage {
    QImage image;
    QPoint hotSpot; // inside the image
};
// The picture and hot spot of the first entry of a Windows cursor file, or nothing.
std::optional<CursorImage> decode(const QByteArray& bytes);

// Loads a cursor file into the table. A file that is missing, cannot be read, is no
// regular file, is larger than MaxFileBytes or cannot be decoded leaves the index
// undefined; nothing is reported.
void load(int index, const QString& path);
std::optional<QCursor> get(int index);
void clear();
} // namespace Cursors

} // namespace platform
