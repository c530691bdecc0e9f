// The check a Windows bitmap passes before its pixels are decoded: its headers, palette and
// pixel rows all lie inside the bytes, and its size is one a picture of the game can
// sensibly have. A bitmap cut short or lying about its sizes would otherwise decode to
// whatever memory follows it.
#pragma once

#include <QByteArray>

namespace platform {

// The largest width and height accepted, far above the pictures the game draws.
constexpr int MaxBitmapSide = 1024;

// True for an uncompressed (or bit-field) bitmap of 1, 4, 8, 16, 24 or 32 bits per pixel,
// with a core, version 3, 4 or 5 header, whose every part lies inside `bytes`.
bool isWholeBitmap(const QByteArray& bytes);

} // namespace platform
