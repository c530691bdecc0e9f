// Feeds any bytes to the cursor decoder: it gives a picture with its hot spot inside, or
// nothing.
#include "platform/io/Cursors.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto cursor = platform::Cursors::decode(bytes);
    if (cursor && (cursor->image.isNull() || !cursor->image.rect().contains(cursor->hotSpot))) {
        std::fprintf(stderr, "CursorFuzz: a hot spot outside its picture\n");
        std::abort();
    }
    return 0;
}
