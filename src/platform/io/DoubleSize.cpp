#include "platform/io/DoubleSize.h"

#include "platform/io/Exceptions.h"
#include "platform/io/Paths.h"

#include <QGuiApplication>

namespace platform {

QString doubleSizePath(const QString& path) {
    const qsizetype point = extensionStart(path);
    // A name whose only '.' is its first character (".bmp") is all name.
    if (point <= 0 || path.at(point - 1) == QLatin1Char('/'))
        return path + QStringLiteral("@2x");
    return path.left(point) + QStringLiteral("@2x") + path.mid(point);
}

qreal screenRatio() {
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application ? application->devicePixelRatio() : 1.0;
}

void loadWithDoubleSize(Bitmap& bitmap, const QString& path, qreal ratio) {
    bitmap.loadFromFile(path);
    if (ratio <= 1)
        return;
    try {
        Bitmap twice;
        twice.loadFromFile(doubleSizePath(path));
        bitmap.setDoubleSize(twice);
    } catch (const Exception&) {
        // The picture at its own size is there: it is shown enlarged.
    }
}

} // namespace platform
