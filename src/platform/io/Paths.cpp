/*
 * Finds and swaps a path's extension by text alone, without touching the disk.
 */
#include "platform/io/Paths.h"

namespace platform {

qsizetype extensionStart(const QString& path) {
    const qsizetype point = path.lastIndexOf(QLatin1Char('.'));
    // In "/opt/a.b/c" the '.' at 6 precedes the '/' at 8, giving -1.
    return point > path.lastIndexOf(QLatin1Char('/')) ? point : -1;
}

QString replaceExtension(const QString& path, const QString& extension) {
    const qsizetype point = extensionStart(path);
    return (point < 0 ? path : path.left(point)) + extension;
}

} // namespace platform
