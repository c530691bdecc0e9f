/*
 * Builds fonts sized in pixels rather than points, so the size asked for does not depend on the
 * screen's DPI.
 */
#include "platform/widgets/FormFont.h"

namespace platform {

QString formFontFamily() {
    return QStringLiteral("MS Sans Serif");
}

QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont formFont(int pixels, bool bold) {
    return pixelFont(formFontFamily(), pixels, bold);
}

} // namespace platform
