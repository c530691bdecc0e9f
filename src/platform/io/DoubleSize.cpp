#include "platform/io/DoubleSize.h"

#include "platform/io/Exceptions.h"

#include <QGuiApplication>

namespace platform {

QString doubleSizePath(const QString& path) {
    const qsizetype dossier = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = path.lastIndexOf(QLatin1Char('.'));
    if (point <= dossier + 1)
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
