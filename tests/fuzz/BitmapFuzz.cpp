// Feeds any bytes to the bitmap loader: it accepts a picture within the bounds or raises
// EInvalidGraphic, nothing else, and never reads outside the bytes.
#include "platform/io/Bitmap.h"
#include "platform/io/BitmapHeader.h"
#include "platform/io/Exceptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's size, so that a read past its end is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::Bitmap bitmap;
    try {
        bitmap.loadFromData(bytes);
    } catch (const platform::EInvalidGraphic&) {
        return 0;
    }
    const QSize picture = bitmap.size();
    if (picture.width() < 1 || picture.width() > platform::MaxBitmapSide || picture.height() < 1 ||
        picture.height() > platform::MaxBitmapSide) {
        std::fprintf(stderr, "BitmapFuzz: a picture of %dx%d\n", picture.width(), picture.height());
        std::abort();
    }
    bitmap.transparentImage();
    return 0;
}
