// Pictures for high-density screens: beside each picture file NAME.EXT may lie
// NAME@2x.EXT, the same picture drawn at twice the size.
#pragma once

#include "platform/io/Bitmap.h"

#include <QString>

namespace platform {

// The path of the double-size picture that goes with a picture file: "@2x" before the
// extension of the file's name ("res/coupe.bmp" gives "res/coupe@2x.bmp").
QString doubleSizePath(const QString& path);

// The largest device pixel ratio of the screens (1 without a graphical application).
qreal screenRatio();

// Loads the picture as Bitmap::loadFromFile does, with the same errors. When the ratio is
// above 1, the double-size file, read by the same loader, is added to it; a double-size
// file that is missing, unreadable or of the wrong size is passed over without a word.
void loadWithDoubleSize(Bitmap& bitmap, const QString& path, qreal ratio = screenRatio());

} // namespace platform
