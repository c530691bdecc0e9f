// The fonts of the forms and their controls.
#pragma once

#include <QFont>

namespace platform {

// The forms' font family; the program maps it onto a font the system has.
QString formFontFamily();
// A font of that family at a size in pixels.
QFont pixelFont(const QString& family, int pixels, bool bold = false);
// The forms' font at a size in pixels.
QFont formFont(int pixels, bool bold = false);

} // namespace platform
